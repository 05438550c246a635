#include "kurum_liste_controller.h"

#include "kurum_liste_yaniti.h"

#include "core/clock.h"
#include "core/guarded.h"

#include <algorithm>
#include <utility>

// The controller's making, its named lists and values, and its context:
// filters, the day and a reset. Its reads are in kurum_liste_controller_okuma.cpp,
// its cached reads in kurum_liste_controller_onbellek.cpp and its row actions
// and form sends in kurum_liste_controller_yazma.cpp.

namespace {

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

QString KurumListeController::bosHatasi(const QString &ad) const
{
    const auto l = m_listeler.find(ad);
    if (!haritaDegeri(ad).empty() || (l != m_listeler.end() && l->second && !l->second->get().isEmpty()))
        return QString();
    return okumaHatasi(ad);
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
        listeler.append(KurumListe::hedefAdlari(m_okumalar[i]));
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
        const QStringList adlar = KurumListe::hedefAdlari(o);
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
