/*
 * Sets up the shared password reset page for this role: the counsellor's login gradient frames it,
 * and the role's auth controller goes to the base class.
 */
#include "danisman_forgot_password_view.h"

#include "danisman_login_view.h"

#include "modules/danisman/controllers/danisman_auth_controller.h"

namespace {
RolePasswordResetView::Config resetConfig()
{
    RolePasswordResetView::Config config;
    config.frameGradient = DanismanLoginView::look().frame;
    return config;
}
} // namespace

DanismanForgotPasswordView::DanismanForgotPasswordView(QWidget *parent)
    : RolePasswordResetView(resetConfig(), DanismanAuthController::bul(), parent)
{
    setObjectName(QStringLiteral("DanismanForgotPasswordView"));
}
