#include "ogretmen_auth_controller.h"

#include "core/di.h"
#include "services/api_services/ogretmen_api_service.h"

namespace {
RoleAuthController::Config ogretmenConfig()
{
    using A = OgretmenApiService;
    RoleAuthController::Config c = MemberAuthBase::memberConfig(
        OgretmenAuthController::kRole, QStringLiteral("Öğretmen"), QStringLiteral("öğretmen"));
    c.autoLoginKey = QStringLiteral("ogretmen_auto_login");
    c.logPhoneTail = true;
    // Two form steps and one request: no phone verification, no reset.
    c.verifyRegistrationPhone = false;
    c.api = {&A::ogretmenLogin,
             &A::ogretmenLogout,
             [](Json body) { return A::ogretmenRegister(body); },
             {},
             {},
             {},
             {}};
    return c;
}
} // namespace

OgretmenAuthController::OgretmenAuthController()
    : MemberAuthController(ogretmenConfig())
    , HomeTabState(teacherRules())
{}

HomeTabState::Rules OgretmenAuthController::teacherRules()
{
    Rules rules;
    // The narrow layout shows every page in place: no page pushes a route.
    rules.narrowTabs = 10;
    rules.maxTab = 9;
    rules.maxDesktopTab = kAyarlarTab;
    rules.akademiTab = kAkademiTab;
    return rules;
}

std::shared_ptr<OgretmenAuthController> OgretmenAuthController::bul()
{
    return Di::instance().findOrPut<OgretmenAuthController>([] {
        auto c = makeController<OgretmenAuthController>();
        c->init();
        return c;
    });
}

void OgretmenAuthController::clearSignedIn()
{
    MemberAuthController::clearSignedIn();
    resetTabs();
    akademiTip.reset();
    akademiAutoOpen = false;
}

void OgretmenAuthController::clearRegisterForm()
{
    RoleAuthController::clearRegisterForm();
    kayitEmailController = QString();
    kayitOkulAdiController = QString();
    kayitBransController = QString();
    kayitSehirController = QString();
}

QCoro::Task<> OgretmenAuthController::registerAccount()
{
    if (isLoading())
        co_return;
    if (!acceptTerms()) {
        showError(QStringLiteral("Hata"), QStringLiteral("Kullanım koşullarını kabul etmelisiniz"));
        co_return;
    }
    const auto t = [](const Rx<QString> &field) {
        return field().trimmed();
    };
    const QString telefon = t(kayitTelefonController);
    const QString sifre = t(kayitSifreController);
    // In this order, every value trimmed; the body names no action.
    Json body{{"ad_soyad", t(kayitAdSoyadController).toStdString()},
              {"sifre", sifre.toStdString()},
              {"telefon", telefon.toStdString()},
              {"email", t(kayitEmailController).toStdString()},
              {"okul_adi", t(kayitOkulAdiController).toStdString()},
              {"brans", t(kayitBransController).toStdString()},
              {"sehir", t(kayitSehirController).toStdString()}};
    co_await submitRegistration(std::move(body), telefon, sifre);
}
