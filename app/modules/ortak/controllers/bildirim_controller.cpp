#include "bildirim_controller.h"

#include "core/di.h"
#include "core/guarded.h"
#include "models/model_json.h"
#include "services/api_services/bildirim_api_service.h"
#include "services/fcm_servisi.h"
#include "services/nv_cache.h"

#include <algorithm>

using namespace std::chrono_literals;

namespace {
const QString kKind = QStringLiteral("bildirim");
std::chrono::milliseconds g_pollInterval = 30s;

qint64 sayi(const Json &value)
{
    return ModelJson::decimalInteger(json::toString(value)).value_or(0);
}
} // namespace

BildirimController::BildirimController()
{
    connect(&m_pollTimer, &QTimer::timeout, this, [this] { Guarded::start(sayaclariYenile()); });
}

std::shared_ptr<BildirimController> BildirimController::bul()
{
    return Di::instance().findOrPut<BildirimController>(
        [] { return makeController<BildirimController>(); });
}

void BildirimController::setPollIntervalForTests(std::chrono::milliseconds interval)
{
    g_pollInterval = interval;
}

void BildirimController::init(qint64 id, const QString &rol)
{
    if (rol == m_rol && id == m_id)
        return;
    m_rol = rol;
    m_id = id;
    bildirimler.set({});
    okunmamis = 0;
    mesajOkunmamis = 0;
    kategoriSayilari.set({});
    m_log.info(QStringLiteral("Bildirim controller başlatıldı"),
               Json{{"rol", rol.toStdString()}, {"id", id}});
    cachetenYukle();
    Guarded::start(yenile());
    pollBaslat();
    Guarded::start(FcmServisi::kullaniciAyarla(id, rol));
}

void BildirimController::cachetenYukle()
{
    if (!kullaniciVar())
        return;
    const QList<Json> liste = NvCache::getList(kKind, m_rol, m_id);
    if (liste.isEmpty())
        return;
    const QString secili = seciliKategori();
    const std::string seciliStd = secili.toStdString();
    QList<Bildirim> gosterilen;
    gosterilen.reserve(liste.size());
    for (const Json &e : liste) {
        if (!secili.isEmpty()) {
            const Json &k = json::member(e, "kategori");
            if (!k.is_string() || k.get_ref<const std::string &>() != seciliStd)
                continue;
        }
        gosterilen.append(Bildirim::fromJson(e));
    }
    bildirimler = std::move(gosterilen);
    sayaclariCachetenHesapla(liste);
}

void BildirimController::sayaclariCachetenHesapla(const QList<Json> &liste)
{
    qint64 toplam = 0;
    KategoriSayilari sayilar;
    for (const Json &e : liste) {
        if (Bildirim::okunduMu(e))
            continue;
        ++toplam;
        const QString kod = json::stringAt(e, "kategori", QStringLiteral("sistem"));
        auto it = std::find_if(
            sayilar.begin(), sayilar.end(), [&](const auto &p) { return p.first == kod; });
        if (it == sayilar.end())
            sayilar.append({kod, 1});
        else
            ++it->second;
    }
    okunmamis = toplam;
    kategoriSayilari = std::move(sayilar);
}

void BildirimController::sayaclariUygula(const Json &cevap, bool okunmamisDahil)
{
    if (okunmamisDahil)
        okunmamis = sayi(json::member(cevap, "okunmamis"));
    mesajOkunmamis = sayi(json::member(cevap, "mesaj_okunmamis"));
    KategoriSayilari sayilar;
    const Json &k = json::member(cevap, "kategoriler");
    if (k.is_object()) {
        for (const auto &[kod, adet] : k.items())
            sayilar.append({QString::fromStdString(kod), sayi(adet)});
    }
    kategoriSayilari = std::move(sayilar);
}

QCoro::Task<> BildirimController::yenile()
{
    if (!kullaniciVar())
        co_return;
    auto self = sharedAs<BildirimController>();
    yukleniyor = bildirimler->isEmpty();
    const QString rol = m_rol;
    const qint64 id = m_id;
    const QString since = NvCache::lastUpdatedAt(kKind, rol, id).value_or(QString());

    auto listeIstegi = BildirimApiService::liste(rol, id, since);
    auto sayacIstegi = BildirimApiService::sayac(rol, id);
    const ApiResponse liste = co_await std::move(listeIstegi);
    const ApiResponse sayac = co_await std::move(sayacIstegi);

    if (liste.success && liste.payload().is_array()) {
        QList<Json> degisen;
        for (const Json &e : liste.payload()) {
            if (e.is_object())
                degisen.append(e);
        }
        if (!degisen.isEmpty()) {
            NvCache::upsertMany(kKind, rol, id, degisen);
            m_log.debug(QStringLiteral("Bildirim delta yüklendi"),
                        Json{{"yeni", degisen.size()}, {"since", since.toStdString()}});
        }
        cachetenYukle();
    } else if (!liste.success) {
        m_log.warn(QStringLiteral("Bildirim listesi alınamadı"),
                   Json{{"mesaj", liste.message.toStdString()}});
    }
    // Counters of a user who is no longer shown would be wrong on screen.
    if (sayac.success && sayac.data && sayac.data->is_object() && rol == m_rol && id == m_id)
        sayaclariUygula(*sayac.data, true);
    yukleniyor = false;
}

QCoro::Task<> BildirimController::sayaclariYenile()
{
    if (!kullaniciVar())
        co_return;
    auto self = sharedAs<BildirimController>();
    const QString rol = m_rol;
    const qint64 id = m_id;
    const ApiResponse r = co_await BildirimApiService::sayac(rol, id);
    if (!r.success || !r.data || !r.data->is_object() || rol != m_rol || id != m_id)
        co_return;
    sayaclariUygula(*r.data, false);
    const qint64 sunucu = sayi(json::member(*r.data, "okunmamis"));
    if (okunmamis() < sunucu)
        co_await yenile();
    else
        okunmamis = sunucu;
}

void BildirimController::pollBaslat()
{
    m_pollTimer.stop();
    if (kullaniciVar())
        m_pollTimer.start(g_pollInterval);
}

qint64 BildirimController::kategoriSayisi(const QString &kod) const
{
    for (const auto &[k, n] : kategoriSayilari())
        if (k == kod)
            return n;
    return 0;
}

QCoro::Task<> BildirimController::okundu(qint64 bildirimId)
{
    auto self = sharedAs<BildirimController>();
    if (kullaniciVar())
        NvCache::markRead(m_rol, m_id, bildirimId);
    const QList<Bildirim> &liste = bildirimler();
    for (qsizetype i = 0; i < liste.size(); ++i) {
        if (liste[i].id != bildirimId || liste[i].okundu)
            continue;
        const QString kod = liste[i].kategori;
        bildirimler.update([&](QList<Bildirim> &l) { l[i] = l[i].okunmus(); });
        if (okunmamis() > 0)
            okunmamis = okunmamis() - 1;
        KategoriSayilari sayilar = kategoriSayilari();
        for (auto &[k, n] : sayilar) {
            if (k == kod && n > 0)
                --n;
        }
        kategoriSayilari = std::move(sayilar);
        break;
    }
    co_await BildirimApiService::okundu(bildirimId);
}

QCoro::Task<> BildirimController::hepsiniOku()
{
    if (!kullaniciVar())
        co_return;
    auto self = sharedAs<BildirimController>();
    const QString kategori = seciliKategori();
    if (kategori.isEmpty())
        NvCache::markAllRead(m_rol, m_id);
    else
        NvCache::markAllRead(m_rol, m_id, Json(kategori.toStdString()), QStringLiteral("kategori"));
    cachetenYukle();
    const ApiResponse r = co_await BildirimApiService::hepsiniOku(m_rol, m_id, kategori);
    if (r.success)
        m_log.info(QStringLiteral("Tüm bildirimler okundu"),
                   Json{{"kategori", kategori.isEmpty() ? "(hepsi)" : kategori.toStdString()}});
    else
        m_log.warn(QStringLiteral("Toplu okundu işaretleme başarısız"),
                   Json{{"mesaj", r.message.toStdString()}});
    co_await sayaclariYenile();
}

QCoro::Task<> BildirimController::sil(qint64 bildirimId)
{
    auto self = sharedAs<BildirimController>();
    bildirimler.update([&](QList<Bildirim> &l) {
        l.removeIf([&](const Bildirim &b) { return b.id == bildirimId; });
    });
    if (kullaniciVar())
        NvCache::removeItem(kKind, m_rol, m_id, bildirimId);
    const ApiResponse r = co_await BildirimApiService::sil(bildirimId);
    if (!r.success)
        m_log.warn(QStringLiteral("Bildirim silme başarısız"),
                   Json{{"id", bildirimId}, {"mesaj", r.message.toStdString()}});
    Guarded::start(sayaclariYenile());
}

QCoro::Task<> BildirimController::kategoriSec(QString kod)
{
    auto self = sharedAs<BildirimController>();
    seciliKategori = kod;
    cachetenYukle();
    co_await yenile();
}

void BildirimController::onClose()
{
    m_pollTimer.stop();
}
