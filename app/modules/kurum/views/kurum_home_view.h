#pragma once

#include <QWidget>

#include <functional>
#include <memory>

class KurumAuthController;
class RoleHomeShell;

// The institution's back office ("/kurum/home"): the role home shell over
// the institution's page table, its sidebar with the academy, question-bank
// and guidance groups (below 600 px the start drawer), the top bar and the
// notification panel.
class KurumHomeView : public QWidget
{
    Q_OBJECT
public:
    explicit KurumHomeView(QWidget *parent = nullptr);

    RoleHomeShell *shell() const { return m_shell; }
    // The sidebar's sign-out: asks first, then signs out.
    void askLogout();

private:
    // The wide layout's sidebar; with `close`, the same menu as the narrow
    // layout's start drawer, each pick closing it.
    QWidget *sidebar(bool expanded, const std::function<void()> &close = {});
    QWidget *sidebarHeader(bool expanded);
    QWidget *topBar();
    void startNotifications();

    std::shared_ptr<KurumAuthController> m_auth;
    RoleHomeShell *m_shell = nullptr;
};
