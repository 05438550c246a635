#include "danisman_auth_controller.h"

#include "core/di.h"
#include "danisman_dashboard_controller.h"
#include "danisman_mesaj_controller.h"
#include "danisman_profile_controller.h"
#include "services/api_services/danisman_api_service.h"

namespace {
RoleAuthController::Config danismanConfig()
{
    using A = DanismanApiService;
    RoleAuthController::Config c;
    c.role = DanismanAuthController::kRole;
    c.logTag = QStringLiteral("DanismanAuth");
    c.idLogKey = QStringLiteral("danisman_id");
    c.remembered = {QStringLiteral("danisman_remember_me"),
                    QStringLiteral("danisman_saved_phone"),
                    QStringLiteral("danisman_saved_password")};
    c.loginRoute = DanismanAuthController::kLoginRoute;
    c.homeRoute = DanismanAuthController::kHomeRoute;
    c.signedOutNavColor = QColor::fromRgba(0xFF0077C8);
    c.logs = {QStringLiteral("Danışman giriş denemesi"),
              QStringLiteral("Danışman girişi başarılı"),
              QStringLiteral("Danışman girişi başarısız"),
              QStringLiteral("Danışman çıkış yapıyor"),
              QStringLiteral("Danışman kaydı başarısız"),
              QStringLiteral("Yeni danışman kaydı oluşturuldu")};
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
    : RoleAuthController(danismanConfig())
{
    // What belongs to the counsellor who signed out goes with them: the inbox
    // (its unread count and both polls), the dashboard's and the profile's data.
    connect(this, &RoleAuthController::signedOut, this, [] {
        Di &di = Di::instance();
        di.remove<DanismanMesajController>();
        di.remove<DanismanDashboardController>();
        di.remove<DanismanProfileController>();
    });
}

std::shared_ptr<DanismanAuthController> DanismanAuthController::bul()
{
    return Di::instance().findOrPut<DanismanAuthController>([] {
        auto c = makeController<DanismanAuthController>();
        c->init();
        return c;
    });
}

std::optional<RoleAuthController::SignedIn> DanismanAuthController::signedIn() const
{
    if (!currentUser())
        return std::nullopt;
    const DanismanModel &d = *currentUser();
    return SignedIn{d.id, d.adSoyad, d.kurumId, d.email};
}

bool DanismanAuthController::applySignedIn(const Json &record)
{
    currentUser = DanismanModel::fromJson(record);
    return true;
}

void DanismanAuthController::clearSignedIn()
{
    currentUser = std::nullopt;
    resetTabs();
}

void DanismanAuthController::clearRegisterForm()
{
    RoleAuthController::clearRegisterForm();
    kayitEmailController = QString();
    kayitUzmanlikController = QString();
    kayitBioController = QString();
    kayitSehirController = QString();
}

QCoro::Task<> DanismanAuthController::registerAccount()
{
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
    co_await submitRegistration(std::move(body), telefon.isEmpty() ? email : telefon, sifre);
}
