#include "ogrenci_login_view.h"

#include "modules/ogrenci/controllers/ogrenci_auth_controller.h"
#include "theme/app_theme.h"

namespace {
RoleLoginConfig loginConfig()
{
    RoleLoginConfig config;
    config.image = QStringLiteral("assets/images/3.png");
    config.title = QStringLiteral("Öğrenci Girişi");
    config.subtitle = QStringLiteral("Geleceğini planla,\ndanışmanlık al");
    config.frameGradient = OgrenciLoginView::frameGradient();
    config.headerIcon = Fa::graduationCap;
    config.headerTitle = QStringLiteral("Öğrenci Girişi");
    config.headerLine = QStringLiteral("Telefon numaranız ile giriş yapın");
    config.formKey = QStringLiteral("normal_giris_ogrenci");
    config.buttonGradient = OgrenciLoginView::formGradient();
    config.tabGradient = OgrenciLoginView::formGradient();
    config.institutionRole = OgrenciAuthController::kRole;
    config.institutionAccent = QColor::fromRgba(0xFF388E3C);
    config.institutionGradient = OgrenciLoginView::formGradient();
    config.institutionKey = QStringLiteral("kurum_giris_ogrenci");
    config.registerRoute = QStringLiteral("/ogrenci/register");
    config.forgotPasswordRoute = QStringLiteral("/ogrenci/forgot-password");
    return config;
}
} // namespace

OgrenciLoginView::OgrenciLoginView(QWidget *parent)
    : RoleLoginView(loginConfig(), OgrenciAuthController::bul(), parent)
{
    setObjectName(QStringLiteral("OgrenciLoginView"));
    AppTheme::updateNavBarColor(QColor::fromRgba(0xFF1B5E20));
}

QList<QColor> OgrenciLoginView::frameGradient()
{
    return {
        QColor::fromRgba(0xFF1B5E20), QColor::fromRgba(0xFF388E3C), QColor::fromRgba(0xFF66BB6A)};
}

QList<QColor> OgrenciLoginView::formGradient()
{
    return {QColor::fromRgba(0xFF388E3C), QColor::fromRgba(0xFF66BB6A)};
}
