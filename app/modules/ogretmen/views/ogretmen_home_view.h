#pragma once

#include <QWidget>

#include <functional>
#include <memory>

class OgretmenAuthController;
class RoleHomeShell;
class ShellNavigatorController;

// The teacher's home ("/ogretmen/home"): the role home shell over the
// teacher's page tables, sidebar, top bar, drawers and notification panel.
// Without a signed-in teacher it leads to the login instead.
class OgretmenHomeView : public QWidget
{
    Q_OBJECT
public:
    explicit OgretmenHomeView(QWidget *parent = nullptr);

    RoleHomeShell *shell() const { return m_shell; }

private:
    QWidget *sidebar(bool expanded);
    void startNotifications();

    std::shared_ptr<OgretmenAuthController> m_auth;
    RoleHomeShell *m_shell = nullptr;
};
