#pragma once

#include <QWidget>

#include <memory>

class DanismanAuthController;
class StepStack;
class ResponsiveAuthLayout;

// "/danisman/register": the counsellor's two registration steps.
class DanismanRegisterView : public QWidget
{
    Q_OBJECT
public:
    explicit DanismanRegisterView(QWidget *parent = nullptr);

    ResponsiveAuthLayout *frame() const { return m_frame; }

private:
    QWidget *buildSteps();
    QWidget *stepOne();
    QWidget *stepTwo();
    QWidget *buildFooter();

    std::shared_ptr<DanismanAuthController> m_controller;
    ResponsiveAuthLayout *m_frame = nullptr;
    StepStack *m_steps = nullptr;
};
