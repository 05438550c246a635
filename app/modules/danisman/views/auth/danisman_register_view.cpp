/*
 * Configures the shared registration page for counsellors: registerConfig starts from the login
 * page's look, then overrides what differs.
 */
#include "danisman_register_view.h"

#include "danisman_login_view.h"

#include "modules/danisman/controllers/danisman_auth_controller.h"
#include "modules/ortak/views/auth/auth_form_parts.h"

namespace {
// Unmarked steps with their own lines, the phone verified in the code dialog.
RoleRegisterConfig registerConfig(DanismanAuthController &c)
{
    // The defaults for the role come first; each assignment below replaces one of them, so this
    // call has to stay on top.
    RoleRegisterConfig config = RoleRegisterConfig::forRole(
        DanismanLoginView::look(), QStringLiteral("Uzman danışman olarak platforma katılın"));
    config.stepMarks = false;
    config.stepOneIcon = Fa::user;
    config.stepOneLine = QStringLiteral("Danışman bilgilerinizi girin");
    config.phoneWithFlag = true;
    config.stepTwoIcon = Fa::certificate;
    config.stepTwoTitle = QStringLiteral("Uzmanlık Bilgileri");
    config.stepTwoLine = QStringLiteral("Danışmanlık alanınızı belirtin");
    // Each entry points at a text controller inside the auth controller, which must therefore
    // outlive this config.
    config.stepTwoFields = {
        {&c.kayitUzmanlikController,
         QStringLiteral("Uzmanlık Alanı (ör: Ergen Psikolojisi)"),
         Fa::certificate,
         QStringLiteral("register_specialization")},
        {&c.kayitSehirController,
         QStringLiteral("Şehir, İlçe"),
         Fa::locationDot,
         QStringLiteral("register_location")},
        {&c.kayitBioController,
         QStringLiteral("Kendinizi kısaca tanıtın..."),
         Fa::pen,
         QStringLiteral("register_bio"),
         false,
         3},
    };
    config.submitGradient = AuthFormParts::greenGradient();
    return config;
}
} // namespace

// registerConfig is passed uncalled: the base receives it together with the controller whose
// fields it needs.
DanismanRegisterView::DanismanRegisterView(QWidget *parent)
    : RoleRegisterView(DanismanAuthController::bul(), registerConfig, parent)
{
    setObjectName(QStringLiteral("DanismanRegisterView"));
}
