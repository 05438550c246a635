/*
 * Drives a login form in which a member picks an institution and enters a name and the
 * institution's password. The list loads when the controller starts. login then checks the input,
 * asks the service, finds the role's row in KurumGirisRolleri, lets that row store the session and
 * replaces all pages with the role's home. Failures end in an error message and leave the form in
 * place.
 */
#include "kurum_giris_controller.h"

#include "kurum_giris_rolleri.h"
#include "role_auth_controller.h"

#include "core/guarded.h"
#include "core/navigation/app_navigator.h"
#include "core/user_notifier.h"
#include "models/model_json.h"
#include "services/api_services/kurum_api_service.h"

#include <QVariant>

namespace {
// A failed reply and an empty list look the same to the caller: both give no rows.
QList<KurumGirisController::Kurum> kurumlarOf(const ApiResponse &response)
{
    QList<KurumGirisController::Kurum> out;
    const Json &list = response.payload();
    if (!response.success || !list.is_array())
        return out;
    for (const Json &row : list) {
        if (row.is_object())
            out.append(KurumGirisController::kurumOf(row));
    }
    return out;
}
} // namespace

QString KurumGirisController::Kurum::etiket() const
{
    return sehir.isEmpty() ? ad : ad + QStringLiteral(" — ") + sehir;
}

KurumGirisController::KurumGirisController(QString rol)
    : m_rol(std::move(rol))
{}

KurumGirisController::~KurumGirisController() = default;

void KurumGirisController::onInit()
{
    Guarded::start(loadKurumlar());
}

KurumGirisController::Kurum KurumGirisController::kurumOf(const Json &row)
{
    const Json &id = json::member(row, "id");
    Kurum k;
    k.id = id.is_number() ? json::toInt(id) : ModelJson::integer(row, "id");
    k.ad = json::stringAt(row, "kurum_adi");
    k.sehir = json::stringAt(row, "sehir");
    return k;
}

QCoro::Task<> KurumGirisController::loadKurumlar()
{
    auto self = shared_from_this();
    QList<Kurum> found = kurumlarOf(co_await KurumApiService::kurumListesiDropdown());
    // The second service call is made only when the first gave nothing usable.
    if (found.isEmpty())
        found = kurumlarOf(co_await KurumApiService::getKurumlar());
    if (found.isEmpty())
        qWarning("Kurum listesi yükleme hatası: liste alınamadı");
    kurumlar = found;
    // Cleared also when both calls failed, so the form does not stay in its loading state.
    loading = false;
}

void KurumGirisController::sec(std::optional<qint64> id)
{
    seciliId = id;
}

QString KurumGirisController::seciliAd() const
{
    if (!seciliId())
        return {};
    // The result is empty when the chosen id is not in the loaded list; login then falls back to a
    // general word in its greeting.
    for (const Kurum &k : kurumlar()) {
        if (k.id == *seciliId())
            return k.ad;
    }
    return {};
}

QCoro::Task<> KurumGirisController::login()
{
    if (!seciliId()) {
        RoleAuthController::showError(QStringLiteral("Hata"),
                                      QStringLiteral("Lütfen bir kurum seçin"));
        co_return;
    }
    const QString ad = adSoyad().trimmed();
    const QString parola = sifre().trimmed();
    if (ad.isEmpty() || parola.isEmpty()) {
        RoleAuthController::showError(QStringLiteral("Hata"),
                                      QStringLiteral("Ad soyad ve şifre boş bırakılamaz"));
        co_return;
    }
    auto self = shared_from_this();
    busy = true;
    // Copied before the await, so a choice changed during the request does not affect it.
    const qint64 kurumId = *seciliId();
    const ApiResponse response
        = co_await KurumApiService::kurumSifresiyleGiris(kurumId, ad, parola, m_rol);
    // Reset before the reply is examined, so each of the exits below leaves the form usable.
    busy = false;
    const Json &record = response.payload();
    if (!response.success || !record.is_object()) {
        RoleAuthController::showError(QStringLiteral("Giriş Başarısız"),
                                      response.success
                                          ? QStringLiteral("Sunucudan kullanıcı bilgisi alınamadı.")
                                          : response.message);
        co_return;
    }
    // The role named in the record wins; the form's own role is used when the field is absent or
    // null. A form for "danisman" whose record says "counselor" therefore looks up "counselor".
    const QString rolText = json::has(record, "rol") && !json::member(record, "rol").is_null()
                                ? json::stringAt(record, "rol")
                                : m_rol;
    // Stays the target when no row knows the role word; signIn is not called in that case.
    QString target = QStringLiteral("/role-selection");
    if (const KurumGirisRolleri::Rol *rol = KurumGirisRolleri::of(rolText)) {
        // The session is filled before the navigation below, so the home page finds it when it is
        // built. A refused record ends the login without leaving the page.
        if (!rol->signIn(record)) {
            RoleAuthController::showError(QStringLiteral("Giriş Başarısız"),
                                          QStringLiteral("Sunucudan kullanıcı bilgisi alınamadı."));
            co_return;
        }
        target = rol->homeRoute;
    }
    if (AppNavigator *nav = AppNavigator::active())
        nav->replaceAll(target, QVariant::fromValue(json::toVariant(record)));
    const QString kurumAdi = seciliAd();
    RoleAuthController::showSuccess(
        QStringLiteral("Hoş Geldiniz! 🏫"),
        QStringLiteral("Giriş başarılı — ")
            + (kurumAdi.isEmpty() ? QStringLiteral("Kurum") : kurumAdi));
}
