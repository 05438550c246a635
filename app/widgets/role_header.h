#pragma once

#include "core/user_role.h"
#include "drawer_host.h"

#include <QPointer>
#include <QWidget>

class QLabel;

// The gradient greeting header of the role dashboards. Below 1024 px of
// window width it adds a menu plate and a bell for the drawers of the home
// it stands in (else of `page`'s), each only while the home has that drawer
// (its narrow layout).
class RoleHeader : public QWidget
{
    Q_OBJECT
public:
    RoleHeader(const QString &name, const QString &greeting, const QString &subtitle, UserRole role,
               QWidget *page, QWidget *parent = nullptr);

    bool isDesktop() const { return m_desktop; }

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    DrawerHost *home() const;
    void open(DrawerHost::Side side);
    void updateLayout();

    UserRole m_role;
    QPointer<QWidget> m_page;
    QPointer<QWidget> m_window;
    QWidget *m_menu = nullptr;
    QWidget *m_menuGap = nullptr;
    QWidget *m_bell = nullptr;
    QWidget *m_row = nullptr;
    QLabel *m_subtitle = nullptr;
    bool m_desktop = false;
    bool m_hasMenu = false;
    bool m_hasBell = false;
    bool m_known = false;
};
