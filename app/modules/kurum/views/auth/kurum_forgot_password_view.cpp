/*
 * Builds a three-step password reset page out of configuration alone. The anonymous-namespace
 * function assembles colours and Turkish texts, and the constructor passes them to the base class
 * together with the controller from KurumAuthController::bul(). The constructor body then sets
 * just the object name and the navigation bar colour.
 */
#include "kurum_forgot_password_view.h"

#include "kurum_login_view.h"

#include "modules/kurum/controllers/kurum_auth_controller.h"
#include "theme/app_theme.h"

namespace {
RolePasswordResetView::Config resetConfig()
{
    using Step = RolePasswordResetView::StepText;
    RolePasswordResetView::Config config;
    // The gradient comes from a static function, so no login view has to exist here, and a colour
    // change there reaches this page too.
    config.frameGradient = KurumLoginView::frameGradient();
    config.accent = {QColor::fromRgba(0xFF00695C), QColor::fromRgba(0xFF00897B)};
    RolePasswordResetView::OwnTexts own;
    // Order matters: the entries stand for phone, code and new password in turn.
    own.steps = {Step{Fa::mobileScreen,
                      QStringLiteral("Telefon Numarası"),
                      QStringLiteral("Kayıtlı telefon numaranızı girin"),
                      QStringLiteral("Doğrulama Kodu Gönder"),
                      Fa::paperPlane},
                 Step{Fa::shieldHalved,
                      QStringLiteral("Doğrulama Kodu"),
                      QStringLiteral("Telefonunuza gelen 6 haneli kodu girin"),
                      QStringLiteral("Kodu Doğrula"),
                      Fa::check},
                 Step{Fa::key,
                      QStringLiteral("Yeni Şifre"),
                      QStringLiteral("Yeni şifrenizi belirleyin"),
                      QStringLiteral("Şifreyi Güncelle"),
                      Fa::check}};
    own.back = QStringLiteral("Giriş Sayfasına Dön");
    own.codeHint = QStringLiteral("6 Haneli Doğrulama Kodu");
    own.passwordHints = {QStringLiteral("Yeni Şifre"), QStringLiteral("Şifre Tekrar")};
    config.own = own;
    return config;
}
} // namespace

// A free function supplies the configuration because it is needed before the base class is
// constructed.
KurumForgotPasswordView::KurumForgotPasswordView(QWidget *parent)
    : RolePasswordResetView(resetConfig(), KurumAuthController::bul(), parent)
{
    setObjectName(QStringLiteral("KurumForgotPasswordView"));
    AppTheme::updateNavBarColor(QColor::fromRgba(0xFF004D40));
}
