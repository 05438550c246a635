#pragma once

#include <QWidget>

#include <memory>

class AdminAuthController;

// "/admin/login": e-mail and password with remember-me, over the session
// controller; the controller checks, signs in and opens the home.
class AdminLoginView : public QWidget
{
    Q_OBJECT
public:
    explicit AdminLoginView(QWidget *parent = nullptr);

private:
    QWidget *form();

    std::shared_ptr<AdminAuthController> m_controller;
};
