#pragma once

#include <QWidget>

#include <memory>

class VeliAuthController;
class RoleHomeShell;

// The parent's home ("/veli/home"): the role home shell over the parent's
// page table, side menu, top bar, drawers and notification panel. Without a
// signed-in parent it leads to the login; a route argument signs nobody in.
class VeliHomeView : public QWidget
{
    Q_OBJECT
public:
    explicit VeliHomeView(QWidget *parent = nullptr);

    RoleHomeShell *shell() const { return m_shell; }

private:
    std::shared_ptr<VeliAuthController> m_auth;
    RoleHomeShell *m_shell = nullptr;
};
