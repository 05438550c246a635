#pragma once

#include <QWidget>

#include <memory>

class AdminAuthController;
class RoleHomeShell;

// "/admin/home": the role home shell over the admin's six pages, the
// sidebar (also the narrow layout's drawer) and the top bar. Without a
// signed-in administrator it leads to the login instead.
class AdminHomeView : public QWidget
{
    Q_OBJECT
public:
    explicit AdminHomeView(QWidget *parent = nullptr);

    RoleHomeShell *shell() const { return m_shell; }
    static QString titleForTab(int index);

private:
    std::shared_ptr<AdminAuthController> m_auth;
    RoleHomeShell *m_shell = nullptr;
};
