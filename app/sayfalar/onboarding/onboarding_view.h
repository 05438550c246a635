#pragma once

#include "onboarding_slide.h"
#include "platform/permissions.h"

#include <QHash>
#include <QWidget>

class QStackedWidget;
class QAbstractButton;

// "/onboarding": four slides for the four audiences, then the permission
// page. Opened anyway, it hands over to the role chooser after its first frame.
class OnboardingView : public QWidget
{
    Q_OBJECT
public:
    struct Tile
    {
        QString key;
        QString title;
        QString subtitle;
        Permissions::Permission permission;
        IconGlyph icon;
    };
    static const QList<Tile> &tiles();

    explicit OnboardingView(QWidget *parent = nullptr);

    int currentIndex() const { return m_index; }
    // The slides; the permission page follows them.
    int totalPages() const { return int(m_pages.size()); }
    int pageCount() const { return totalPages() + 1; }
    bool isLastPage() const { return m_index >= totalPages() - 1; }
    bool onPermissionPage() const { return m_index == totalPages(); }
    bool granted(const QString &key) const { return m_flags.value(key); }
    void goTo(int index);
    void skip();
    void next();

    void requestPermission(const QString &key, Permissions::Permission permission);
    void requestAllPermissions();
    // Stores "onboarding_completed" and opens the role chooser on an empty stack.
    void finishOnboarding();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QWidget *permissionPage();
    void updateControls();
    void updateTiles();

    QList<OnboardingPage> m_pages;
    QHash<QString, bool> m_flags;
    int m_index = 0;
    QStackedWidget *m_pager = nullptr;
    QAbstractButton *m_skip = nullptr;
    QAbstractButton *m_next = nullptr;
    QWidget *m_indicator = nullptr;
    QHash<QString, QWidget *> m_tileTrailing;
    QHash<QString, QWidget *> m_tileIcons;
    QPoint m_pressAt;
    bool m_handedOver = false;
};
