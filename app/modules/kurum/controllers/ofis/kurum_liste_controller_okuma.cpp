#include "kurum_liste_controller.h"

#include "kurum_liste_yaniti.h"
#include "ofis_bildirim.h"

#include "modules/kurum/models/ofis/ofis_satirlar.h"


#include <cmath>
#include <utility>
#include <vector>

// The controller's reads: a load, a reload of some lists, an on-demand read,
// and how a reply fills the lists, maps and values.

namespace {

double sonlu(double v)
{
    return std::isfinite(v) ? v : 0.0;
}

} // namespace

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
        for (const QString &hedef : KurumListe::hedefAdlari(m_okumalar[i]))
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

QCoro::Task<> KurumListeController::yukle(bool zorla)
{
    QList<int> hepsi;
    for (int i = 0; i < m_okumalar.size(); ++i) {
        if (!m_okumalar[i].parametreli)
            hepsi.append(i);
    }
    return okut(zorla, std::move(hepsi));
}

QCoro::Task<> KurumListeController::yenile(QStringList listeler, bool arkada)
{
    QList<int> hangileri;
    for (int i = 0; i < m_okumalar.size(); ++i) {
        if (!m_okumalar[i].parametreli && listeler.contains(m_okumalar[i].liste))
            hangileri.append(i);
    }
    return okut(true, std::move(hangileri), arkada);
}

QCoro::Task<> KurumListeController::okut(bool zorla, QList<int> hangileri, bool arkada)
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
    Mesgul busy = arkada ? Mesgul() : mesgul();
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
    if (hepsiGecti && baglamNesli == m_baglamNesli && !arkada)
        sonuc(hatalar, hangileri.size());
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
    for (const QString &ad : KurumListe::hedefAdlari(o))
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
    if (!gecerli()) {
        KurumListe::iscideBirak(r);
        co_return std::nullopt;
    }
    const QString h = r.success ? uygula(o, r) : KurumListe::basarisiz(r);
    if (r.success && h.isEmpty() && o.yanitta)
        o.yanitta(r);
    KurumListe::iscideBirak(r);
    hatalariKoy(o, h);
    co_return h;
}

// A success of which a member the page reads is in another shape is a
// failed read, and fills nothing.
QString KurumListeController::uygula(const Okuma &o, ApiResponse &r)
{
    if (!KurumListe::bildirilenlerBicimde(o, r))
        return KurumListeController::kBeklenmeyen;
    if (o.okunus)
        o.okunus(r);
    if (!KurumListe::hedeflerBicimde(o, r))
        return KurumListeController::kBeklenmeyen;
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
            degerler();
            if (o.uye.empty()) {
                harita(o.liste).set(*r.data);
            } else if (const Json &m = r.member(o.uye); !m.is_null()) {
                harita(o.liste).set(m);
            } else if (o.eksik == Eksik::bosaltilir) {
                // One member of the reply as the map; missing, an empty one.
                harita(o.liste).set(Json::object());
            }
        } else {
            degerler();
        }
    } else if (!o.liste.isEmpty()) {
        const Json &kaynak = o.kaynak == Kaynak::uye ? r.member(o.uye) : r.payload();
        degerler();
        if (kaynak.is_array())
            liste(o.liste).set(KurumListe::nesneler(kaynak, o.satir));
        else if (o.eksik == Eksik::bosaltilir)
            liste(o.liste).set({});
    } else {
        degerler();
    }
    for (const Ofis::Hedef &h : o.ekHedefler) {
        const Json &v = KurumListe::hedefDegeri(h, r);
        if (v.is_null() && o.eksik == Eksik::korunur)
            continue;
        if (h.harita)
            harita(h.ad).set(v.is_null() ? Json::object() : v);
        else
            liste(h.ad).set(v.is_null() ? Rows() : KurumListe::nesneler(v));
    }
    return QString();
}
