#include "ogretmen_login_view.h"

#include "modules/ogretmen/controllers/ogretmen_auth_controller.h"
#include "theme/app_theme.h"

namespace {
RoleLoginConfig loginConfig()
{
    RoleLoginConfig config;
    config.image = QStringLiteral("assets/images/2.png");
    config.title = QStringLiteral("Öğretmen Girişi");
    config.subtitle = QStringLiteral("Öğrencilerinizi takip edin,\nyönlendirin ve destekleyin");
    config.frameGradient = OgretmenLoginView::frameGradient();
    config.headerIcon = Fa::chalkboardUser;
    config.headerTitle = QStringLiteral("Öğretmen Girişi");
    config.headerLine = QStringLiteral("Telefon numaranız ile giriş yapın");
    config.formKey = QStringLiteral("normal_giris_ogretmen");
    config.buttonGradient = OgretmenLoginView::formGradient();
    config.tabGradient = OgretmenLoginView::formGradient();
    config.institutionRole = OgretmenAuthController::kRole;
    config.institutionAccent = QColor::fromRgba(0xFF7B1FA2);
    config.institutionGradient = OgretmenLoginView::formGradient();
    config.institutionKey = QStringLiteral("kurum_giris_ogretmen");
    config.registerRoute = QStringLiteral("/ogretmen/register");
    return config;
}
} // namespace

OgretmenLoginView::OgretmenLoginView(QWidget *parent)
    : RoleLoginView(loginConfig(), OgretmenAuthController::bul(), parent)
{
    setObjectName(QStringLiteral("OgretmenLoginView"));
    AppTheme::updateNavBarColor(QColor::fromRgba(0xFF4A148C));
}

QList<QColor> OgretmenLoginView::frameGradient()
{
    return {
        QColor::fromRgba(0xFF4A148C), QColor::fromRgba(0xFF7B1FA2), QColor::fromRgba(0xFFCE93D8)};
}

QList<QColor> OgretmenLoginView::formGradient()
{
    return {QColor::fromRgba(0xFF7B1FA2), QColor::fromRgba(0xFFCE93D8)};
}
