/*
 * Signs a staff member in to the selected institution and moves on to the role selection page.
 * Input is checked first, then one request is sent, and the institution named in the reply is
 * compared with the one asked for. Failed checks show a message and return before the password is
 * cleared or the page changes.
 */
#include "kurum_personel_login_controller.h"

#include "core/navigation/app_navigator.h"
#include "models/model_json.h"
#include "modules/ortak/controllers/role_auth_controller.h"
#include "services/api_services/kurum_personel_api_service.h"

#include <QVariant>

namespace {
const QString kHata = QStringLiteral("Hata");

// A row's or record's institution id: its integer, or the whole number its text spells.
qint64 kurumIdOf(const Json &record)
{
    const Json &id = json::member(record, "kurum_id");
    // Integers are taken as they are and other values go through their text: "12" gives 12, and
    // text that is no whole number gives 0.
    if (id.is_number_integer() || id.is_number_unsigned())
        return id.get<qint64>();
    return ModelJson::decimalInteger(json::toString(id).trimmed()).value_or(0);
}
} // namespace

KurumPersonelLoginController::KurumPersonelLoginController()
    : KurumGirisController(kRole)
{}

QCoro::Task<> KurumPersonelLoginController::login()
{
    // A second tap while the request is under way ends here; the checks below return before busy
    // is set, so they have nothing to reset.
    if (busy())
        co_return;
    if (!seciliId()) {
        RoleAuthController::showError(kHata, QStringLiteral("Lütfen bir kurum seçin"));
        co_return;
    }
    const QString ad = adSoyad().trimmed();
    const QString parola = sifre().trimmed();
    if (ad.isEmpty() || parola.isEmpty()) {
        RoleAuthController::showError(kHata, QStringLiteral("Ad Soyad ve şifre boş bırakılamaz"));
        co_return;
    }
    // Keeps the controller alive until the coroutine resumes, even if its page closes during the
    // wait.
    auto self = shared_from_this();
    // Copied before the wait, so the comparison and the navigation use the institution that was
    // sent even if the selection changes meanwhile.
    const qint64 kurumId = *seciliId();
    busy = true;
    const ApiResponse response
        = co_await KurumPersonelApiService::personelPortalLogin(ad, parola, kurumId);
    // Cleared ahead of the branches, so each return below leaves the form usable again.
    busy = false;
    if (!response.success) {
        RoleAuthController::showError(kHata,
                                      response.message.isEmpty() ? QStringLiteral("Giriş başarısız")
                                                                 : response.message);
        co_return;
    }
    const Json &data = response.payload();
    const Json personel = data.is_object() ? data : Json::object();
    // The service decided; an account it names for another institution is
    // still refused here, and nothing of it is kept.
    const qint64 recordKurum = kurumIdOf(personel);
    // Zero means the reply named no institution and is not a mismatch: for a request to 5, a reply
    // naming 7 is refused and one naming 5 continues.
    if (recordKurum > 0 && recordKurum != kurumId) {
        RoleAuthController::showError(kHata,
                                      QStringLiteral("Bu kullanıcı seçilen kuruma ait değil"));
        co_return;
    }
    // No staff portal stands behind the sign-in: the logger and the requests
    // that follow carry no staff identity.
    sifre = QString();
    const QString kurumAdi = seciliAd();
    RoleAuthController::showSuccess(QStringLiteral("Hoş Geldiniz! 👋"),
                                    QStringLiteral("Personel girişi başarılı — ")
                                        + (kurumAdi.isEmpty() ? QStringLiteral("Kurum") : kurumAdi),
                                    std::chrono::milliseconds(4000));
    // Without an active navigator the page stays as it is.
    if (AppNavigator *nav = AppNavigator::active())
        nav->replaceAll(
            QStringLiteral("/role-selection"),
            QVariant(QVariantMap{{QStringLiteral("personel"), json::toVariant(personel)},
                                 {QStringLiteral("kurum_id"), kurumId}}));
}
