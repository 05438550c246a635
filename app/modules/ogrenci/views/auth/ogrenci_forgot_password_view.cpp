/*
 * Builds the config of the shared reset page from the student login page's frame and form
 * gradients, sets two steps, and passes it with the student's auth controller to the base class.
 */
#include "ogrenci_forgot_password_view.h"

#include "modules/ogrenci/controllers/ogrenci_auth_controller.h"
#include "ogrenci_login_view.h"

namespace {
RolePasswordResetView::Config resetConfig()
{
    RolePasswordResetView::Config config;
    config.image = QStringLiteral("assets/images/3.png");
    config.frameGradient = OgrenciLoginView::look().frame;
    config.accent = OgrenciLoginView::look().formGradient();
    config.steps = 2;
    return config;
}
} // namespace

OgrenciForgotPasswordView::OgrenciForgotPasswordView(QWidget *parent)
    : RolePasswordResetView(resetConfig(), OgrenciAuthController::bul(), parent)
{
    setObjectName(QStringLiteral("OgrenciForgotPasswordView"));
}
