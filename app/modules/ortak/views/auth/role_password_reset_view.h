#pragma once

#include <QColor>
#include <QList>
#include <QWidget>

#include <memory>

class RoleAuthController;
class QLabel;
class StepStack;
class ResponsiveAuthLayout;

// The three-step password reset of a member role: phone, SMS code, new password.
class RolePasswordResetView : public QWidget
{
    Q_OBJECT
public:
    struct Config
    {
        QString image = QStringLiteral("assets/images/1.png");
        QString title = QStringLiteral("Şifre Yenileme");
        QString subtitle = QStringLiteral("SMS doğrulama ile şifrenizi\ngüvenle yenileyin");
        QList<QColor> frameGradient;
    };

    RolePasswordResetView(Config config,
                          std::shared_ptr<RoleAuthController> controller,
                          QWidget *parent = nullptr);

    ResponsiveAuthLayout *frame() const { return m_frame; }

private:
    QWidget *buildSteps();
    QWidget *stepPage(int step);
    QWidget *stepMarks(int step, QWidget *parent);
    void syncStep();
    void syncResend();

    std::shared_ptr<RoleAuthController> m_controller;
    ResponsiveAuthLayout *m_frame = nullptr;
    StepStack *m_steps = nullptr;
    QLabel *m_codeLine = nullptr;
    QWidget *m_resendButton = nullptr;
    QLabel *m_resendText = nullptr;
};
