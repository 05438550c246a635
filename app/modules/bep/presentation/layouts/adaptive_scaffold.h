#pragma once

#include "modules/bep/core/responsive/breakpoints.h"
#include "widgets/drawer_host.h"

#include <QPointer>
#include <QWidget>

namespace bep {

class BottomNav;
class CenterCreateFab;
class GradientAppBar;
class MenuDrawer;
class NotificationDrawer;
class SideMenu;

// The frame of every module page: mobile (menu drawer, bottom bar with the
// centre button), tablet (grouped drawer) or desktop (side menu, breadcrumb)
// by its own width, with the notification drawer at the end.
class AdaptiveScaffold : public QWidget, public DrawerHost
{
    Q_OBJECT
public:
    struct Config
    {
        QString baslik;
        QString altBaslik;
        QWidget *govde = nullptr;
        QList<QWidget *> eylemler;
        QWidget *fab = nullptr; // the page's own floating button
    };

    explicit AdaptiveScaffold(const Config &config, QWidget *parent = nullptr);

    DeviceType duzen() const { return m_duzen; }
    GradientAppBar *appBar() const { return m_appBar; }
    SideMenu *yanMenu() const { return m_yanMenu; }
    BottomNav *altBar() const { return m_altBar; }
    CenterCreateFab *ortaButon() const { return m_ortaButon; }
    QWidget *govde() const { return m_govde; }
    // The open drawers; nullptr while closed.
    MenuDrawer *menuCekmecesi() const;
    NotificationDrawer *bildirimCekmecesi() const;
    void cekmeceleriKapat();

    bool hasDrawer(Side side) const override;
    void openDrawer(Side side) override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void duzenUygula();
    void yuzenleriYerlestir();

    DeviceType m_duzen = DeviceType::desktop;
    bool m_duzenBiliniyor = false;
    GradientAppBar *m_appBar;
    SideMenu *m_yanMenu;
    QWidget *m_ayirici;
    BottomNav *m_altBar;
    CenterCreateFab *m_ortaButon;
    QPointer<QWidget> m_fab;
    QWidget *m_govde;
    QWidget *m_katman = nullptr;
    QPointer<MenuDrawer> m_menuCekmecesi;
    QPointer<NotificationDrawer> m_bildirimCekmecesi;
};

} // namespace bep
