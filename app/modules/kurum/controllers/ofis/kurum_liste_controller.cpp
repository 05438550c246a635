#include "kurum_liste_controller.h"

#include "ofis_bildirim.h"

#include "core/clock.h"
#include "core/guarded.h"
#include "core/turkish_format.h"
#include "core/user_notifier.h"
#include "modules/kurum/models/ofis/kod_tablosu.h"
#include "modules/kurum/models/ofis/ofis_satirlar.h"
#include "services/cache_json.h"
#include "services/cache_service.h"

#include <algorithm>
#include <QCoroFuture>
#include <QFuture>
#include <QThreadPool>
#include <QtConcurrentRun>

#include <cmath>
#include <utility>
#include <vector>

namespace {

KurumOfisController::Rows nesneler(const Json &dizi, const std::function<void(Json &)> &duzelt = {})
{
    KurumOfisController::Rows out;
    out.reserve(qsizetype(dizi.size()));
    for (const Json &e : dizi) {
        if (e.is_object()) {
            out.append(e);
            if (duzelt)
                duzelt(out.back());
        }
    }
    return out;
}

// From this many rows a cached whole list is copied and encoded on a worker.
constexpr size_t kIscideSatir = 2000;
// From this length a stored list's text is decoded on a worker.
constexpr qsizetype kIscideMetin = 256 * 1024;

// A reply of thousands of rows takes milliseconds to let go: once applied,
// it is freed on a worker.
constexpr size_t kIscideBirakilan = 1000;

void iscideBirak(ApiResponse &r)
{
    if (!r.data || !r.data->is_object())
        return;
    size_t n = 0;
    for (const Json &v : *r.data)
        n += v.is_structured() ? v.size() : 0;
    if (n < kIscideBirakilan)
        return;
    auto veri = std::make_shared<Json>(std::move(*r.data));
    r.data.reset();
    (void)QtConcurrent::run([veri = std::move(veri)]() mutable { veri.reset(); });
}

QString basarisiz(const ApiResponse &r)
{
    return r.message.isEmpty() ? QStringLiteral("Veriler yüklenemedi.") : r.message;
}

double sonlu(double v)
{
    return std::isfinite(v) ? v : 0.0;
}

// A row action's key: its id, or the row itself when it has none.
QString satirAnahtari(const Json &satir)
{
    const qint64 id = Ofis::satirId(satir);
    return id > 0 ? QString::number(id) : json::dumpString(satir);
}

// The lists and maps a read fills: its own and the others of the same reply.
QStringList hedefAdlari(const Ofis::Okuma &o)
{
    QStringList out;
    if (!o.liste.isEmpty())
        out.append(o.liste);
    for (const Ofis::Hedef &h : o.ekHedefler) {
        if (!h.ad.isEmpty())
            out.append(h.ad);
    }
    return out;
}

// What a further target reads in the reply; null when the reply lacks it.
const Json &hedefDegeri(const Ofis::Hedef &h, const ApiResponse &r)
{
    if (!h.uye.empty())
        return r.member(h.uye);
    if (!h.harita)
        return r.payload();
    static const Json kYok;
    return r.data ? *r.data : kYok;
}

QCoro::Task<> sonucsuz(QCoro::Task<bool> is)
{
    co_await std::move(is);
}

// The record page's own controller: its reads and filters from the declaration.
class SayfaController : public KurumListeController
{
public:
    explicit SayfaController(const Ofis::Sayfa &s)
    {
        okumalar(Ofis::sayfaOkumalari(s), s.sira);
        filtreler(s.filtreler);
        bildirimStili(s.bildirimUstte ? Ofis::Bildirim::notrUst : Ofis::Bildirim::notrAlt);
    }

protected:
    // The page starts its first load after its first frame.
    void onInit() override {}
};
} // namespace

std::shared_ptr<KurumListeController> KurumListeController::sayfaIcin(const Ofis::Sayfa &sayfa)
{
    auto c = makeController<SayfaController>(sayfa);
    c->init();
    return c;
}

Rx<KurumOfisController::Rows> &KurumListeController::liste(const QString &ad)
{
    auto &slot = m_listeler[ad];
    if (!slot)
        slot = std::make_unique<Rx<Rows>>();
    return *slot;
}

Rx<qint64> &KurumListeController::tam(const QString &ad)
{
    auto &slot = m_tamlar[ad];
    if (!slot)
        slot = std::make_unique<Rx<qint64>>(0);
    return *slot;
}

Rx<double> &KurumListeController::reel(const QString &ad)
{
    auto &slot = m_reeller[ad];
    if (!slot)
        slot = std::make_unique<Rx<double>>(0.0);
    return *slot;
}

Rx<Json> &KurumListeController::harita(const QString &ad)
{
    auto &slot = m_haritalar[ad];
    if (!slot)
        slot = std::make_unique<Rx<Json>>(Json::object());
    return *slot;
}

const Json &KurumListeController::haritaDegeri(const QString &ad) const
{
    static const Json kBos = Json::object();
    const auto it = m_haritalar.find(ad);
    return it == m_haritalar.end() || !it->second ? kBos : it->second->get();
}

void KurumListeController::okumalar(QList<Okuma> okumalar, Sira sira)
{
    m_okumalar = std::move(okumalar);
    m_okumaNesilleri.assign(size_t(m_okumalar.size()), 0);
    m_sira = sira;
    for (const Okuma &o : m_okumalar) {
        if (!o.liste.isEmpty())
            o.kaynak == Kaynak::butun ? (void)harita(o.liste) : (void)liste(o.liste);
        for (const Ofis::Hedef &h : o.ekHedefler)
            h.harita ? (void)harita(h.ad) : (void)liste(h.ad);
        for (const Deger &d : o.tamSayilar)
            tam(d.ad);
        for (const Deger &d : o.reelSayilar)
            reel(d.ad);
    }
}

void KurumListeController::filtreler(const QList<Ofis::Filtre> &filtreler)
{
    for (const Ofis::Filtre &f : filtreler) {
        m_ilkSecimler.insert(f.ad, f.degerler.isEmpty() ? Ofis::kTumu : f.degerler.front().kod);
        if (!f.degerListesi.isEmpty())
            m_degerListeleri.append(f.degerListesi);
    }
    m_secimler = m_ilkSecimler;
}

Ofis::Baglam KurumListeController::baglam() const
{
    Ofis::Baglam b;
    b.kurumId = kurumId();
    b.secimler = m_secimler;
    b.gun = m_gun.isValid() ? m_gun : Clock::now().date();
    return b;
}

void KurumListeController::sec(const QString &filtre, const QString &deger)
{
    if (secim(filtre) == deger) {
        Guarded::start(yukle(true));
        return;
    }
    m_secimler.insert(filtre, deger);
    baglamSecildi(filtre);
}

void KurumListeController::gunGit(int gun)
{
    m_gun = gun == 0 ? Clock::now().date() : baglam().gun.addDays(gun);
    baglamSecildi(kGunBagi);
}

void KurumListeController::gunSec(QDate gun)
{
    if (gun == baglam().gun) {
        Guarded::start(yukle(true));
        return;
    }
    m_gun = gun;
    baglamSecildi(kGunBagi);
}

QList<int> KurumListeController::baglamOkumalari(const QString &bag) const
{
    QList<int> out;
    for (int i = 0; i < m_okumalar.size(); ++i) {
        const QStringList &bagli = m_okumalar[i].bagli;
        if (bagli.isEmpty() || bagli.contains(bag))
            out.append(i);
    }
    return out;
}

void KurumListeController::baglamSecildi(const QString &bag)
{
    const QList<int> okumalar = baglamOkumalari(bag);
    QStringList listeler;
    QList<int> sorulacak;
    for (int i : okumalar) {
        listeler.append(hedefAdlari(m_okumalar[i]));
        if (!m_okumalar[i].parametreli)
            sorulacak.append(i);
    }
    if (okumalar.size() == m_okumalar.size()) {
        baglamDegisti();
    } else if (!listeler.isEmpty()) {
        baglamDegisti(listeler);
    } else {
        ++m_baglamNesli;
        m_yuklendi = false;
        hata = QString();
    }
    Q_EMIT secimDegisti();
    Guarded::start(okut(true, sorulacak));
}

void KurumListeController::bugun()
{
    gunGit(0);
}

void KurumListeController::sifirla()
{
    m_yuklendi = false;
    hata = QString();
    okumaHatalari = QHash<QString, QString>();
    seciliSekme = 0;
    m_secimler = m_ilkSecimler;
    m_gun = QDate();
    m_gidenler.clear();
    ++m_baglamNesli;
    for (size_t i = 0; i < m_okumaNesilleri.size(); ++i)
        ++m_okumaNesilleri[i];
    m_parametreler.clear();
    const QSet<QString> istenenler = std::exchange(m_istenenler, {});
    for (const QString &ad : istenenler)
        Q_EMIT istekDurumu(ad);
    for (auto &[ad, l] : m_listeler)
        l->set({});
    for (auto &[ad, t] : m_tamlar)
        t->set(0);
    for (auto &[ad, r] : m_reeller)
        r->set(0.0);
    for (auto &[ad, h] : m_haritalar)
        h->set(Json::object());
    Q_EMIT secimDegisti();
}

void KurumListeController::baglamDegisti(const QStringList &listeler)
{
    ++m_baglamNesli;
    m_yuklendi = false;
    hata = QString();
    for (int i = 0; i < m_okumalar.size(); ++i) {
        const Okuma &o = m_okumalar[i];
        const QStringList adlar = hedefAdlari(o);
        if (!listeler.isEmpty()
            && std::none_of(adlar.begin(), adlar.end(), [&](const QString &ad) { return listeler.contains(ad); }))
            continue;
        yeniNesil(i);
        if (o.parametreli) {
            for (const QString &ad : adlar)
                bosalt(ad);
            m_parametreler.remove(o.liste);
        }
    }
    QHash<QString, QString> hatalar = okumaHatalari();
    for (auto &[ad, l] : m_listeler) {
        // A filter's chips keep their place while the new context loads.
        if (m_degerListeleri.contains(ad))
            continue;
        if (listeler.isEmpty() || listeler.contains(ad)) {
            l->set({});
            hatalar.remove(ad);
        }
    }
    okumaHatalari = hatalar;
}

quint64 KurumListeController::yeniNesil(int i)
{
    const quint64 n = ++m_okumaNesilleri[size_t(i)];
    const Okuma &o = m_okumalar[i];
    if (o.parametreli && m_istenenler.remove(o.liste))
        Q_EMIT istekDurumu(o.liste);
    return n;
}

void KurumListeController::bosalt(const QString &ad)
{
    if (m_haritalar.count(ad))
        harita(ad).set(Json::object());
    if (m_listeler.count(ad))
        liste(ad).set({});
}

Json KurumListeController::okunan(const QString &ad)
{
    if (m_haritalar.count(ad))
        return harita(ad)();
    Json out = Json::array();
    for (const Json &satir : liste(ad)())
        out.push_back(satir);
    return out;
}

QCoro::Task<bool> KurumListeController::iste(QString ad, Json parametre)
{
    int i = 0;
    while (i < m_okumalar.size() && !(m_okumalar[i].parametreli && m_okumalar[i].liste == ad))
        ++i;
    if (i == m_okumalar.size() || kurumId() <= 0)
        co_return false;
    auto self = shared_from_this();
    const Nesil nesil = simdikiNesil();
    const auto onceki = m_parametreler.constFind(ad);
    if (onceki == m_parametreler.cend() || *onceki != parametre) {
        for (const QString &hedef : hedefAdlari(m_okumalar[i]))
            bosalt(hedef);
        m_parametreler.insert(ad, parametre);
    }
    hatalariKoy(m_okumalar[i], QString());
    const quint64 n = yeniNesil(i);
    m_istenenler.insert(ad);
    Q_EMIT istekDurumu(ad);
    const std::optional<QString> h = co_await oku(i, n, nesil, true, baglam(), std::move(parametre));
    if (!h)
        co_return false; // a newer ask, a reset or another institution owns the list now
    m_istenenler.remove(ad);
    Q_EMIT istekDurumu(ad);
    co_return h->isEmpty();
}

void KurumListeController::yazimdanSonra()
{
    Guarded::start(yukle(true));
}

QCoro::Task<> KurumListeController::yukle(bool zorla)
{
    QList<int> hepsi;
    for (int i = 0; i < m_okumalar.size(); ++i) {
        if (!m_okumalar[i].parametreli)
            hepsi.append(i);
    }
    return okut(zorla, std::move(hepsi));
}

QCoro::Task<> KurumListeController::yenile(QStringList listeler)
{
    QList<int> hangileri;
    for (int i = 0; i < m_okumalar.size(); ++i) {
        if (!m_okumalar[i].parametreli && listeler.contains(m_okumalar[i].liste))
            hangileri.append(i);
    }
    return okut(true, std::move(hangileri));
}

QCoro::Task<> KurumListeController::okut(bool zorla, QList<int> hangileri)
{
    if (kurumId() <= 0)
        co_return;
    auto self = shared_from_this();
    const Nesil nesil = simdikiNesil();
    const quint64 baglamNesli = m_baglamNesli;
    const Ofis::Baglam b = baglam();
    if (!hangileri.isEmpty() && m_okumalar[hangileri.front()].tazelikHepsine) {
        if (!zorla && ilkTaze(m_okumalar[hangileri.front()], b)) {
            for (int i : hangileri) {
                co_await kayitliGoster(m_okumalar[i], b);
                if (!ayniKurum(nesil) || isClosed())
                    co_return;
            }
            sonuc({}, hangileri.size());
            co_return;
        }
        zorla = true;
    }
    Mesgul busy = mesgul();
    std::vector<quint64> nesiller;
    nesiller.reserve(size_t(hangileri.size()));
    for (int i : hangileri)
        nesiller.push_back(yeniNesil(i));
    QStringList hatalar;
    bool hepsiGecti = true;
    const auto topla = [&hatalar, &hepsiGecti](const std::optional<QString> &h) {
        if (!h)
            hepsiGecti = false;
        else if (!h->isEmpty())
            hatalar.append(*h);
    };
    if (m_sira == Sira::sirayla) {
        for (qsizetype k = 0; k < hangileri.size(); ++k) {
            const std::optional<QString> h = co_await oku(hangileri[k], nesiller[size_t(k)], nesil, zorla, b, Json());
            if (!ayniKurum(nesil) || isClosed())
                co_return;
            topla(h);
        }
    } else {
        std::vector<QCoro::Task<std::optional<QString>>> isler;
        isler.reserve(nesiller.size());
        for (qsizetype k = 0; k < hangileri.size(); ++k)
            isler.push_back(oku(hangileri[k], nesiller[size_t(k)], nesil, zorla, b, Json()));
        for (QCoro::Task<std::optional<QString>> &is : isler)
            topla(co_await std::move(is));
        if (!ayniKurum(nesil) || isClosed())
            co_return;
    }
    if (hepsiGecti && baglamNesli == m_baglamNesli)
        sonuc(hatalar, hangileri.size());
}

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

void KurumListeController::sonuc(const QStringList &hatalar, qsizetype okumaSayisi)
{
    if (m_yuklendi) {
        // A reload: the rows stay, and a failure is said.
        if (!hatalar.isEmpty())
            OfisBildirim::goster(m_bildirim, OfisBildirim::Tur::hata, hatalar.first());
        return;
    }
    if (hatalar.size() < okumaSayisi) {
        m_yuklendi = true;
        hata = QString();
    } else if (!hatalar.isEmpty()) {
        hata = hatalar.first();
    }
}

void KurumListeController::hatalariKoy(const Okuma &o, const QString &metin)
{
    for (const QString &ad : hedefAdlari(o))
        hataKoy(ad, metin);
}

void KurumListeController::hataKoy(const QString &ad, const QString &metin)
{
    if (ad.isEmpty() || okumaHatalari().value(ad) == metin)
        return;
    QHash<QString, QString> h = okumaHatalari();
    if (metin.isEmpty())
        h.remove(ad);
    else
        h.insert(ad, metin);
    okumaHatalari = h;
}

QCoro::Task<std::optional<QString>> KurumListeController::oku(
    int i, quint64 okumaNesli, Nesil nesil, bool zorla, Ofis::Baglam b, Json parametre)
{
    const std::function<bool()> gecerli = [this, i, okumaNesli, nesil] {
        return ayniKurum(nesil) && !isClosed() && size_t(i) < m_okumaNesilleri.size()
               && m_okumaNesilleri[size_t(i)] == okumaNesli;
    };
    if (!gecerli())
        co_return std::nullopt;
    const Okuma o = m_okumalar[i];
    const QString onbellek = o.onbellekAdi ? o.onbellekAdi(b) : o.onbellek;
    if (!onbellek.isEmpty() && !o.liste.isEmpty() && o.kaynak != Kaynak::butun && !o.parametreli) {
        QCoro::Task<std::optional<QString>> is = onbellektenOku(o, onbellek, gecerli, zorla, b);
        co_return co_await std::move(is);
    }
    QCoro::Task<ApiResponse> istek = Ofis::sinirli(o.parametreli ? o.parametreli(b, parametre) : o.istek(b), o);
    ApiResponse r = co_await std::move(istek);
    if (!gecerli())
        co_return std::nullopt;
    const QString h = r.success ? uygula(o, r) : basarisiz(r);
    iscideBirak(r);
    hatalariKoy(o, h);
    co_return h;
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
    if (!gecerli())
        co_return std::nullopt;
    QString h;
    if (!r.success) {
        h = basarisiz(r);
    } else if (delta && (o.deltaAnahtari.empty() || r.member(o.deltaAnahtari) == Json(true))) {
        // The changed rows go into the stored copy; no rows: nothing changed.
        // The copy is read, merged and written out on a worker, and only the
        // newest ask of this read stores and shows the result.
        const Json &degisen = r.payload();
        if (degisen.is_array()) {
            auto yanit = std::make_shared<ApiResponse>(std::move(r));
            QFuture<CacheService::MergedList> birlesim = QtConcurrent::run(
                [kayit = CacheService::listText(id, ad), yanit, satir = o.satir, silindi = o.silindiAnahtari] {
                    Rows kalan = nesneler(yanit->payload(), satir);
                    // With a deletion flag, flagged rows leave the copy and
                    // inactive ones stay in it.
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
            const CacheService::MergedList birlesen = co_await birlesim;
            if (!gecerli())
                co_return std::nullopt;
            CacheService::writeMerged(id, ad, birlesen);
            liste(o.liste).set(birlesen.rows);
            r = std::move(*yanit);
        } else if (!degisen.is_null()) {
            h = KurumListeController::kBeklenmeyen;
        }
    } else if (o.kaynak == Kaynak::data && o.ekHedefler.isEmpty() && o.tamSayilar.isEmpty()
               && o.reelSayilar.isEmpty() && r.payload().is_array() && r.payload().size() >= kIscideSatir) {
        // A long whole list (a year of time records) is copied out of the
        // reply and encoded for the cache on a worker; the UI thread only
        // shows and stores the result, and only the newest ask applies.
        // The rows are moved out of the reply there, compared with those
        // shown, and what is let go (the reply, the rows replaced) is freed
        // there too: a year of rows takes longer than a frame to free.
        struct Hazir
        {
            CacheService::MergedList liste;
            bool ayni = false;
        };
        auto yanit = std::make_shared<ApiResponse>(std::move(r));
        auto hazir = std::make_shared<Hazir>();
        QFuture<void> hazirlik = QtConcurrent::run([yanit, hazir, satir = o.satir, onceki = liste(o.liste)()] {
            Json dizi = std::move((*yanit->data)["data"]);
            yanit->data->erase("data");
            Rows satirlar;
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
        // A whole read without a marker leaves none, so the next load reads
        // whole again; a read without a marker member keeps its rows' own.
        const QString yeni = json::toString(r.member(o.isaretAnahtari));
        if (!o.isaretAnahtari.empty() && (!delta || !yeni.isEmpty()))
            CacheService::setLocalMaxUpdated(id, ad, yeni);
        CacheService::markFetch(id, ad);
    }
    co_return h;
}

// A success whose rows are of the wrong type is a failed read.
QString KurumListeController::uygula(const Okuma &o, const ApiResponse &r)
{
    // The reply's other targets are checked first, so a wrong one fills none.
    for (const Ofis::Hedef &h : o.ekHedefler) {
        const Json &v = hedefDegeri(h, r);
        if (!v.is_null() && !(h.harita ? v.is_object() : v.is_array()))
            return KurumListeController::kBeklenmeyen;
    }
    // The reply's values go in before its lists, so whatever follows a
    // list's change reads this reply's values.
    const auto degerler = [&] {
        for (const Deger &d : o.tamSayilar)
            tam(d.ad).set(json::toInt(r.member(d.anahtar)));
        for (const Deger &d : o.reelSayilar)
            reel(d.ad).set(sonlu(json::toDouble(r.member(d.anahtar))));
    };
    if (o.kaynak == Kaynak::butun) {
        if (!o.liste.isEmpty()) {
            if (!r.data || !r.data->is_object())
                return KurumListeController::kBeklenmeyen;
            if (!o.uye.empty() && !r.member(o.uye).is_null() && !r.member(o.uye).is_object())
                return KurumListeController::kBeklenmeyen;
            degerler();
            if (o.uye.empty()) {
                harita(o.liste).set(*r.data);
            } else {
                // One member of the reply as the map; missing, an empty one.
                const Json &m = r.member(o.uye);
                harita(o.liste).set(m.is_null() ? Json::object() : m);
            }
        } else {
            degerler();
        }
    } else if (!o.liste.isEmpty()) {
        const Json &kaynak = o.kaynak == Kaynak::uye ? r.member(o.uye) : r.payload();
        if (!kaynak.is_array() && !kaynak.is_null())
            return KurumListeController::kBeklenmeyen;
        degerler();
        if (kaynak.is_array())
            liste(o.liste).set(nesneler(kaynak, o.satir));
        else if (o.eksik == Eksik::bosaltilir)
            liste(o.liste).set({});
    } else {
        degerler();
    }
    for (const Ofis::Hedef &h : o.ekHedefler) {
        const Json &v = hedefDegeri(h, r);
        if (v.is_null() && o.eksik == Eksik::korunur)
            continue;
        if (h.harita)
            harita(h.ad).set(v.is_null() ? Json::object() : v);
        else
            liste(h.ad).set(v.is_null() ? Rows() : nesneler(v));
    }
    return QString();
}

bool KurumListeController::gidiyor(const Json &satir) const
{
    return m_gidenler.contains(satirAnahtari(satir));
}

QCoro::Task<bool> KurumListeController::eylem(Ofis::SatirEylemi e, Json satir)
{
    if (e.idGerekir && Ofis::satirId(satir) <= 0)
        co_return false;
    const QString anahtar = satirAnahtari(satir);
    if (m_gidenler.contains(anahtar))
        co_return false;
    auto self = shared_from_this();
    const Nesil nesil = simdikiNesil();
    m_gidenler.insert(anahtar);
    Q_EMIT eylemDurumu();
    bool ok = false;
    if (e.calistir) {
        QCoro::Task<bool> is = e.calistir(satir);
        ok = co_await std::move(is);
    } else if (e.govde) {
        Json govde = e.govde(satir);
        QCoro::Task<bool> is = gonder(std::move(govde), e.gonderim);
        ok = co_await std::move(is);
    }
    if (ayniKurum(nesil) && !isClosed()) {
        m_gidenler.remove(anahtar);
        Q_EMIT eylemDurumu();
    }
    co_return ok;
}

void KurumListeController::eylemSor(const Ofis::SatirEylemi &e, const Json &satir)
{
    if (e.idGerekir && Ofis::satirId(satir) <= 0)
        return;
    UserNotifier *n = UserNotifier::current();
    if (!e.soru.metin || !n) {
        Guarded::start(sonucsuz(eylem(e, satir)));
        return;
    }
    const std::weak_ptr<Controller> zayif = weak_from_this();
    n->confirm(e.soru.baslik, e.soru.metin(satir), e.soru.dugme,
               e.soru.yikici ? UserNotifier::Action::destructive : UserNotifier::Action::plain,
               [zayif, e, satir](bool evet) {
                   if (!evet)
                       return;
                   if (auto c = std::static_pointer_cast<KurumListeController>(zayif.lock()))
                       Guarded::start(sonucsuz(c->eylem(e, satir)));
               });
}

QCoro::Task<bool> KurumListeController::formGonder(Ofis::SayfaFormu f, Json alanlar)
{
    if (f.ekle) {
        QCoro::Task<bool> is = f.ekle(std::move(alanlar));
        const bool ok = co_await std::move(is);
        co_return ok;
    }
    if (!f.gonderim.istek)
        co_return false;
    if (f.gonderim.basari.isEmpty())
        f.gonderim.basari = f.form.basari;
    f.gonderim.bildirim = m_bildirim; // a page's forms speak in its style
    Json govde = Json::object();
    if (f.gonderim.kurumIdYaz)
        govde["kurum_id"] = 0; // first; the send puts the institution in
    for (auto it = alanlar.begin(); it != alanlar.end(); ++it)
        govde[it.key()] = it.value();
    if (!f.gonderim.gunAnahtari.empty())
        govde[f.gonderim.gunAnahtari] = baglam().gunMetni().toStdString();
    QCoro::Task<bool> is = gonder(std::move(govde), f.gonderim);
    const bool ok = co_await std::move(is);
    co_return ok;
}

std::optional<QString>
KurumListeController::tarihDenetle(const Json &govde, std::string_view anahtar, const QString &ad)
{
    const QString metin = json::toString(json::member(govde, anahtar)).trimmed();
    if (metin.isEmpty() || TurkishFormat::readIsoDateTime(metin))
        return std::nullopt;
    return ad + QStringLiteral(" geçerli bir tarih olmalı (YYYY-AA-GG, ör. 2025-03-14)");
}

std::optional<QString>
KurumListeController::reeleCevir(Json &govde, std::string_view anahtar, const QString &ad)
{
    const Json &v = json::member(govde, anahtar);
    std::optional<double> sayi;
    if (v.is_number() && !v.is_boolean())
        sayi = v.get<double>();
    else if (v.is_string())
        sayi = TurkishFormat::readNumber(QString::fromStdString(v.get<std::string>()));
    if (!sayi || !std::isfinite(*sayi))
        return ad + QStringLiteral(" bir sayı olmalı (ör. 85 veya 85,5)");
    govde[std::string(anahtar)] = *sayi;
    return std::nullopt;
}
