#pragma once

#include "core/user_role.h"

#include <QList>
#include <QPointer>
#include <QStringList>
#include <QWidget>

class AppGradientAppBar;
class QVBoxLayout;

// The frame of a role sub-page: title, role colours, breadcrumb, actions,
// optional bottom part (a tab bar), body and optional floating button.
// Opened as a route inside a role home, under the home's own header (its
// shell navigator's top bar, or the narrow layout's page header), it is a
// bare page with the page's actions in a compact row above the body;
// anywhere else it adds the gradient app bar, which shows them. Where it
// stands is decided when it is first polished or shown (or asked), and
// again on every show; the bar is built only once it is needed.
class AppShell : public QWidget
{
    Q_OBJECT
public:
    struct Config
    {
        QString title;
        QStringList breadcrumb;
        UserRole role = UserRole::danisman;
        QWidget *body = nullptr;
        QList<QWidget *> actions;
        QWidget *bottom = nullptr;
        bool isRoute = true;
        QWidget *floatingActionButton = nullptr;
        // Bare inside a home, the bottom part stands on a band of the role's
        // colours (made for white texts); false: on the page's background.
        bool bottomOnBand = true;
    };

    explicit AppShell(Config config, QWidget *parent = nullptr);
    // Makes the frame the whole of `page`, edge to edge.
    static AppShell *fill(QWidget *page, Config config);

    const QString &title() const { return m_title; }
    UserRole role() const { return m_role; }
    bool isRoute() const { return m_isRoute; }
    QWidget *body() const { return m_body; }
    // The app bar; nullptr while the frame stands bare inside a home.
    AppGradientAppBar *appBar() const;
    // Whether the frame stands bare inside a role home.
    bool isInShell() const;
    // The row of the page's actions shown while the frame stands bare inside
    // a home; nullptr otherwise (and for a page without actions).
    QWidget *actionRow() const;
    // Decided by the frame's own width (1024 and up).
    bool isDesktopLayout() const;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    class ActionPlate;

    // A route under the header of the home it stands in.
    bool standsInHome() const;
    void ensureFrame() const;
    void updateFrame();
    void placeFloatingButton();

    QString m_title;
    QStringList m_breadcrumb;
    UserRole m_role;
    bool m_isRoute;
    QPointer<QWidget> m_body;
    QPointer<QWidget> m_bottom;
    QPointer<QWidget> m_fab;
    bool m_bottomOnBand;
    QVBoxLayout *m_column = nullptr;
    QWidget *m_actions = nullptr; // the box of the page's actions
    AppGradientAppBar *m_appBar = nullptr;
    QWidget *m_actionRow = nullptr;
    ActionPlate *m_plate = nullptr;
    bool m_inShell = false;
    bool m_frameKnown = false;
};
