#include "kurum_liste_controller.h"

#include "kurum_liste_yaniti.h"

#include "core/json.h"
#include "modules/kurum/models/ofis/kod_tablosu.h"
#include "modules/kurum/models/ofis/ofis_satirlar.h"
#include "services/cache_json.h"
#include "services/cache_service.h"

#include <QCoroFuture>
#include <QFuture>
#include <QThreadPool>
#include <QtConcurrentRun>

#include <memory>
#include <utility>

// The controller's cached reads: the stored copy shown at once, the delta
// step merged into it, and a long whole list stored off the UI thread.

namespace {

// From this many rows a cached whole list is copied and encoded on a worker.
constexpr size_t kIscideSatir = 2000;
// From this length a stored list's text is decoded on a worker.
constexpr qsizetype kIscideMetin = 256 * 1024;

// A long whole list made ready on a worker: its rows to store and show,
// and whether they are the rows shown already.
struct OnbellekHazirligi
{
    CacheService::MergedList liste;
    bool ayni = false;
};

// The changed rows of a delta reply merged into the stored copy `kayit` on
// a worker. With a deletion flag, flagged rows leave the copy and inactive
// ones stay in it.
QFuture<CacheService::MergedList> degisenleriBirlestir(std::optional<QString> kayit,
                                                       std::shared_ptr<ApiResponse> yanit,
                                                       std::function<void(Json &)> satir,
                                                       std::string silindi)
{
    return QtConcurrent::run([kayit = std::move(kayit), yanit = std::move(yanit), satir = std::move(satir),
                              silindi = std::move(silindi)] {
        KurumOfisController::Rows kalan = KurumListe::nesneler(yanit->payload(), satir);
        QSet<qint64> silinen;
        if (!silindi.empty())
            kalan.removeIf([&](const Json &s) {
                if (!Bayrak::etkin(s, silindi))
                    return false;
                silinen.insert(Ofis::satirId(s));
                return true;
            });
        CacheService::MergedList m = CacheService::mergeItems(kayit, kalan, silindi.empty());
        if (!silinen.isEmpty()) {
            m.rows.removeIf([&](const Json &s) { return silinen.contains(Ofis::satirId(s)); });
            m.text = CacheJson::arrayText(m.rows);
        }
        return m;
    });
}

// A reply's whole list moved out of it, its rows fixed, encoded for the
// cache and compared with those shown (`onceki`), on a worker.
QFuture<void> butunListeyiHazirla(std::shared_ptr<ApiResponse> yanit,
                                  std::shared_ptr<OnbellekHazirligi> hazir,
                                  std::function<void(Json &)> satir,
                                  KurumOfisController::Rows onceki)
{
    return QtConcurrent::run([yanit = std::move(yanit), hazir = std::move(hazir), satir = std::move(satir),
                              onceki = std::move(onceki)] {
        Json dizi = std::move((*yanit->data)["data"]);
        yanit->data->erase("data");
        KurumOfisController::Rows satirlar;
        satirlar.reserve(qsizetype(dizi.size()));
        for (Json &e : dizi) {
            if (e.is_object()) {
                satirlar.append(std::move(e));
                if (satir)
                    satir(satirlar.back());
            }
        }
        hazir->liste = CacheService::wholeList(std::move(satirlar));
        hazir->ayni = hazir->liste.rows == onceki;
    });
}

// A whole read of a plain list long enough to be stored on a worker.
bool iscideSaklanir(const Ofis::Okuma &o, const ApiResponse &r)
{
    return o.kaynak == Ofis::Kaynak::data && o.ekHedefler.isEmpty() && o.tamSayilar.isEmpty()
           && o.reelSayilar.isEmpty() && r.payload().is_array() && r.payload().size() >= kIscideSatir;
}

// After a successful read: the next marker kept and the fetch noted. A whole
// read without a marker leaves none, so the next load reads whole again; a
// read without a marker member keeps its rows' own.
void isaretiSakla(const Ofis::Okuma &o, const ApiResponse &r, bool delta, qint64 id, const QString &ad)
{
    const QString yeni = json::toString(r.member(o.isaretAnahtari));
    if (!o.isaretAnahtari.empty() && (!delta || !yeni.isEmpty()))
        CacheService::setLocalMaxUpdated(id, ad, yeni);
    CacheService::markFetch(id, ad);
}

} // namespace

bool KurumListeController::ilkTaze(const Okuma &o, const Ofis::Baglam &b) const
{
    const QString ad = o.onbellekAdi ? o.onbellekAdi(b) : o.onbellek;
    return !ad.isEmpty() && CacheService::isFresh(b.kurumId, ad, o.tazelik.count());
}

QCoro::Task<> KurumListeController::kayitliGoster(Okuma o, Ofis::Baglam b)
{
    const QString ad = o.onbellekAdi ? o.onbellekAdi(b) : o.onbellek;
    if (ad.isEmpty() || o.liste.isEmpty() || o.kaynak == Kaynak::butun || o.parametreli)
        co_return;
    const Nesil nesil = simdikiNesil();
    Rows kayitli = co_await kayitliSatirlar(o.liste, b.kurumId, ad);
    if (ayniKurum(nesil) && !isClosed() && !kayitli.isEmpty())
        liste(o.liste).set(std::move(kayitli));
}

QCoro::Task<KurumOfisController::Rows> KurumListeController::kayitliSatirlar(QString ad, qint64 kurumId, QString onbellek)
{
    const std::optional<QString> metin = CacheService::listText(kurumId, onbellek);
    if (!metin || metin->size() < kIscideMetin)
        co_return CacheService::getList(kurumId, onbellek);
    auto okunan = std::make_shared<std::optional<Rows>>();
    const Rows onceki = liste(ad)();
    QFuture<void> okuma = QtConcurrent::run([metin = *metin, onceki, okunan] {
        Rows r = CacheService::listOf(metin);
        if (r != onceki)
            *okunan = std::move(r);
    });
    co_await okuma;
    co_return *okunan ? std::move(**okunan) : onceki;
}

QCoro::Task<std::optional<QString>> KurumListeController::onbellektenOku(
    Okuma o, QString ad, std::function<bool()> gecerli, bool zorla, Ofis::Baglam b)
{
    const qint64 id = b.kurumId;
    const Rows kayitli = co_await kayitliSatirlar(o.liste, id, ad);
    if (!gecerli())
        co_return std::nullopt;
    if (!kayitli.isEmpty())
        liste(o.liste).set(kayitli);
    if (!zorla && !kayitli.isEmpty() && CacheService::isFresh(id, ad, o.tazelik.count()))
        co_return QString();
    const QString isaret = CacheService::getLocalMaxUpdated(id, ad).value_or(QString());
    const bool delta = o.degisenler && !kayitli.isEmpty() && !isaret.isEmpty();
    QCoro::Task<ApiResponse> istek = Ofis::sinirli(delta ? o.degisenler(b, isaret) : o.istek(b), o);
    ApiResponse r = co_await std::move(istek);
    if (!gecerli()) {
        KurumListe::iscideBirak(r);
        co_return std::nullopt;
    }
    QString h;
    if (!r.success) {
        h = KurumListe::basarisiz(r);
    } else if (delta && (o.deltaAnahtari.empty() || r.member(o.deltaAnahtari) == Json(true))) {
        // The changed rows go into the stored copy; no rows: nothing changed.
        // The copy is read, merged and written out on a worker, and only the
        // newest ask of this read stores and shows the result.
        const Json &degisen = r.payload();
        if (degisen.is_array()) {
            auto yanit = std::make_shared<ApiResponse>(std::move(r));
            QFuture<CacheService::MergedList> birlesim =
                degisenleriBirlestir(CacheService::listText(id, ad), yanit, o.satir, o.silindiAnahtari);
            const CacheService::MergedList birlesen = co_await birlesim;
            if (!gecerli()) {
                KurumListe::iscideBirak(*yanit);
                co_return std::nullopt;
            }
            CacheService::writeMerged(id, ad, birlesen);
            liste(o.liste).set(birlesen.rows);
            r = std::move(*yanit);
        } else if (!degisen.is_null()) {
            h = KurumListeController::kBeklenmeyen;
        }
    } else if (iscideSaklanir(o, r)) {
        // A long whole list (a year of time records) is copied out of the
        // reply and encoded for the cache on a worker; the UI thread only
        // shows and stores the result, and only the newest ask applies.
        // The rows are moved out of the reply there, compared with those
        // shown, and what is let go (the reply, the rows replaced) is freed
        // there too: a year of rows takes longer than a frame to free.
        auto yanit = std::make_shared<ApiResponse>(std::move(r));
        auto hazir = std::make_shared<OnbellekHazirligi>();
        QFuture<void> hazirlik = butunListeyiHazirla(yanit, hazir, o.satir, liste(o.liste)());
        co_await hazirlik;
        if (!gecerli())
            co_return std::nullopt;
        r = std::move(*yanit);
        CacheService::writeMerged(id, ad, hazir->liste);
        Rows birakilan = std::move(hazir->liste.rows);
        if (!hazir->ayni)
            liste(o.liste).update([&birakilan](Rows &v) { std::swap(v, birakilan); });
        QThreadPool::globalInstance()->start([eski = std::move(birakilan)]() mutable { eski = Rows(); });
    } else if (h = uygula(o, r); h.isEmpty()) {
        CacheService::setList(id, ad, liste(o.liste)());
    }
    hatalariKoy(o, h);
    if (h.isEmpty()) {
        isaretiSakla(o, r, delta, id, ad);
        if (o.yanitta)
            o.yanitta(r);
    }
    KurumListe::iscideBirak(r);
    co_return h;
}
