#include "danisman_login_view.h"

#include "modules/danisman/controllers/danisman_auth_controller.h"
#include "modules/ortak/views/auth/auth_form_parts.h"
#include "theme/app_theme.h"

namespace {
RoleLoginConfig loginConfig()
{
    RoleLoginConfig config;
    config.title = QStringLiteral("Danışman Girişi");
    config.subtitle
        = QStringLiteral("Rehberlik & Psikolojik Danışmanlık\nPlatformuna Hoş Geldiniz");
    config.frameGradient = DanismanLoginView::frameGradient();
    config.headerIcon = Fa::userTie;
    config.headerTitle = QStringLiteral("Danışman Girişi");
    config.headerLine = QStringLiteral("Telefon numaranız ile giriş yapın");
    config.formKey = QStringLiteral("normal_giris_danisman");
    config.buttonGradient = AuthFormParts::blueGradient();
    config.institutionRole = DanismanAuthController::kRole;
    config.institutionAccent = QColor::fromRgba(0xFF005DA9);
    config.institutionGradient = AuthFormParts::blueGradient();
    config.institutionKey = QStringLiteral("kurum_giris_danisman");
    config.registerRoute = QStringLiteral("/danisman/register");
    config.forgotPasswordRoute = QStringLiteral("/danisman/forgot-password");
    return config;
}
} // namespace

DanismanLoginView::DanismanLoginView(QWidget *parent)
    : RoleLoginView(loginConfig(), DanismanAuthController::bul(), parent)
{
    setObjectName(QStringLiteral("DanismanLoginView"));
    AppTheme::updateNavBarColor(QColor::fromRgba(0xFF003B73));
}

QList<QColor> DanismanLoginView::frameGradient()
{
    return {
        QColor::fromRgba(0xFF003B73), QColor::fromRgba(0xFF005DA9), QColor::fromRgba(0xFF0077C8)};
}
