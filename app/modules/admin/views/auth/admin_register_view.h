#pragma once

#include <QWidget>

#include <memory>

class AdminAuthController;

// "/admin/register": a new administrator signs up with an invitation code.
class AdminRegisterView : public QWidget
{
    Q_OBJECT
public:
    explicit AdminRegisterView(QWidget *parent = nullptr);

private:
    QWidget *form();

    std::shared_ptr<AdminAuthController> m_controller;
};
