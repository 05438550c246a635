/*
 * Loads one summary object for the signed-in institution and answers the dashboard's figures from
 * it. `loadDashboard` hands `ProfilOnbellegi::yukle` callbacks that fetch, check and apply the
 * summary; applying it stores the object in `dashboard` and writes the user counts into the record
 * held by `m_auth`. The getters keep no state of their own: they read `dashboard` through
 * `member`, `integer` and `rows`, which turn a missing or null key into 0 or an empty list.
 * `m_loadToken` tells overlapping loads apart.
 */
#include "kurum_dashboard_controller.h"

#include "kurum_auth_controller.h"
#include "profil_onbellegi.h"

#include "core/guarded.h"
#include "core/logging/nv_logger.h"
#include "core/user_notifier.h"
#include "services/api_services/kurum_api_service.h"
#include "services/cache_service.h"

#include <QTimer>

namespace {
const TaggedLogger &log()
{
    static const TaggedLogger logger(QStringLiteral("KurumDashboard"));
    return logger;
}

} // namespace

KurumDashboardController::KurumDashboardController()
    : m_auth(KurumAuthController::bul())
{}

// The timer has `this` as its context, so it does not fire once the controller is destroyed.
void KurumDashboardController::onInit()
{
    // After the frame being built has been drawn.
    QTimer::singleShot(0, this, [this] { Guarded::start(loadDashboard()); });
}

QString KurumDashboardController::cacheKey(qint64 kurumId)
{
    return ProfilOnbellegi::anahtar(ProfilOnbellegi::Liste::dashboard, kurumId);
}

QCoro::Task<> KurumDashboardController::loadDashboard(bool forceRefresh)
{
    // Taken as a copy, because the signed-in record can be replaced while the load waits.
    const std::optional<KurumModel> kurum = m_auth->currentKurum();
    if (!kurum)
        co_return;
    // The callbacks below hold a bare `this`; this reference keeps the controller alive across the
    // await.
    auto self = shared_from_this();
    // Raising the counter makes earlier loads stale: with loads 1 and 2 running, `gecerli` refuses
    // token 1 from here on.
    const quint64 token = ++m_loadToken;
    const qint64 kurumId = kurum->id;
    ProfilOnbellegi::Yukleme y;
    y.liste = ProfilOnbellegi::Liste::dashboard;
    y.kurumId = kurumId;
    y.etiket = QStringLiteral("dashboard");
    y.zorla = forceRefresh;
    // A forced refresh keeps the summary on screen without the busy state.
    y.kopyasiz = [this] {
        if (dashboard())
            return;
        hata = QString();
        isLoading = true;
    };
    y.getir = [kurumId] { return KurumApiService::kurumDashboard(kurumId); };
    y.gecerli = [this, token, kurumId] { return gecerli(token, kurumId); };
    // Returning false refuses a value that is not an object, so the summary on screen stays as it
    // was.
    y.uygula = [this](const Json &map) {
        if (!map.is_object())
            return false;
        hata = QString();
        dashboard = map;
        syncCurrentUserFromDashboard(map);
        return true;
    };
    QCoro::Task<ProfilOnbellegi::Sonuc> is = ProfilOnbellegi::yukle(std::move(y));
    const ProfilOnbellegi::Sonuc sonuc = co_await std::move(is);
    // Only the newest load ends the busy state. If load 1 finishes while load 2 runs, the tokens
    // differ and the flag is left to load 2.
    if (token == m_loadToken)
        isLoading = false;
    if (sonuc.iptal)
        co_return;
    if (sonuc.hata) {
        log().warn(QStringLiteral("Dashboard verisi alınamadı"),
                   Json{{"kurum_id", kurumId}, {"mesaj", sonuc.hata->toStdString()}});
        // With a summary on screen the failure is a passing message; without one the text goes to
        // `hata`, so the page has something to show in its place.
        if (dashboard())
            UserNotifier::error(QStringLiteral("Hata"), *sonuc.hata);
        else
            hata = *sonuc.hata;
        co_return;
    }
    log().debug(QStringLiteral("Dashboard verisi yüklendi"),
                Json{{"kurum_id", kurumId}, {"force_refresh", forceRefresh}, {"cache_hit", sonuc.gosterildi}});
}

bool KurumDashboardController::gecerli(quint64 token, qint64 kurumId) const
{
    const std::optional<KurumModel> &kurum = m_auth->currentKurum();
    return token == m_loadToken && kurum && kurum->id == kurumId;
}

// Works on a copy of the record and assigns it once at the end, so the four counts change
// together. A key that is missing or null leaves the count the record already had.
void KurumDashboardController::syncCurrentUserFromDashboard(const Json &map)
{
    std::optional<KurumModel> kurum = m_auth->currentKurum();
    if (!kurum)
        return;
    const auto take = [&map](std::string_view key, qint64 &field) {
        const Json &v = json::member(map, key);
        if (!v.is_null())
            field = KurumModel::safeInt(v);
    };
    take("ogrenci_sayisi", kurum->ogrenciSayisi);
    take("danisman_sayisi", kurum->danismanSayisi);
    take("ogretmen_sayisi", kurum->ogretmenSayisi);
    take("veli_sayisi", kurum->veliSayisi);
    m_auth->currentKurum = kurum;
}

// The pointer leads into the object held by `dashboard`, so use it at once and do not keep it: the
// next applied summary replaces that object. Null stands for no summary, a missing key and a null
// value alike.
const Json *KurumDashboardController::member(std::string_view key) const
{
    if (!dashboard())
        return nullptr;
    const Json &v = json::member(*dashboard(), key);
    return v.is_null() ? nullptr : &v;
}

qint64 KurumDashboardController::integer(std::string_view key) const
{
    const Json *v = member(key);
    return v ? KurumModel::safeInt(*v) : 0;
}

// Items that are not objects are dropped, so callers can read keys from each row without checking
// its type.
KurumDashboardController::Rows KurumDashboardController::rows(std::string_view key) const
{
    Rows out;
    const Json *v = member(key);
    if (!v || !v->is_array())
        return out;
    for (const Json &item : *v) {
        if (item.is_object())
            out.append(item);
    }
    return out;
}

// The summary's figure wins, even when it is 0; the signed-in record fills in until a summary with
// this key is there. The adviser and teacher counts work the same way.
qint64 KurumDashboardController::ogrenciSayisi() const
{
    if (member("ogrenci_sayisi"))
        return integer("ogrenci_sayisi");
    const auto &kurum = m_auth->currentKurum();
    return kurum ? kurum->ogrenciSayisi : 0;
}

qint64 KurumDashboardController::danismanSayisi() const
{
    if (member("danisman_sayisi"))
        return integer("danisman_sayisi");
    const auto &kurum = m_auth->currentKurum();
    return kurum ? kurum->danismanSayisi : 0;
}

qint64 KurumDashboardController::ogretmenSayisi() const
{
    if (member("ogretmen_sayisi"))
        return integer("ogretmen_sayisi");
    const auto &kurum = m_auth->currentKurum();
    return kurum ? kurum->ogretmenSayisi : 0;
}

// Has no fallback on the signed-in record: it is 0 until a summary carries the key.
qint64 KurumDashboardController::veliSayisi() const
{
    return integer("veli_sayisi");
}
qint64 KurumDashboardController::subeSayisi() const
{
    return integer("sube_sayisi");
}

// Without a total from the service the four counts are added up, each by its own fallback rule:
// 120 students, 4 advisers, 15 teachers and 90 parents give 229.
qint64 KurumDashboardController::toplamKullanici() const
{
    if (member("toplam_kullanici"))
        return integer("toplam_kullanici");
    return ogrenciSayisi() + danismanSayisi() + ogretmenSayisi() + veliSayisi();
}

qint64 KurumDashboardController::aktifRandevuSayisi() const
{
    return integer("aktif_randevu_sayisi");
}
qint64 KurumDashboardController::bekleyenRandevuSayisi() const
{
    return integer("bekleyen_randevu_sayisi");
}
qint64 KurumDashboardController::tamamlananRandevuSayisi() const
{
    return integer("tamamlanan_randevu_sayisi");
}
qint64 KurumDashboardController::buAyRandevuSayisi() const
{
    return integer("bu_ay_randevu_sayisi");
}
qint64 KurumDashboardController::bugunDevamsiz() const
{
    return integer("bugun_devamsiz");
}
qint64 KurumDashboardController::buHaftaDevamsiz() const
{
    return integer("bu_hafta_devamsiz");
}
qint64 KurumDashboardController::buAyDevamsiz() const
{
    return integer("bu_ay_devamsiz");
}

// A missing rate reads as 0.0, so the caller cannot tell it from a real rate of zero.
double KurumDashboardController::devamsizlikOrani() const
{
    const Json *v = member("devamsizlik_orani");
    return v ? KurumModel::safeDouble(*v) : 0.0;
}

qint64 KurumDashboardController::toplamSinavSayisi() const
{
    return integer("toplam_sinav_sayisi");
}

QString KurumDashboardController::sonSinavAdi() const
{
    const Json *v = member("son_sinav_adi");
    return v ? json::toString(*v) : QString();
}

qint64 KurumDashboardController::sonSinavKatilimci() const
{
    return integer("son_sinav_katilimci");
}

double KurumDashboardController::sonSinavOrtalamaPuan() const
{
    const Json *v = member("son_sinav_ortalama_puan");
    return v ? KurumModel::safeDouble(*v) : 0.0;
}

double KurumDashboardController::sonSinavOrtalamaNet() const
{
    const Json *v = member("son_sinav_ortalama_net");
    return v ? KurumModel::safeDouble(*v) : 0.0;
}

KurumDashboardController::Rows KurumDashboardController::haftalikTrend() const
{
    return rows("haftalik_trend");
}
KurumDashboardController::Rows KurumDashboardController::sonSinavlar() const
{
    return rows("son_sinavlar");
}
KurumDashboardController::Rows KurumDashboardController::enBasariliOgrenciler() const
{
    return rows("en_basarili_ogrenciler");
}
KurumDashboardController::Rows KurumDashboardController::dersOrtalamalari() const
{
    return rows("ders_ortalamalari");
}
