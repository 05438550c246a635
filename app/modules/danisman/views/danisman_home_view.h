#pragma once

#include <QWidget>

#include <memory>

class DanismanAuthController;
class RoleHomeShell;

// The counsellor's home ("/danisman/home"): the role home shell over the
// counsellor's page table, sidebar, top bar, drawers and notification panel.
class DanismanHomeView : public QWidget
{
    Q_OBJECT
public:
    explicit DanismanHomeView(QWidget *parent = nullptr);

    RoleHomeShell *shell() const { return m_shell; }

private:
    QWidget *sidebar(bool expanded);
    QWidget *drawer(std::function<void()> close);

    std::shared_ptr<DanismanAuthController> m_auth;
    RoleHomeShell *m_shell = nullptr;
};
