#include "veli_login_view.h"

#include "modules/veli/controllers/veli_auth_controller.h"
#include "theme/app_theme.h"

namespace {
RoleLoginConfig loginConfig()
{
    RoleLoginConfig config;
    config.image = QStringLiteral("assets/images/4.png");
    config.title = QStringLiteral("Veli Girişi");
    config.subtitle = QStringLiteral("Çocuğunuzun eğitimini\nyakından takip edin");
    config.frameGradient = VeliLoginView::frameGradient();
    config.headerIcon = Fa::userShield;
    config.headerTitle = QStringLiteral("Veli Girişi");
    config.headerLine = QStringLiteral("Telefon numaranız ile giriş yapın");
    config.formKey = QStringLiteral("normal_giris_veli");
    config.buttonGradient = VeliLoginView::formGradient();
    config.tabGradient = VeliLoginView::formGradient();
    config.institutionRole = VeliAuthController::kRole;
    config.institutionAccent = QColor::fromRgba(0xFFF47920);
    config.institutionGradient = VeliLoginView::formGradient();
    config.institutionKey = QStringLiteral("kurum_giris_veli");
    config.registerRoute = QStringLiteral("/veli/register");
    // The parent account has no password reset.
    config.forgotPasswordRoute.clear();
    return config;
}
} // namespace

VeliLoginView::VeliLoginView(QWidget *parent)
    : RoleLoginView(loginConfig(), VeliAuthController::bul(), parent)
{
    setObjectName(QStringLiteral("VeliLoginView"));
    AppTheme::updateNavBarColor(QColor::fromRgba(0xFFE65100));
}

QList<QColor> VeliLoginView::frameGradient()
{
    return {
        QColor::fromRgba(0xFFE65100), QColor::fromRgba(0xFFF47920), QColor::fromRgba(0xFFF9A825)};
}

QList<QColor> VeliLoginView::formGradient()
{
    return {QColor::fromRgba(0xFFF47920), QColor::fromRgba(0xFFF9A825)};
}
