#pragma once

#include <QWidget>

#include <functional>
#include <memory>

class OgrenciAuthController;
class RoleHomeShell;

// The student's home ("/ogrenci/home"): the role home shell over the
// student's page table, sidebar, top bar, drawers and notification panel.
// Without a signed-in student it leads to the login instead.
class OgrenciHomeView : public QWidget
{
    Q_OBJECT
public:
    explicit OgrenciHomeView(QWidget *parent = nullptr);

    RoleHomeShell *shell() const { return m_shell; }

private:
    QWidget *sidebar(bool expanded);
    QWidget *drawer(std::function<void()> close);

    std::shared_ptr<OgrenciAuthController> m_auth;
    RoleHomeShell *m_shell = nullptr;
};
