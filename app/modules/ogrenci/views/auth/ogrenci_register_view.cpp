/*
 * Gives the base page a function instead of a finished config; the function starts from the
 * student's login look and then changes a few fields. Its controller parameter has no name because
 * the result does not depend on it.
 */
#include "ogrenci_register_view.h"

#include "ogrenci_login_view.h"

#include "modules/ogrenci/controllers/ogrenci_auth_controller.h"

namespace {
// Step 1 sends the SMS code (the controller's code step), step 2 takes it.
RoleRegisterConfig registerConfig(OgrenciAuthController &)
{
    RoleRegisterConfig config = RoleRegisterConfig::forRole(
        OgrenciLoginView::look(), QStringLiteral("Öğrenci olarak platforma katılın"));
    config.stepOneLine
        = QStringLiteral("Kayıt olmak için temel bilgilerinizi girin.\nDiğer bilgileri profil "
                         "sayfanızdan düzenleyebilirsiniz.");
    config.phoneWithFlag = true;
    // Copied from the config itself, so the button keeps following the form's gradient.
    config.submitGradient = config.formGradient;
    return config;
}
} // namespace

OgrenciRegisterView::OgrenciRegisterView(QWidget *parent)
    : RoleRegisterView(OgrenciAuthController::bul(), registerConfig, parent)
{
    setObjectName(QStringLiteral("OgrenciRegisterView"));
}
