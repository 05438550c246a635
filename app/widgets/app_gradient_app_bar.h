#pragma once

#include "core/user_role.h"

#include <QList>
#include <QPointer>
#include <QStringList>
#include <QWidget>

class AppBarBreadcrumb;
class ElidedLabel;
class IconPlateButton;
class QHBoxLayout;
class QVBoxLayout;

// The role-coloured app bar of the page frame: back or menu button, the
// title (narrow) or the breadcrumb trail (from 1024 px of its own width),
// the page's actions, a notifications button and an optional bottom part,
// over a soft shadow strip of its own (nothing under the bar repaints it).
// The menu and notifications buttons open the drawers of the home the page
// stands in; they are shown only where they can (a home with that drawer)
// and never under a header of the home's own that has them already.
class AppGradientAppBar : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kRowHeight = 52;
    // The strip under the row and the bottom part that holds the shadow.
    static constexpr int kShadowHeight = 6;

    struct Config
    {
        QString title;
        UserRole role = UserRole::danisman;
        bool showBack = false;
        // The page whose home's drawers the menu and notifications buttons open.
        QWidget *page = nullptr;
        QStringList breadcrumb;
        QList<QWidget *> actions;
        QWidget *bottom = nullptr; // taken over, shown under the row
    };

    explicit AppGradientAppBar(const Config &config, QWidget *parent = nullptr);

    // 52 plus the preferred height of the bottom part and the shadow strip.
    int preferredHeight() const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    bool isDesktopLayout() const { return m_desktop; }
    QWidget *bottom() const { return m_bottom; }
    // Takes `bottom` over (nullptr: none). The one held before leaves the
    // layout, hidden, for the caller to place elsewhere.
    void setBottom(QWidget *bottom);
    // Takes `actions`, a box of the page's actions, over, right before the
    // notifications button (nullptr: none); the one before leaves likewise.
    void setActions(QWidget *actions);
    QWidget *actions() const { return m_actions; }
    // Shows the menu and notifications buttons only where they open a drawer
    // no header above the page offers (looked up again on every show).
    void refreshDrawerButtons();
    bool showsMenu() const { return m_menuAvailable; }
    bool showsNotifications() const { return m_bellAvailable; }

    // The preferred height of any widget: its size hint, else its minimum.
    static int preferredHeightOf(const QWidget *widget);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void applyLayout();

    Config m_config;
    QPointer<QWidget> m_bottom;
    bool m_desktop = false;
    bool m_layoutKnown = false;
    QVBoxLayout *m_column = nullptr;
    QHBoxLayout *m_row = nullptr;
    IconPlateButton *m_back = nullptr;
    IconPlateButton *m_menu = nullptr;
    QWidget *m_desktopGap = nullptr;
    ElidedLabel *m_title = nullptr;
    AppBarBreadcrumb *m_trail = nullptr;
    QPointer<QWidget> m_actions;
    QHBoxLayout *m_actionSlot = nullptr;
    IconPlateButton *m_notifications = nullptr;
    bool m_menuAvailable = false;
    bool m_bellAvailable = false;
};
