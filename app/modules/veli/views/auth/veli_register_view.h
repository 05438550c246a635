#pragma once

#include <QWidget>

#include <memory>

class VeliAuthController;
class StepStack;
class ResponsiveAuthLayout;

// The parent's two-step registration ("/veli/register"): name, phone and
// password, then the child, school and place with the terms. The form
// lives in the parent controller, so leaving and coming back keeps it.
class VeliRegisterView : public QWidget
{
    Q_OBJECT
public:
    explicit VeliRegisterView(QWidget *parent = nullptr);

    StepStack *steps() const { return m_steps; }

private:
    QWidget *stepOne();
    QWidget *stepTwo();
    QWidget *buildFooter();

    std::shared_ptr<VeliAuthController> m_controller;
    StepStack *m_steps = nullptr;
    ResponsiveAuthLayout *m_frame = nullptr;
};
