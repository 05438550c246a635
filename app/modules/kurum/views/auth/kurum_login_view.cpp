/*
 * Configures a two-tab login page, with the administrator's phone form first and the staff form
 * second. The constructor passes the finished configuration and the auth controller to the base
 * class, which gets the staff form as a callback instead of a ready widget. The staff controller
 * is therefore looked up or created when that callback runs, not while the configuration is put
 * together. The frame gradient is public and static, so related pages can use the same colours.
 */
#include "kurum_login_view.h"

#include "core/di.h"
#include "modules/kurum/controllers/kurum_auth_controller.h"
#include "modules/kurum/controllers/kurum_personel_login_controller.h"
#include "modules/ortak/views/auth/kurum_giris_tab_widget.h"
#include "theme/app_theme.h"

namespace {

// These are the last two stops of frameGradient(), so a change to the green has to be made in both
// places.
QList<QColor> buttonGradient()
{
    return {QColor::fromRgba(0xFF00695C), QColor::fromRgba(0xFF00897B)};
}

// The staff form's controller: the one of this page's route, or a new one.
std::shared_ptr<KurumPersonelLoginController> staffController()
{
    Di &di = Di::instance();
    // The lookup comes first so that an existing controller, with whatever state it holds, is
    // reused rather than replaced.
    if (auto found = di.find<KurumPersonelLoginController>())
        return found;
    auto controller = makeController<KurumPersonelLoginController>();
    // Registering the new controller before returning it lets a later call find it in the lookup
    // above.
    di.put<KurumPersonelLoginController>(controller);
    return controller;
}

RoleLoginConfig loginConfig()
{
    RoleLoginConfig config;
    config.title = QStringLiteral("Kurum & Personel Girişi");
    config.subtitle = QStringLiteral("Eğitim Kurumu Yönetim\nPlatformuna Hoş Geldiniz");
    config.frameGradient = KurumLoginView::frameGradient();
    config.headerIcon = Fa::building;
    config.headerTitle = QStringLiteral("Kurum Yönetici Girişi");
    config.headerLine = QStringLiteral("Telefon numaranız ile giriş yapın");
    config.formKey = QStringLiteral("kurum_tab");
    config.buttonGradient = buttonGradient();
    config.tabGradient = buttonGradient();
    config.firstTab = QStringLiteral("Kurum Girişi");
    config.secondTab = QStringLiteral("Personel Girişi");
    config.phoneKey = QStringLiteral("kurum_login_phone");
    config.passwordKey = QStringLiteral("kurum_login_password");
    config.registerPrompt = QStringLiteral("Kurumunuz kayıtlı değil mi?");
    config.registerRoute = QStringLiteral("/kurum/register");
    config.forgotPasswordRoute = QStringLiteral("/kurum/forgot-password");
    // The lambda captures nothing, so it stays valid after loginConfig() has returned and its
    // locals are gone. The new widget is given the caller's parent.
    config.secondForm = [](QWidget *parent) -> QWidget * {
        KurumGirisTabWidget::Texts texts;
        texts.icon = Fa::userTie;
        texts.title = QStringLiteral("Personel Girişi");
        texts.line = QStringLiteral("Ad-soyadınız ve şifrenizle giriş yapın");
        texts.passwordHint = QStringLiteral("SMS / E-posta ile gelen şifre");
        texts.info = QStringLiteral("Kurumunuzun size SMS / e-posta ile gönderdiği şifre ile, "
                                    "kayıtlı ad-soyadınızı yazarak giriş yapabilirsiniz.");
        texts.infoBeforeButton = true;
        return new KurumGirisTabWidget(staffController(),
                                       texts,
                                       QColor::fromRgba(0xFF00695C),
                                       buttonGradient(),
                                       QStringLiteral("personel_tab"),
                                       parent);
    };
    return config;
}
} // namespace

KurumLoginView::KurumLoginView(QWidget *parent)
    : RoleLoginView(loginConfig(), KurumAuthController::bul(), parent)
{
    setObjectName(QStringLiteral("KurumLoginView"));
    AppTheme::updateNavBarColor(QColor::fromRgba(0xFF004D40));
}

// The stops run from dark to light, and the first one, 0xFF004D40, matches the navigation bar
// colour set in the constructor. The leading FF is the alpha byte, so the colours are opaque.
QList<QColor> KurumLoginView::frameGradient()
{
    return {
        QColor::fromRgba(0xFF004D40), QColor::fromRgba(0xFF00695C), QColor::fromRgba(0xFF00897B)};
}
