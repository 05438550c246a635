#include "kurum_forgot_password_view.h"

#include "kurum_login_view.h"

#include "modules/kurum/controllers/kurum_auth_controller.h"
#include "theme/app_theme.h"

namespace {
RolePasswordResetView::Config resetConfig()
{
    RolePasswordResetView::Config config;
    config.frameGradient = KurumLoginView::frameGradient();
    return config;
}
} // namespace

KurumForgotPasswordView::KurumForgotPasswordView(QWidget *parent)
    : RolePasswordResetView(resetConfig(), KurumAuthController::bul(), parent)
{
    setObjectName(QStringLiteral("KurumForgotPasswordView"));
    AppTheme::updateNavBarColor(QColor::fromRgba(0xFF004D40));
}
