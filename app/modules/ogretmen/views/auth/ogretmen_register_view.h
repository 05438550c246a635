#pragma once

#include <QWidget>

#include <memory>

class OgretmenAuthController;
class ResponsiveAuthLayout;
class StepStack;

// "/ogretmen/register": the teacher's two-step registration. Step 1 takes
// name, phone and password; step 2 school, subject, city and the terms,
// then creates the account and signs in.
class OgretmenRegisterView : public QWidget
{
    Q_OBJECT
public:
    explicit OgretmenRegisterView(QWidget *parent = nullptr);

    ResponsiveAuthLayout *frame() const { return m_frame; }

private:
    QWidget *stepOne();
    QWidget *stepTwo();
    QWidget *buildFooter();

    std::shared_ptr<OgretmenAuthController> m_controller;
    ResponsiveAuthLayout *m_frame = nullptr;
    StepStack *m_steps = nullptr;
};
