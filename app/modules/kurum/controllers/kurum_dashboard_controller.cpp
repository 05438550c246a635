#include "kurum_dashboard_controller.h"

#include "kurum_auth_controller.h"

#include "core/clock.h"
#include "core/guarded.h"
#include "core/logging/dev_log.h"
#include "core/logging/nv_logger.h"
#include "core/user_notifier.h"
#include "services/api_services/kurum_api_service.h"
#include "services/cache_service.h"

#include <QTimer>

namespace {
const QString kTrace = QStringLiteral("KCACHE");

const TaggedLogger &log()
{
    static const TaggedLogger logger(QStringLiteral("KurumDashboard"));
    return logger;
}

void trace(const QString &line, int level = 800)
{
    DevLog::write(kTrace, line, level);
}

QString orNull(const std::optional<QString> &text)
{
    return text ? *text : QStringLiteral("null");
}
} // namespace

KurumDashboardController::KurumDashboardController()
    : m_auth(KurumAuthController::bul())
{}

void KurumDashboardController::onInit()
{
    // After the frame being built has been drawn.
    QTimer::singleShot(0, this, [this] { Guarded::start(loadDashboard()); });
}

QString KurumDashboardController::cacheKey(qint64 kurumId)
{
    return QStringLiteral("kurumDashboard_") + QString::number(kurumId);
}

QCoro::Task<std::optional<QString>> KurumDashboardController::profilMeta(qint64 kurumId)
{
    const ApiResponse response = co_await KurumApiService::kurumProfilMeta(kurumId);
    const Json &data = response.payload();
    if (!response.success || !data.is_object())
        co_return std::nullopt;
    const Json &marker = json::member(data, "max_updated_at");
    if (marker.is_null())
        co_return std::nullopt;
    co_return json::toString(marker);
}

QCoro::Task<> KurumDashboardController::loadDashboard(bool forceRefresh)
{
    const std::optional<KurumModel> kurum = m_auth->currentKurum();
    if (!kurum)
        co_return;
    auto self = shared_from_this();
    const quint64 token = ++m_loadToken;
    const qint64 kurumId = kurum->id;
    const QString key = cacheKey(kurumId);
    const QString markerKey = key + QStringLiteral("__metaSeen");
    const QString fetchedKey = key + QStringLiteral("__fetchedAt");
    bool cacheHit = false;

    if (const std::optional<QString> cached = CacheService::getString(key);
        cached && !cached->isEmpty()) {
        const Json decoded = json::parse(*cached);
        if (decoded.is_discarded()) {
            trace(QStringLiteral("🔴 PARSE [dashboard] geçersiz JSON"), 900);
        } else if (decoded.is_object()) {
            dashboard = decoded;
            syncCurrentUserFromDashboard(decoded);
            cacheHit = true;
            trace(QStringLiteral("🟢 HIT   [dashboard] ") + key
                  + QStringLiteral(" (yerel depodan ekrana basıldı)"));
        }
    }
    if (!cacheHit) {
        trace(QStringLiteral("🟡 MISS  [dashboard] ") + key);
        hata = QString();
        isLoading = true;
    } else {
        const std::optional<QString> seen = CacheService::getString(markerKey);
        const std::optional<QString> server = co_await profilMeta(kurumId);
        if (!gecerli(token, kurumId))
            co_return;
        const std::optional<QString> fetchedAt = CacheService::getString(fetchedKey);
        const QDateTime fetched
            = fetchedAt ? QDateTime::fromString(*fetchedAt, Qt::ISODateWithMs) : QDateTime();
        const bool young
            = fetched.isValid()
              && fetched.msecsTo(Clock::now()) < std::chrono::milliseconds(kMaxCacheAge).count()
              && fetched <= Clock::now();
        if (!forceRefresh && server && !server->isEmpty() && server == seen && young) {
            trace(QStringLiteral("✅ NO-CHG [dashboard] sunucu değişmedi, fetch YOK"));
            isLoading = false;
            co_return;
        }
        trace(QStringLiteral("🔄 STALE [dashboard] local=") + orNull(seen)
              + QStringLiteral(" server=") + orNull(server) + QStringLiteral(" → fetch"));
    }

    const ApiResponse response = co_await KurumApiService::kurumDashboard(kurumId);
    if (!gecerli(token, kurumId)) {
        if (token == m_loadToken)
            isLoading = false;
        co_return;
    }
    isLoading = false;
    if (!response.success || !response.data || !response.data->is_object()) {
        log().warn(QStringLiteral("Dashboard verisi alınamadı"),
                   Json{{"kurum_id", kurumId},
                        {"mesaj", response.message.toStdString()},
                        {"http", response.statusCode}});
        const QString mesaj = response.message.isEmpty() ? QStringLiteral("Bir hata oluştu")
                                                         : response.message;
        if (dashboard())
            UserNotifier::error(QStringLiteral("Hata"), mesaj);
        else
            hata = mesaj;
        co_return;
    }
    hata = QString();
    const Json &inner = response.payload();
    const Json map = inner.is_object() ? inner : *response.data;
    dashboard = map;
    syncCurrentUserFromDashboard(map);
    CacheService::putString(key, json::dumpString(map));
    CacheService::putString(fetchedKey, Clock::now().toString(Qt::ISODateWithMs));
    const std::optional<QString> marker = co_await profilMeta(kurumId);
    if (marker && !marker->isEmpty() && gecerli(token, kurumId))
        CacheService::putString(markerKey, *marker);
    trace(QStringLiteral("💾 SAVED [dashboard] ") + key + QStringLiteral(" (meta_seen=")
          + orNull(marker) + QStringLiteral(")"));
    log().debug(
        QStringLiteral("Dashboard verisi yüklendi"),
        Json{{"kurum_id", kurumId}, {"force_refresh", forceRefresh}, {"cache_hit", cacheHit}});
}

bool KurumDashboardController::gecerli(quint64 token, qint64 kurumId) const
{
    const std::optional<KurumModel> &kurum = m_auth->currentKurum();
    return token == m_loadToken && kurum && kurum->id == kurumId;
}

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

qint64 KurumDashboardController::veliSayisi() const
{
    return integer("veli_sayisi");
}
qint64 KurumDashboardController::subeSayisi() const
{
    return integer("sube_sayisi");
}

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
