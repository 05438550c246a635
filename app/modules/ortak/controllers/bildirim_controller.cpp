/*
 * Keeps one user's notifications and unread counters in step between the screen, a stored list and
 * the service. Changes to the stored list go through depola(), which queues them and does the list
 * work on a worker. The screen is then either rebuilt from the stored list or, for a single row,
 * changed directly. init() has to name a user first, because the refreshes return at once without
 * one. Code that waits for a reply keeps the role and id it asked for and compares them before it
 * touches the counters.
 */
#include "bildirim_controller.h"

#include "core/di.h"
#include "core/guarded.h"
#include "models/model_json.h"
#include "services/api_services/bildirim_api_service.h"
#include "services/cache_json.h"
#include "services/fcm_servisi.h"
#include "services/nv_cache.h"

#include <QCoroFuture>
#include <QPromise>
#include <QScopeGuard>
#include <QtConcurrentRun>

#include <algorithm>

using namespace std::chrono_literals;

namespace {
const QString kKind = QStringLiteral("bildirim");
std::chrono::milliseconds g_pollInterval = 30s;

qint64 sayi(const Json &value)
{
    // Anything that does not read as a decimal integer counts as 0, so a malformed counter does
    // not stop the update.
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
    // Connected once for the controller's life; no tick comes until pollBaslat() starts the timer.
    connect(&m_pollTimer, &QTimer::timeout, this, [this] { Guarded::start(sayaclariYenile()); });
}

std::shared_ptr<BildirimController> BildirimController::bul()
{
    return Di::instance().findOrPut<BildirimController>(
        [] { return makeController<BildirimController>(); });
}

void BildirimController::setPollIntervalForTests(std::chrono::milliseconds interval)
{
    // The value is read in pollBaslat(), so a timer already running keeps its interval until
    // init() sets another user.
    g_pollInterval = interval;
}

void BildirimController::init(qint64 id, const QString &rol)
{
    if (rol == m_rol && id == m_id)
        return;
    m_rol = rol;
    m_id = id;
    // Cleared before any request starts, so the previous user's rows and counts do not stay on
    // screen while the new ones load.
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
    // Converted once outside the loop, so that the filter compares the stored strings without
    // building a QString for each row.
    const std::string seciliStd = secili.toStdString();
    Gorunum g;
    // Counting comes before the filter, so the counts ignore the selected category. With unread
    // rows in "a", "a" and "b" and "b" selected, okunmamis is 3, sayilar holds a 2 and b 1, and
    // one row is shown.
    for (const Json &e : liste) {
        if (!Bildirim::okunduMu(e)) {
            ++g.okunmamis;
            const QString kod = json::stringAt(e, "kategori", QStringLiteral("sistem"));
            // The linear search over a list keeps the categories in the order they are first met.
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

QFuture<void> BildirimController::depolaBaslat(Degisiklik degisiklik, bool goster)
{
    // depola() runs at once up to its first co_await, and by then it has put its own future in
    // m_sonDepolama. The value returned below is therefore the future of this change and not of
    // the one before.
    Guarded::start(Guarded::discardResult(depola(m_rol, m_id, std::move(degisiklik), goster)));
    return m_sonDepolama;
}

QCoro::Task<qsizetype> BildirimController::depola(QString rol, qint64 id, Degisiklik degisiklik, bool goster)
{
    auto self = sharedAs<BildirimController>();
    // In line behind the change asked before; the next one waits for this.
    auto sira = std::make_shared<QPromise<void>>();
    sira->start();
    // Takes the tail of the queue to wait on and leaves its own future there in one step. With
    // changes A, B and C, B waits for A and C for B. A co_await placed before this line would let
    // the order asked be lost.
    const QFuture<void> onceki = std::exchange(m_sonDepolama, sira->future());
    const quint64 benim = ++m_depolamaSirasi;
    // Finishes the promise on every way out, exceptions included; otherwise the next change in the
    // queue would wait for ever.
    const auto siraBitti = qScopeGuard([sira] { sira->finish(); });
    if (onceki.isValid() && !onceki.isFinished())
        co_await onceki;

    struct Sonuc
    {
        NvCache::Merge birlesim;
        qsizetype degisen = 0;
        Gorunum gorunum;
    };
    // Read again if the stored list or the category changed meanwhile.
    for (;;) {
        const QString metin = NvCache::listText(kKind, rol, id);
        const QString secili = seciliKategori();
        // A rebuild held back by an earlier change is taken over here even if this change asked
        // for none. The user is compared after the wait, since init() may have set another one
        // meanwhile.
        const bool gosterilir = (goster || m_gorunumBekliyor) && rol == m_rol && id == m_id;
        // The result is filled in place, not returned: a future frees the
        // result it holds on the thread that waited for it.
        auto s = std::make_shared<Sonuc>();
        // The worker gets copies and touches no member. The change is copied rather than moved
        // because another round of the loop needs it again.
        QFuture<void> is = QtConcurrent::run([s, metin, secili, gosterilir, degisiklik] {
            QList<Json> liste = NvCache::listFromText(metin);
            s->degisen = degisiklik ? degisiklik(liste) : 0;
            // Zero changed rows means nothing to store, so the list is kept only for the view.
            if (s->degisen > 0)
                s->birlesim = NvCache::ofList(std::move(liste));
            else
                s->birlesim.list = std::move(liste);
            if (gosterilir)
                s->gorunum = gorunum(s->birlesim.list, secili);
        });
        co_await is;
        // The same text is mostly the same string: compared only when not.
        const QString simdiki = NvCache::listText(kKind, rol, id);
        // Worked out after the wait, because another change may have joined the queue while the
        // worker ran.
        const bool sonuncu = benim == m_depolamaSirasi;
        // Starting over applies the change to the newer text, so a write made meanwhile is not
        // overwritten. A new category matters only to the last change in the queue, as an earlier
        // one does not update the screen.
        if ((!simdiki.isSharedWith(metin) && simdiki != metin) || (sonuncu && seciliKategori() != secili)) {
            workerdaBirak(std::move(s));
            continue;
        }
        // There is no co_await between the comparison above and this write, so no other coroutine
        // of this thread can store something in between.
        if (s->degisen > 0)
            NvCache::putMerge(kKind, rol, id, s->birlesim);
        // If A asks to be shown while B is already waiting, A only sets the flag, and B then shows
        // a list that holds both changes.
        if (gosterilir) {
            // A later change would be undone on screen until it is stored.
            m_gorunumBekliyor = !sonuncu;
            // Another user's list is stored, not shown.
            if (sonuncu && rol == m_rol && id == m_id && !s->birlesim.list.isEmpty())
                gorunumuUygula(std::move(s->gorunum));
        }
        const qsizetype degisen = s->degisen;
        workerdaBirak(std::move(s));
        // The change may own the rows of a whole reply, as the one from birlestir() does, so it is
        // released on a worker too.
        workerdaBirak(std::make_shared<Degisiklik>(std::move(degisiklik)));
        co_return degisen;
    }
}

QCoro::Task<> BildirimController::birlestir(QString rol, qint64 id, std::shared_ptr<const Json> kayitlar)
{
    auto self = sharedAs<BildirimController>();
    Degisiklik birlesim;
    // Without rows the change stays empty, and depola() then only reads the stored list and shows
    // it.
    if (kayitlar) {
        birlesim = [kayitlar](QList<Json> &liste) {
            QList<Json> degisen;
            for (const Json &e : *kayitlar) {
                if (e.is_object())
                    degisen.append(e);
            }
            if (!degisen.isEmpty())
                liste = NvCache::merged(kKind, std::move(liste), degisen);
            // The count is of the objects in the reply; zero tells depola() to store nothing.
            return degisen.size();
        };
    }
    // The lambda holds its own reference, so the rows outlive this one.
    workerdaBirak(std::move(kayitlar));
    const qsizetype yeni = co_await depola(rol, id, std::move(birlesim), true);
    if (yeni > 0)
        m_log.debug(QStringLiteral("Bildirim delta yüklendi"), Json{{"yeni", yeni}});
}

void BildirimController::satiriDegistir(qsizetype satir, bool sil)
{
    // Set only around the update, so that the views notified by it can tell a one-row change; if
    // it stayed set, the next full replacement would look like one too. `satir` must be a valid
    // index of the shown list.
    m_satirDegisimi = SatirDegisimi{satir, sil};
    bildirimler.update([&](QList<Bildirim> &l) {
        if (sil)
            l.removeAt(satir);
        else
            l[satir] = l[satir].okunmus();
    });
    m_satirDegisimi.reset();
}

void BildirimController::sayaclariUygula(const Json &cevap, bool okunmamisDahil)
{
    // The poll passes false, because sayaclariYenile() still has to compare the shown count with
    // the new one.
    if (okunmamisDahil)
        okunmamis = sayi(json::member(cevap, "okunmamis"));
    mesajOkunmamis = sayi(json::member(cevap, "mesaj_okunmamis"));
    KategoriSayilari sayilar;
    const Json &k = json::member(cevap, "kategoriler");
    // The counts are replaced as a whole: a category the reply leaves out disappears, and a reply
    // without the object clears them.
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
    // Copied because init() may set another user during the waits below.
    const QString rol = m_rol;
    const qint64 id = m_id;
    const QString since = NvCache::lastUpdatedAt(kKind, rol, id).value_or(QString());

    // Both requests are started before either is awaited, so they overlap.
    auto listeIstegi = BildirimApiService::liste(rol, id, since);
    auto sayacIstegi = BildirimApiService::sayac(rol, id);
    ApiResponse liste = co_await std::move(listeIstegi);
    const ApiResponse sayac = co_await std::move(sayacIstegi);

    if (liste.success && liste.payload().is_array()) {
        // The reply's rows move to the worker with it; only the pointer is shared.
        auto kutu = std::make_shared<ApiResponse>(std::move(liste));
        // This pointer leads to the payload but owns the whole reply, which keeps the rows valid
        // on the worker. The counters are applied after this wait, so the service's numbers
        // replace those worked out from the stored list.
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
    // With 2 shown and 5 on the service there are rows not loaded yet, so the list is refreshed.
    // With 5 shown and 3 on the service only the number is lowered.
    const qint64 sunucu = sayi(json::member(*r.data, "okunmamis"));
    if (okunmamis() < sunucu)
        co_await yenile();
    else
        okunmamis = sunucu;
}

void BildirimController::pollBaslat()
{
    // Stopped first, so that an empty role or an id of 0 leaves polling off.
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
    QFuture<void> depolandi;
    if (kullaniciVar()) {
        // Taken once, so a change that depola() runs again writes the same time.
        const QString simdi = CacheJson::nowIsoText();
        // No rebuild is asked for, because the shown row is changed directly below.
        depolandi = depolaBaslat(
            [bildirimId, simdi](QList<Json> &l) { return qsizetype(NvCache::markReadIn(l, bildirimId, simdi)); },
            false);
    }
    const QList<Bildirim> &liste = bildirimler();
    for (qsizetype i = 0; i < liste.size(); ++i) {
        // A row already read is passed over, so a second tap does not lower the counters twice.
        if (liste[i].id != bildirimId || liste[i].okundu)
            continue;
        // Copied before the row is replaced, since the category counter below needs it.
        const QString kod = liste[i].kategori;
        satiriDegistir(i, false);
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
    // The task ends only after the change is stored, so whoever awaits it finds the row updated
    // there.
    if (depolandi.isValid() && !depolandi.isFinished())
        co_await depolandi;
}

QCoro::Task<> BildirimController::hepsiniOku()
{
    if (!kullaniciVar())
        co_return;
    auto self = sharedAs<BildirimController>();
    // Captured once, so the stored list and the request cover the same category even if the
    // selection changes.
    const QString kategori = seciliKategori();
    const QString simdi = CacheJson::nowIsoText();
    const QFuture<void> depolandi = depolaBaslat(
        [kategori, simdi](QList<Json> &l) {
            const bool degisti = kategori.isEmpty()
                                     ? NvCache::markAllReadIn(l, simdi)
                                     : NvCache::markAllReadIn(l, simdi, Json(kategori.toStdString()),
                                                              QStringLiteral("kategori"));
            // The flag becomes 0 or 1, which is enough because depola() only tests for more than
            // zero.
            return qsizetype(degisti);
        },
        true);
    const ApiResponse r = co_await BildirimApiService::hepsiniOku(m_rol, m_id, kategori);
    if (r.success)
        m_log.info(QStringLiteral("Tüm bildirimler okundu"),
                   Json{{"kategori", kategori.isEmpty() ? "(hepsi)" : kategori.toStdString()}});
    else
        m_log.warn(QStringLiteral("Toplu okundu işaretleme başarısız"),
                   Json{{"mesaj", r.message.toStdString()}});
    // The counters are weighed against the list read from the store.
    if (!depolandi.isFinished())
        co_await depolandi;
    co_await sayaclariYenile();
}

QCoro::Task<> BildirimController::sil(qint64 bildirimId)
{
    auto self = sharedAs<BildirimController>();
    // Going backwards keeps the indexes still to be visited valid after a removal, and it also
    // takes out duplicates of the id.
    for (qsizetype i = bildirimler->size() - 1; i >= 0; --i) {
        if (bildirimler->at(i).id == bildirimId)
            satiriDegistir(i, true);
    }
    QFuture<void> depolandi;
    if (kullaniciVar())
        depolandi = depolaBaslat(
            [bildirimId](QList<Json> &l) { return qsizetype(NvCache::removeFrom(kKind, l, bildirimId)); }, false);
    const ApiResponse r = co_await BildirimApiService::sil(bildirimId);
    if (!r.success)
        m_log.warn(QStringLiteral("Bildirim silme başarısız"),
                   Json{{"id", bildirimId}, {"mesaj", r.message.toStdString()}});
    if (depolandi.isValid() && !depolandi.isFinished())
        co_await depolandi;
    // The counters were not touched above; this refresh corrects them once the stored list has
    // been dealt with. It is started without being awaited, so the caller does not wait for it.
    Guarded::start(sayaclariYenile());
}

QCoro::Task<> BildirimController::kategoriSec(QString kod)
{
    auto self = sharedAs<BildirimController>();
    seciliKategori = kod;
    // The empty change only reads, so the stored rows of the category appear before the refresh
    // asks the service.
    co_await depola(m_rol, m_id, {}, true);
    co_await yenile();
}

void BildirimController::onClose()
{
    m_pollTimer.stop();
}
