/*
 * Fits the shared role sign-in controller and the home's tab state to the institution.
 * kurumConfig() gives the first its routes, storage keys, texts and service calls, and
 * kurumRules() gives the second its tab limits and routes. The overrides read, set and clear the
 * signed-in record in currentKurum, the one place it is held here. registerAccount() checks the
 * terms, builds the request body and hands it to submitRegistration().
 */
#include "kurum_auth_controller.h"
#include "profil_onbellegi.h"

#include "core/di.h"
#include "services/api_services/kurum_api_service.h"
#include "services/cache_service.h"

#include <limits>

namespace {
// Runs while the base class is still being constructed, so it may use only static members of
// KurumAuthController, never its fields.
RoleAuthController::Config kurumConfig()
{
    using A = KurumApiService;
    RoleAuthController::Config c;
    c.role = KurumAuthController::kRole;
    c.logTag = QStringLiteral("KurumAuth");
    c.idLogKey = QStringLiteral("kurum_id");
    c.remembered = {QStringLiteral("kurum_remember_me"),
                    QStringLiteral("kurum_saved_phone"),
                    QStringLiteral("kurum_saved_password")};
    c.autoLoginKey = QStringLiteral("kurum_auto_login");
    c.loginRoute = KurumAuthController::kLoginRoute;
    c.homeRoute = KurumAuthController::kHomeRoute;
    c.signedOutNavColor = QColor::fromRgba(0xFF0077C8);
    c.welcomeTitle = QStringLiteral("Hoş Geldiniz! 🏫");
    c.registerSteps = 3;
    c.registrationReplySignsIn = true;
    c.rememberAfterRegistration = true;
    c.resendDuringCountdown = false;
    // Filled by position: attempt, success, failure, sign-out, failed registration, new
    // registration. All are strings, so a swapped pair would still compile and log the wrong
    // event.
    c.logs = {QStringLiteral("Kurum giriş denemesi"),
              QStringLiteral("Kurum girişi başarılı"),
              QStringLiteral("Kurum girişi başarısız"),
              QStringLiteral("Kurum çıkış yapıyor"),
              QStringLiteral("Kurum kaydı başarısız"),
              QStringLiteral("Yeni kurum kaydı oluşturuldu")};
    // Also filled by position: login, logout, register, send and verify the phone code, then send
    // the reset code and reset the password.
    c.api = {&A::kurumLogin,
             &A::kurumLogout,
             [](Json body) { return A::kurumRegister(body); },
             &A::kurumSendPhoneCode,
             &A::kurumVerifyPhoneCode,
             &A::kurumResetPasswordSendCode,
             &A::kurumResetPassword};
    return c;
}
} // namespace

KurumAuthController::KurumAuthController()
    : RoleAuthController(kurumConfig())
    , HomeTabState(kurumRules())
{}

HomeTabState::Rules KurumAuthController::kurumRules()
{
    Rules rules;
    rules.narrowTabs = 5;
    rules.maxTab = 12;
    rules.maxDesktopTab = std::numeric_limits<int>::max();
    rules.akademiTab = kAkademiTab;
    // Keys start at 5, the value of narrowTabs. 10 has no route, and 5 and 11 share one.
    rules.routes = {
        {5, QStringLiteral("/kurum/ogrenciler")},
        {6, QStringLiteral("/kurum/danismanlar")},
        {7, QStringLiteral("/kurum/mesajlar")},
        {8, QStringLiteral("/kurum/istatistikler")},
        {9, QStringLiteral("/kurum/ayarlar")},
        {11, QStringLiteral("/kurum/ogrenciler")},
        {12, QStringLiteral("/kurum/deneme-sinav")},
    };
    return rules;
}

std::shared_ptr<KurumAuthController> KurumAuthController::bul()
{
    // The factory calls init() itself, so a controller created here is initialised before it is
    // returned, and one already registered is not initialised again by this call.
    return Di::instance().findOrPut<KurumAuthController>([] {
        auto c = makeController<KurumAuthController>();
        c->init();
        return c;
    });
}

std::optional<RoleAuthController::SignedIn> KurumAuthController::signedIn() const
{
    if (!currentKurum())
        return std::nullopt;
    const KurumModel &k = *currentKurum();
    // The institution is its own institution in the user context.
    return SignedIn{k.id, k.kurumAdi, k.id, k.email};
}

bool KurumAuthController::applySignedIn(const Json &record)
{
    KurumModel kurum = KurumModel::fromJson(record);
    // A record whose id is zero or negative is refused before the assignment, so the previous
    // currentKurum stays as it was.
    if (kurum.id <= 0)
        return false;
    currentKurum = std::move(kurum);
    return true;
}

void KurumAuthController::clearSignedIn()
{
    // Both caches are cleared by the institution's id, so this must come before currentKurum is
    // reset. Without a record only the tabs and the empty field are reset.
    if (const auto &kurum = currentKurum()) {
        ProfilOnbellegi::temizle(kurum->id);
        CacheService::clearKurum(kurum->id);
    }
    currentKurum = std::nullopt;
    resetTabs();
}

void KurumAuthController::clearRegisterForm()
{
    RoleAuthController::clearRegisterForm();
    kayitKurumAdi = QString();
    // Returns to the same default as the field's initialiser in the header, not to an empty text.
    kayitKurumTuru = QStringLiteral("okul");
    kayitEmail = QString();
    kayitAdres = QString();
    kayitYetkiliAdSoyad = QString();
    kayitYetkiliTelefon = QString();
    kayitVergiNo = QString();
    kayitHakkinda = QString();
}

std::optional<QString> KurumAuthController::registerStepOneProblem() const
{
    // The password is measured after trimming, as registerAccount() also sends it trimmed: five
    // characters and a trailing space count as 5 and are refused.
    if (kayitKurumAdi().trimmed().isEmpty() || kayitTelefonController().trimmed().isEmpty()
        || kayitSifreController().trimmed().size() < 6)
        return QStringLiteral("Kurum adı, telefon ve şifre (min. 6 karakter) gerekli");
    return std::nullopt;
}

QCoro::Task<> KurumAuthController::registerAccount()
{
    if (!acceptTerms()) {
        showError(QStringLiteral("Hata"), QStringLiteral("Kullanım koşullarını kabul etmelisiniz"));
        co_return;
    }
    // Kept as separate strings because the call at the end needs them after body has been moved
    // away.
    const QString telefon = kayitTelefonController().trimmed();
    const QString email = kayitEmail().trimmed();
    const QString sifre = kayitSifreController().trimmed();
    const auto s = [](const Rx<QString> &field) {
        return field().trimmed().toStdString();
    };
    Json body{{"kurum_adi", s(kayitKurumAdi)},
              {"kurum_turu", kayitKurumTuru().toStdString()},
              {"sifre", sifre.toStdString()},
              {"telefon", telefon.toStdString()},
              {"email", email.toStdString()},
              {"adres", s(kayitAdres)},
              {"yetkili_ad_soyad", s(kayitYetkiliAdSoyad)},
              {"yetkili_telefon", s(kayitYetkiliTelefon)},
              {"vergi_no", s(kayitVergiNo)},
              {"hakkinda", s(kayitHakkinda)}};
    // The phone number is the account's identifier here; the e-mail takes its place only when the
    // phone is empty after trimming.
    co_await submitRegistration(std::move(body), telefon.isEmpty() ? email : telefon, sifre);
}
