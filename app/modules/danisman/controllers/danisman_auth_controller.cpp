/*
 * Sets up the counsellor's sign-in session on top of the shared member controller. The config
 * supplies the role's texts and API calls, the base classes run the flows, and this class adds its
 * registration fields, the home tabs and the clean-up at sign-out.
 */
#include "danisman_auth_controller.h"

#include "core/di.h"
#include "danisman_dashboard_controller.h"
#include "danisman_mesaj_controller.h"
#include "modules/ortak/controllers/danisman_profile_controller.h"
#include "services/api_services/danisman_api_service.h"

namespace {
RoleAuthController::Config danismanConfig()
{
    using A = DanismanApiService;
    RoleAuthController::Config c = MemberAuthBase::memberConfig(
        DanismanAuthController::kRole, QStringLiteral("Danışman"), QStringLiteral("danışman"));
    // The entries are matched by position, so their order must follow the fields of the api
    // member.
    c.api = {&A::danismanLogin,
             &A::danismanLogout,
             [](Json body) { return A::danismanRegister(body); },
             &A::danismanSendPhoneCode,
             &A::danismanVerifyPhoneCode,
             &A::danismanResetPasswordSendCode,
             &A::danismanResetPassword};
    return c;
}
} // namespace

DanismanAuthController::DanismanAuthController()
    : MemberAuthController(danismanConfig())
{
    // What belongs to the counsellor who signed out goes with them: the inbox
    // (its unread count and both polls), the dashboard's and the profile's data.
    connect(this, &RoleAuthController::signedOut, this, [] {
        // Removal only drops the registrations; DanismanBinding::dependencies registers the
        // dashboard and profile again at its next call.
        Di &di = Di::instance();
        di.remove<DanismanMesajController>();
        di.remove<DanismanDashboardController>();
        di.remove<DanismanProfileController>();
    });
}

std::shared_ptr<DanismanAuthController> DanismanAuthController::bul()
{
    // init() runs inside the factory, so an already registered controller isn't initialised a
    // second time.
    return Di::instance().findOrPut<DanismanAuthController>([] {
        auto c = makeController<DanismanAuthController>();
        c->init();
        return c;
    });
}

void DanismanAuthController::clearSignedIn()
{
    MemberAuthController::clearSignedIn();
    // Resets the tab state too, so the next sign-in doesn't open on the tab the last user left.
    resetTabs();
}

void DanismanAuthController::clearRegisterForm()
{
    // The base clears the shared fields; the four below exist just in this class.
    RoleAuthController::clearRegisterForm();
    kayitEmailController = QString();
    kayitUzmanlikController = QString();
    kayitBioController = QString();
    kayitSehirController = QString();
}

QCoro::Task<> DanismanAuthController::registerAccount()
{
    // Checked before the body is built, so nothing is sent without consent.
    if (!acceptTerms()) {
        showError(QStringLiteral("Hata"), QStringLiteral("Kullanım koşullarını kabul etmelisiniz"));
        co_return;
    }
    const QString telefon = kayitTelefonController().trimmed();
    const QString email = kayitEmailController().trimmed();
    const QString sifre = kayitSifreController().trimmed();
    Json body{{"ad_soyad", kayitAdSoyadController().trimmed().toStdString()},
              {"sifre", sifre.toStdString()},
              {"telefon", telefon.toStdString()},
              {"email", email.toStdString()},
              {"uzmanlik", kayitUzmanlikController().trimmed().toStdString()},
              {"bio", kayitBioController().trimmed().toStdString()},
              {"sehir", kayitSehirController().trimmed().toStdString()}};
    // The phone number is passed as the identifier when given, otherwise the e-mail. The password
    // is the same trimmed value as in the body, so both agree.
    co_await submitRegistration(std::move(body), telefon.isEmpty() ? email : telefon, sifre);
}
