#pragma once

#include <QWidget>

#include <memory>

class OgrenciAuthController;
class QLabel;
class QWidget;
class ResponsiveAuthLayout;
class StepStack;

// "/ogrenci/register": the student's two-step registration. Step 1 takes
// name, phone, password and the terms and asks for the SMS code; step 2
// takes the code (with its resend countdown) and creates the account.
class OgrenciRegisterView : public QWidget
{
    Q_OBJECT
public:
    explicit OgrenciRegisterView(QWidget *parent = nullptr);

    ResponsiveAuthLayout *frame() const { return m_frame; }

private:
    QWidget *stepOne();
    QWidget *stepTwo();
    QWidget *buildFooter();
    void syncResend();

    std::shared_ptr<OgrenciAuthController> m_controller;
    ResponsiveAuthLayout *m_frame = nullptr;
    StepStack *m_steps = nullptr;
    QLabel *m_codeLine = nullptr;
    QWidget *m_resendButton = nullptr;
    QLabel *m_resendText = nullptr;
};
