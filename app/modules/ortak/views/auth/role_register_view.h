#pragma once

#include "core/rx.h"
#include "modules/ortak/views/auth/role_login_view.h"
#include "widgets/icons/icons.h"

#include <QColor>
#include <QCoroTask>
#include <QList>
#include <QWidget>

#include <functional>
#include <memory>

class QLabel;
class RoleAuthController;
class ResponsiveAuthLayout;
class StepStack;

// What one role's two-step registration shows: the frame, and the fields of
// step 2 (step 1 is always name, phone and password). With the controller's
// code step, step 1 also takes the terms and sends the SMS code, and step 2
// takes the code.
struct RoleRegisterConfig
{
    struct Field
    {
        Rx<QString> *value = nullptr;
        QString hint;
        IconGlyph icon;
        QString objectName;
        bool capitalizeWords = false;
        int maxLines = 1;
    };

    // A member role's page: "<name> Kaydı" in its look, back to its login.
    static RoleRegisterConfig forRole(const RoleAuthLook &look, const QString &subtitle);

    QString image;
    QString title;
    QString subtitle;
    QList<QColor> frameGradient;
    QList<QColor> formGradient;
    QColor navBarColor;
    // Progress marks above the steps; the step headers are centred with them.
    bool stepMarks = true;
    IconGlyph stepOneIcon = Fa::userPlus;
    QString stepOneLine;
    // The phone field with the flag and "+90" instead of a plain one.
    bool phoneWithFlag = false;
    IconGlyph stepTwoIcon;
    QString stepTwoTitle;
    QString stepTwoLine;
    QList<Field> stepTwoFields;
    // The "Kayıt Ol" button; empty: the kit's greens.
    QList<QColor> submitGradient;
    QString loginRoute;
    // Creates the account; the button shows the controller's isLoading.
    std::function<QCoro::Task<>()> submit;
};

// The two-step registration page of a member role. The phone is verified
// as the controller's config says: not at all, in the code dialog from
// step 1, or on a code step 2. The form lives in the role's controller, so
// leaving and coming back keeps it.
class RoleRegisterView : public QWidget
{
    Q_OBJECT
public:
    RoleRegisterView(RoleRegisterConfig config,
                     std::shared_ptr<RoleAuthController> controller,
                     QWidget *parent = nullptr);
    // The page of a role's controller `auth`: `configure` gives the role's
    // parts, the button calls the controller's registerAccount.
    template<class Auth>
    RoleRegisterView(const std::shared_ptr<Auth> &auth,
                     RoleRegisterConfig (*configure)(Auth &),
                     QWidget *parent)
        : RoleRegisterView(submitting(configure(*auth), auth.get()), auth, parent)
    {}

    StepStack *steps() const { return m_steps; }
    ResponsiveAuthLayout *frame() const { return m_frame; }

private:
    template<class Auth>
    static RoleRegisterConfig submitting(RoleRegisterConfig config, Auth *auth)
    {
        config.submit = [auth] {
            return auth->registerAccount();
        };
        return config;
    }
    QWidget *stepOne();
    QWidget *stepTwo();
    QWidget *codeStep();
    QLayout *backAndSubmit(QWidget *page);
    QWidget *buildFooter();
    void syncResend();

    RoleRegisterConfig m_config;
    std::shared_ptr<RoleAuthController> m_controller;
    bool m_codeStep = false;
    StepStack *m_steps = nullptr;
    ResponsiveAuthLayout *m_frame = nullptr;
    QLabel *m_codeLine = nullptr;
    QWidget *m_resendButton = nullptr;
    QLabel *m_resendText = nullptr;
};
