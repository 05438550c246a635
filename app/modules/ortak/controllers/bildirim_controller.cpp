#include "bildirim_controller.h"

#include "core/di.h"
#include "core/guarded.h"
#include "models/model_json.h"
#include "services/api_services/bildirim_api_service.h"
#include "services/fcm_servisi.h"
#include "services/nv_cache.h"

#include <QCoroFuture>
#include <QtConcurrentRun>

#include <algorithm>

using namespace std::chrono_literals;

namespace {
const QString kKind = QStringLiteral("bildirim");
std::chrono::milliseconds g_pollInterval = 30s;

qint64 sayi(const Json &value)
{
    return ModelJson::decimalInteger(json::toString(value)).value_or(0);
}

// A list of this size takes longer than a frame to free: the last hold of
// it is given up on a worker.
template<typename T>
void workerdaBirak(std::shared_ptr<T> tutulan)
{
    (void)QtConcurrent::run([t = std::move(tutulan)]() mutable { t.reset(); });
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
    // The stored list is read on a worker, beside the first refresh.
    Guarded::start(birlestir(rol, id, nullptr));
    Guarded::start(yenile());
    pollBaslat();
    Guarded::start(FcmServisi::kullaniciAyarla(id, rol));
}

BildirimController::Gorunum BildirimController::gorunum(const QList<Json> &liste, const QString &secili)
{
    const std::string seciliStd = secili.toStdString();
    Gorunum g;
    for (const Json &e : liste) {
        if (!Bildirim::okunduMu(e)) {
            ++g.okunmamis;
            const QString kod = json::stringAt(e, "kategori", QStringLiteral("sistem"));
            auto it = std::find_if(g.sayilar.begin(), g.sayilar.end(), [&](const auto &p) { return p.first == kod; });
            if (it == g.sayilar.end())
                g.sayilar.append({kod, 1});
            else
                ++it->second;
        }
        if (!secili.isEmpty()) {
            const Json &k = json::member(e, "kategori");
            if (!k.is_string() || k.get_ref<const std::string &>() != seciliStd)
                continue;
        }
        g.gosterilen.append(Bildirim::fromJson(e));
    }
    return g;
}

void BildirimController::gorunumuUygula(Gorunum g)
{
    // The rows replaced are let go on a worker once the views have the new ones.
    auto eski = std::make_shared<QList<Bildirim>>(bildirimler());
    bildirimler = std::move(g.gosterilen);
    workerdaBirak(std::move(eski));
    okunmamis = g.okunmamis;
    kategoriSayilari = std::move(g.sayilar);
}

void BildirimController::cachetenYukle()
{
    if (!kullaniciVar())
        return;
    const QList<Json> liste = NvCache::getList(kKind, m_rol, m_id);
    if (!liste.isEmpty())
        gorunumuUygula(gorunum(liste, seciliKategori()));
}

QCoro::Task<> BildirimController::birlestir(QString rol, qint64 id, std::shared_ptr<const Json> kayitlar)
{
    auto self = sharedAs<BildirimController>();
    struct Sonuc
    {
        NvCache::Merge birlesim;
        Gorunum gorunum;
        int yeni = 0;
    };
    // Read again if the stored list or the category changed meanwhile.
    for (;;) {
        const QString metin = NvCache::listText(kKind, rol, id);
        const QString secili = seciliKategori();
        const bool gosterilir = rol == m_rol && id == m_id;
        // The result is filled in place, not returned: a future frees the
        // result it holds on the thread that waited for it.
        auto s = std::make_shared<Sonuc>();
        QFuture<void> is = QtConcurrent::run([s, metin, secili, gosterilir, kayitlar] {
            QList<Json> degisen;
            if (kayitlar) {
                for (const Json &e : *kayitlar) {
                    if (e.is_object())
                        degisen.append(e);
                }
            }
            s->yeni = int(degisen.size());
            if (degisen.isEmpty())
                s->birlesim.list = NvCache::listFromText(metin);
            else
                s->birlesim = NvCache::mergedText(kKind, metin, degisen);
            if (gosterilir)
                s->gorunum = gorunum(s->birlesim.list, secili);
        });
        co_await is;
        // The same text is mostly the same string: compared only when not.
        const QString simdiki = NvCache::listText(kKind, rol, id);
        if ((!simdiki.isSharedWith(metin) && simdiki != metin) || seciliKategori() != secili) {
            workerdaBirak(std::move(s));
            continue;
        }
        if (s->yeni > 0) {
            NvCache::putMerge(kKind, rol, id, s->birlesim);
            m_log.debug(QStringLiteral("Bildirim delta yüklendi"), Json{{"yeni", s->yeni}});
        }
        // Another user's list is stored, not shown.
        if (gosterilir && rol == m_rol && id == m_id && !s->birlesim.list.isEmpty())
            gorunumuUygula(std::move(s->gorunum));
        workerdaBirak(std::move(s));
        workerdaBirak(std::move(kayitlar));
        co_return;
    }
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
    ApiResponse liste = co_await std::move(listeIstegi);
    const ApiResponse sayac = co_await std::move(sayacIstegi);

    if (liste.success && liste.payload().is_array()) {
        // The reply's rows move to the worker with it; only the pointer is shared.
        auto kutu = std::make_shared<ApiResponse>(std::move(liste));
        co_await birlestir(rol, id, std::shared_ptr<const Json>(kutu, &kutu->payload()));
        workerdaBirak(std::move(kutu));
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
    co_await birlestir(m_rol, m_id, nullptr);
    co_await yenile();
}

void BildirimController::onClose()
{
    m_pollTimer.stop();
}
