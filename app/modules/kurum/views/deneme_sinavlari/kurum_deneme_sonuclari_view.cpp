/*
 * Draws trial-exam results as panes: a list or narrow strip of exams beside the chosen exam's
 * statistics, podium and ranked result cards. A `DenemeSonucDuzeni` supplies texts, colours and
 * rules, so the same code serves more than one kind of exam. `panelleri` turns the layout into
 * callbacks over the controller, whose chosen exam, sort key and direction are the shared state; a
 * tap loads results there, and the named signals make the panes refresh. The page puts a header
 * above these panes and creates them through the factory from `govde`.
 */
#include "kurum_deneme_sonuclari_view.h"

#include "core/guarded.h"
#include "deneme_rapor_eylemleri.h"
#include "modules/kurum/controllers/kurum_deneme_sinav_controller.h"
#include "modules/kurum/views/ofis/ofis_kart_listesi.h"
#include "modules/kurum/views/ofis/ofis_podyum.h"
#include "modules/ortak/models/deneme_sonuc_kurallari.h"
#include "theme/app_colors.h"
#include "theme/app_theme.h"
#include "theme/renkler.h"
#include "widgets/empty_state.h"

#include <QStackedWidget>

using namespace Ofis;

namespace {
const QColor kSonucVurgu = QColor::fromRgb(0xFF99C45B);
const QColor kSonucGri = QColor::fromRgb(0xFF8A8678);
// What a tile puts into its menu or its button comes back as the same text in `sinavEylemi`, so a
// new code needs a branch there too.
const QString kPdfEylemi = QStringLiteral("pdf");
const QString kSonucEylemi = QStringLiteral("sonuclar");
const QString kSilEylemi = QStringLiteral("sil");

// Place 1 to 3: the filled badge in the medal's colours with its stars, the
// card tinted and edged in the medal colour.
void madalyaKoy(Kart &k, int sira, const DenemeSonucDuzeni &d)
{
    // Clamping keeps the index inside the three-colour arrays: place 1 reads index 0, place 3
    // reads index 2. The stars run the other way, three for the first place and one for the third.
    const int i = std::clamp(sira, 1, 3) - 1;
    k.doluKare = true;
    k.rozetRenk = d.madalyalar[i];
    k.rozetIkinci = d.madalyaIkinci[i];
    k.yildiz = 4 - sira;
    k.zemin = d.madalyalar[i];
    k.kenar = withOpacity(d.madalyalar[i], 0.30);
    k.kenarKalinligi = 1.5;
}

// A rank as a number: only JSON numbers, or numeric text too where the layout says.
double siraDegeri(const Json &satir, const char *anahtar, const DenemeSonucDuzeni &d)
{
    // With the flag on, a rank sent as the text "12" counts as 12 and a missing one as 0. Only the
    // decision to show the rank line uses this number; the line itself prints the value as it was
    // sent.
    return d.siraMetniSayilir ? json::toDouble(json::member(satir, anahtar), 0.0)
                              : DenemeSinavTabani::sayi(satir, anahtar);
}

QString puanYazisi(const Json &r, const DenemeSonucDuzeni &d)
{
    return QString::number(DenemeSinavTabani::sayi(r, "puan"), 'f', d.puanOndalik);
}

// An exam's name, the layout's own when it has none.
QString sinavAdiYazisi(const Json &s, const DenemeSonucDuzeni &d)
{
    const QString ad = json::stringAt(s, "sinav_adi");
    return ad.isEmpty() ? d.varsayilanAd : ad;
}

// "<sinav_tarihi>" up to its first blank.
QString kisaTarih(const QString &tarih)
{
    const qsizetype bosluk = tarih.indexOf(u' ');
    return bosluk < 0 ? tarih : tarih.left(bosluk);
}

QString birOndalik(double v)
{
    return QString::number(v, 'f', 1);
}

// A rank shown as its text, "-" when missing.
QString siraYazisi(const Json &satir, const char *anahtar)
{
    const Json &v = json::member(satir, anahtar);
    return v.is_null() ? QStringLiteral("-") : json::toString(v);
}

// The card's place line under the name: "<sinif> • <sube>".
std::optional<Satir> sinifSatiri(const Json &r, const DenemeSonucDuzeni &d)
{
    const QString sinif = json::stringAt(r, "sinif");
    const QString sube = json::stringAt(r, "sube");
    // A branch is enough for the line in either layout. Without one, a class alone still brings
    // it, unless the layout requires the branch; with both empty there is never a line.
    if (sube.isEmpty() && (d.subeGerekir || sinif.isEmpty()))
        return std::nullopt;
    return Satir{{{{}, QStringLiteral("%1 • %2").arg(sinif, sube), {}}}};
}

// The exam tile's menu: its results, its stored PDF when it has one, deleting it.
void sinavMenusu(Kart &k, const Json &s)
{
    k.menu.append({QStringLiteral("Sonuçları Gör"), MaterialIcon::assessment, {}, kSonucEylemi});
    if (!json::stringAt(s, "pdf_dosya").isEmpty())
        k.menu.append({QStringLiteral("PDF Görüntüle"), MaterialIcon::pictureAsPdf, {}, kPdfEylemi});
    k.menu.append({QStringLiteral("Sil"), MaterialIcon::deleteOutline, Renkler::kirmizi600, kSilEylemi});
    k.dugme = MaterialIcon::moreVert;
    k.dugmeIpucu = QStringLiteral("Seçenekler");
}
} // namespace

Kart DenemeSonucPanelleri::sinavKutusu(const Json &s, qint64 seciliId, const D &d)
{
    Kart k;
    k.id = satirId(s);
    // 0 stands for "no exam chosen" in `seciliSinavId`, so without the first test a row whose id
    // is 0 would look chosen. The result switches the badge between a pale plate and a filled
    // square, never both.
    const bool secili = k.id != 0 && k.id == seciliId;
    k.rozet = MaterialIcon::quiz;
    k.rozetRenk = kSonucVurgu;
    k.plaka = !secili;
    k.doluKare = secili;
    k.baslik = sinavAdiYazisi(s, d);
    Satir alt{{{MaterialIcon::people, DenemeSinavTabani::katilimciMetni(s), {}}}};
    // The count and the day as one text, whole beside the tile's menu.
    if (d.kisaTarih && !json::stringAt(s, "sinav_tarihi").isEmpty())
        alt = Satir{{{{}, QStringLiteral("%1 • %2").arg(DenemeSinavTabani::katilimciMetni(s),
                                                       kisaTarih(json::stringAt(s, "sinav_tarihi"))), {}}}};
    k.satirlar.append(alt);
    // With a menu, the type tag is left out and the menu takes the tile's button. Without one, the
    // tag falls back from `puan_turu` to `sinav_turu` and may stay empty.
    if (d.sinavMenusu) {
        k.rozet = MaterialIcon::description;
        sinavMenusu(k, s);
    } else {
        k.isaret = json::stringAt(s, "puan_turu");
        if (k.isaret.isEmpty())
            k.isaret = json::stringAt(s, "sinav_turu");
        k.isaretRenk = kSonucVurgu;
        k.isaretSatirda = true;
    }
    // A card has a single button, so the PDF shortcut is set only where the menu has not already
    // claimed it, and only when the exam has a stored file.
    if (!d.sinavMenusu && !json::stringAt(s, "pdf_dosya").isEmpty()) {
        k.dugme = MaterialIcon::pictureAsPdf;
        k.dugmeRenk = Renkler::kirmizi600;
        k.dugmeIpucu = QStringLiteral("PDF Görüntüle");
        k.dugmeEylemi = kPdfEylemi;
    }
    if (secili) {
        k.serit = kSonucVurgu;
        k.zemin = kSonucVurgu;
        k.baslikRenk = kSonucVurgu.darker(135);
    }
    return k;
}

Siralama DenemeSonucPanelleri::siralamaSatiri(const std::shared_ptr<DenemeSinavTabani> &c, const D &d)
{
    Siralama s;
    s.anahtarlar = d.siralama;
    s.renk = kSonucVurgu;
    // Every callback of the sort row locks this weak pointer anew. Without a controller the row
    // shows no key, counts as descending, ignores clicks and names no signals.
    const std::weak_ptr<DenemeSinavTabani> zayif = c;
    s.secili = [zayif](KurumListeController &) {
        const auto c = zayif.lock();
        return c ? c->sortCriteria() : QString();
    };
    s.artan = [zayif](KurumListeController &) {
        const auto c = zayif.lock();
        return c && c->sortAscending();
    };
    s.sec = [zayif](KurumListeController &, const QString &kod) {
        if (const auto c = zayif.lock())
            c->changeSortCriteria(kod);
    };
    s.yonDegistir = [zayif](KurumListeController &) {
        if (const auto c = zayif.lock())
            c->sortAscending = !c->sortAscending();
    };
    // Both the key and the direction are shown in the row, so a change of either one has to
    // refresh it.
    s.tazele = [zayif](KurumListeController &) {
        const auto c = zayif.lock();
        return c ? QList<const RxSignal *>{c->sortCriteria.notifier(), c->sortAscending.notifier()}
                 : QList<const RxSignal *>{};
    };
    return s;
}

Kart DenemeSonucPanelleri::seritKutusu(const Json &s, qint64 seciliId, const D &d)
{
    Kart k;
    k.id = satirId(s);
    k.baslik = sinavAdiYazisi(s, d);
    const QString tur = json::stringAt(s, "puan_turu");
    k.satirlar.append({{{{},
                         tur.isEmpty() ? DenemeSinavTabani::katilimciMetni(s)
                                       : QStringLiteral("%1 • %2").arg(DenemeSinavTabani::katilimciMetni(s), tur),
                         {}}}});
    // The accent band marks the chosen tile and a faint edge all others. As in the list, an id of
    // 0 is never the chosen one.
    if (k.id != 0 && k.id == seciliId) {
        // The chosen exam on the accent gradient in white.
        k.bant = kSonucVurgu;
        k.bantSatirlari = 1;
    } else {
        k.kenar = withOpacity(AppTheme::textGray(), 0.18);
    }
    return k;
}

// The place picks one of three looks: medal card, green number card or grey number box. The rank
// line needs a class or institution rank of at least 1; a branch or general rank alone does not
// bring it, but all four are printed once it is there, with "-" for a missing one, joined by the
// layout's separator.
Kart DenemeSonucPanelleri::sonucKarti(const Json &r, int sira, const D &d)
{
    Kart k;
    k.id = satirId(r);
    // The range test comes first so that `sira - 1` stays within the three medal colours. With
    // `madalyaKartlari` off, the same places fall to the next branch.
    if (sira >= 1 && sira <= 3 && d.madalyaKartlari) {
        madalyaKoy(k, sira, d);
        k.rozet = MaterialIcon::emojiEvents;
        k.baslikRenk = d.madalyaIkinci[sira - 1];
    } else if (sira >= 1 && sira <= 3) {
        // The first three on a light green card with a green number.
        k.kutu = 44;
        k.kutuUst = QString::number(sira);
        k.rozetRenk = kSonucVurgu;
        k.doluKare = true;
        k.zemin = kSonucVurgu;
        k.kenar = withOpacity(kSonucVurgu, 0.30);
    } else {
        k.kutu = 44;
        k.kutuUst = QString::number(sira);
        k.rozetRenk = kSonucGri;
        k.plaka = true;
    }
    k.baslik = json::stringAt(r, "ad_soyad");
    if (const auto satir = sinifSatiri(r, d))
        k.satirlar.append(*satir);
    k.deger = puanYazisi(r, d);
    k.degerRenk = kSonucVurgu.darker(140);
    k.degerAlt = DenemeSonucKurallari::netMetni(r);
    // One chip for each subject returned for the layout's table, coloured by the band that the
    // subject's own net reaches, not by the total net.
    for (const DenemeSonucKurallari::DersCipi &c : DenemeSonucKurallari::dersCipleri(r, d.dersler))
        k.cipler.append({{}, c.metin, d.netRengi(c.net)});
    // Ranks count only above 0.
    if (siraDegeri(r, "siralama_sinif", d) >= 1 || siraDegeri(r, "siralama_kurum", d) >= 1)
        k.satirlar.append({{{MaterialIcon::emojiEvents,
                             QStringList{QStringLiteral("Sınıf: ") + siraYazisi(r, "siralama_sinif"),
                                         QStringLiteral("Şube: ") + siraYazisi(r, "siralama_sube"),
                                         QStringLiteral("Kurum: ") + siraYazisi(r, "siralama_kurum"),
                                         QStringLiteral("Genel: ") + siraYazisi(r, "siralama_genel")}
                                 .join(d.siraAyraci),
                             {}}}});
    if (d.raporlar)
        k.altDugmeler = DenemeRaporEylemleri::kartDugmeleri();
    return k;
}

// Shares the medal colours and stars with the result cards but shows a filled circle, centred, and
// leaves out the class line, the subject chips and the ranks. The first place carries a trophy,
// the others their number.
Kart DenemeSonucPanelleri::podyumKarti(const Json &r, int sira, const D &d)
{
    Kart k;
    k.id = satirId(r);
    k.ortali = true;
    madalyaKoy(k, sira, d);
    k.doluDaire = true;
    if (sira == 1)
        k.rozet = MaterialIcon::emojiEvents;
    else
        k.kutuUst = QString::number(sira);
    k.baslik = json::stringAt(r, "ad_soyad");
    k.baslikSatiri = 2;
    k.satirlar.append({{{{}, puanYazisi(r, d), kSonucVurgu.darker(140)}}});
    k.satirlar.append({{{{}, DenemeSonucKurallari::netMetni(r), {}}}});
    if (d.raporlar)
        k.altDugmeler = DenemeRaporEylemleri::podyumDugmeleri();
    return k;
}

namespace {
// The trial-exam controller a pane is declared over.
DenemeSinavTabani &tabani(KurumListeController &c)
{
    // The pane callbacks are handed the general list controller. The cast is unchecked; it holds
    // because `panelleri` and the constructor accept only a `DenemeSinavTabani`, so panes declared
    // here must never be run over another kind of controller.
    return static_cast<DenemeSinavTabani &>(c);
}

qint64 seciliSinavId(const DenemeSinavTabani &c)
{
    // Gives 0 when nothing is chosen, which the tiles treat as matching no row.
    const std::optional<Json> &s = c.selectedSinav();
    return s ? satirId(*s) : 0;
}

void sonuclariAc(const std::weak_ptr<DenemeSinavTabani> &zayif, const Json &sinav)
{
    // The lambda captures nothing on purpose: a coroutine's parameters are moved into its frame,
    // while captures would stay in the temporary closure, which is gone after this statement.
    // Passing `c` as a parameter therefore keeps the controller alive until loading ends, and the
    // id is read now, so the row need not outlive the call.
    if (auto c = zayif.lock())
        Guarded::start([](std::shared_ptr<DenemeSinavTabani> c, qint64 id) -> QCoro::Task<> {
            co_await c->loadSonuclar(id);
        }(std::move(c), satirId(sinav)));
}

// What an exam tile asks for: its results, its stored PDF, deleting it.
std::function<void(KurumListeController &, const Json &, const QString &, QWidget *)>
sinavEylemi(std::weak_ptr<DenemeSinavTabani> zayif)
{
    return [zayif](KurumListeController &k, const Json &sinav, const QString &e, QWidget *) {
        DenemeSinavTabani &c = tabani(k);
        // The row tapped need not be the chosen exam, so the PDF and the deletion work on `sinav`
        // and not on `selectedSinav`. An unknown code does nothing.
        if (e == kPdfEylemi)
            Guarded::start(c.openPdf(sinav));
        else if (e == kSonucEylemi)
            sonuclariAc(zayif, sinav);
        else if (e == kSilEylemi)
            c.sinavSil(satirId(sinav));
    };
}

bool pdfVar(KurumListeController &c)
{
    // The condition for both header buttons: an exam must be chosen and its row must name a stored
    // file.
    const std::optional<Json> &s = tabani(c).selectedSinav();
    return s && !json::stringAt(*s, "pdf_dosya").isEmpty();
}
} // namespace

SecimPanelleri DenemeSonucPanelleri::panelleri(const std::shared_ptr<DenemeSinavTabani> &c, const D &d)
{
    // The callbacks below hold the controller weakly or receive it as an argument, but they
    // capture the layout by reference. `d` must therefore outlive the panes; a temporary layout
    // would leave them reading a destroyed object.
    const std::weak_ptr<DenemeSinavTabani> zayif = c;
    SecimPanelleri p;
    p.listeGenisligi = d.listeGenisligi;

    p.liste.baslik = d.listeBasligi;
    p.liste.liste = DenemeSinavTabani::kSinavlar;
    p.liste.sayiRengi = kSonucVurgu.darker(130);
    p.liste.sayiRozeti = d.sinavMenusu;
    p.liste.kart = [&d](KurumListeController &c, const Json &s) {
        return sinavKutusu(s, seciliSinavId(tabani(c)), d);
    };
    p.liste.bosMetin = d.listeBos;
    p.liste.bosIkon = MaterialIcon::quiz;
    p.liste.dokunus = [zayif](KurumListeController &, const Json &s) { sonuclariAc(zayif, s); };
    p.liste.eylem = sinavEylemi(zayif);
    p.liste.ad = QStringLiteral("sinavListesi");

    // The strip starts as a copy and then replaces what differs. It keeps the list's data source,
    // empty icon and tap, so whatever is set on `p.liste` after this line no longer reaches the
    // strip.
    p.serit = p.liste;
    p.serit.baslik = d.seritBasligi;
    // No count beside the strip's heading ("= {}" would pick Qt::color0).
    p.serit.sayiRengi = QColor();
    p.serit.kart = [&d](KurumListeController &c, const Json &s) {
        return seritKutusu(s, seciliSinavId(tabani(c)), d);
    };
    p.serit.bosMetin = d.seritBos;
    p.serit.seritGenisligi = d.seritGenisligi;
    // The strip has no menu: the PDF opens from the results header.
    p.serit.eylem = {};
    p.serit.ad = QStringLiteral("seritListesi");

    SiraPaneli &r = p.sira;
    r.liste = DenemeSinavTabani::kSonuclar;
    // The heading falls back to "Sonuçlar" both when no exam is chosen and when the chosen one has
    // no name.
    r.baslik = [](KurumListeController &c) {
        const std::optional<Json> &s = tabani(c).selectedSinav();
        const QString ad = s ? json::stringAt(*s, "sinav_adi") : QString();
        return ad.isEmpty() ? QStringLiteral("Sonuçlar") : ad;
    };
    r.etiketler = [&d](KurumListeController &k) {
        DenemeSinavTabani &c = tabani(k);
        // The count always comes first, then the chosen exam's non-empty values in the layout's
        // order: 24 results and a type "TYT" give "24 öğrenci  •  TYT" when the layout lists only
        // that key.
        QStringList etiketler{QStringLiteral("%1 öğrenci").arg(c.sonuclar().size())};
        if (const std::optional<Json> &s = c.selectedSinav()) {
            for (const char *anahtar : d.etiketler) {
                const QString v = json::stringAt(*s, anahtar);
                // An empty value is skipped so that no two separators meet. The key is compared
                // with `qstrcmp` because `==` on two `const char *` would compare addresses rather
                // than text.
                if (!v.isEmpty())
                    etiketler.append(d.kisaTarih && qstrcmp(anahtar, "sinav_tarihi") == 0 ? kisaTarih(v) : v);
            }
        }
        return etiketler.join(QStringLiteral("  •  "));
    };
    r.etiketRengi = kSonucVurgu.darker(140);
    r.dugmeler.append({d.pdfDugmesi, MaterialIcon::pictureAsPdf, Renkler::kirmizi600, QStringLiteral("pdfGoruntule"),
                       pdfVar, [](KurumListeController &k) {
                           DenemeSinavTabani &c = tabani(k);
                           // The choice is read again at the click, since it may have changed or
                           // been cleared after the button was drawn.
                           if (const auto s = c.selectedSinav())
                               Guarded::start(c.openPdf(*s));
                       }});
    // Downloading needs the layout's consent besides a stored file, so a layout can offer viewing
    // alone.
    r.dugmeler.append({QStringLiteral("İndir"), MaterialIcon::download, kSonucVurgu.darker(140),
                       QStringLiteral("pdfIndir"),
                       [&d](KurumListeController &c) { return d.indirme && pdfVar(c); },
                   [](KurumListeController &k) {
                           DenemeSinavTabani &c = tabani(k);
                           if (const auto s = c.selectedSinav())
                               Guarded::start(c.downloadPdf(*s));
                       }});
    // The captions are fixed here and the values computed below, both by walking
    // `d.istatistikler`. They belong together by position only, so the two loops must keep the
    // same order and skip nothing.
    for (const DenemeSonucDuzeni::Istatistik &i : d.istatistikler)
        r.rakamKartlari.append({i.etiket, i.ikon, i.renk});
    // Worked out once per change of the rows.
    r.rakamlar = [&d](const QList<Json> &sonuclar) {
        const Json st = DenemeSinavTabani::istatistik(sonuclar);
        QStringList degerler;
        // Whole-number statistics are printed without a fraction, the others with one decimal,
        // such as 24 and 61.3.
        for (const DenemeSonucDuzeni::Istatistik &i : d.istatistikler)
            degerler.append(i.tamSayi ? QString::number(json::intAt(st, i.anahtar))
                                      : birOndalik(json::doubleAt(st, i.anahtar)));
        return degerler;
    };
    r.siralama = siralamaSatiri(c, d);
    r.arama.ipucu = QStringLiteral("Öğrenci, sınıf veya şube ara...");
    r.arama.gecikme = 150;
    r.arama.alanlar = {"ad_soyad", "sinif", "sube"};
    r.podyumRengi = d.madalyalar[0];
    r.podyumKarti = [&d](const Json &satir, int sira) { return podyumKarti(satir, sira, d); };
    // Arrays cannot be assigned, so the three heights are copied one by one; the target needs room
    // for at least as many.
    std::copy(std::begin(d.podyumBoylari), std::end(d.podyumBoylari), r.podyumBoylari);
    // The layout must set `podyumBasligi`: calling an empty std::function throws
    // std::bad_function_call. It receives the current sort key, so the heading can say what the
    // podium is ranked by.
    r.podyumBasligi = [&d](KurumListeController &c) { return d.podyumBasligi(tabani(c).sortCriteria()); };
    r.kart = [&d](const Json &satir, int sira) { return sonucKarti(satir, sira, d); };
    // Places 1 to 3 have cards of their own; from 4 on a number box alike.
    r.kartBicimi = [](int sira) { return sira <= 3 ? sira : 0; };
    r.eylem = [](KurumListeController &k, const Json &satir, const QString &e, QWidget *yer) {
        // The panes are declared over the base controller, but the report actions take the derived
        // one, so it is recovered at run time. The pointer is null when the panes run over another
        // controller derived from the same base.
        auto c = std::dynamic_pointer_cast<KurumDenemeSinavController>(k.shared_from_this());
        DenemeRaporEylemleri::calistir(c, e, satir, yer);
    };
    r.bosMetin = d.secin;
    r.bosIkon = MaterialIcon::touchApp;

    // The sort key names the podium; the exam tiles follow the chosen exam only.
    r.tazele = [](KurumListeController &k) {
        return QList<const RxSignal *>{tabani(k).sortCriteria.notifier()};
    };
    // Kept apart from the signal above: a new sort key does not touch the exam tiles, whose look
    // depends on which exam is chosen.
    p.tazele = [](KurumListeController &k) {
        return QList<const RxSignal *>{tabani(k).selectedSinav.notifier()};
    };
    return p;
}

// `c` is needed twice in the base's arguments, whose evaluation order is not fixed, so it is
// copied there and must not be moved.
DenemeSonucPanelleri::DenemeSonucPanelleri(std::shared_ptr<DenemeSinavTabani> c, const DenemeSonucDuzeni &d,
                                           QWidget *parent)
    : OfisSecimPanelleri(c, panelleri(c, d), parent)
{
    setObjectName(QStringLiteral("denemeSonucPanelleri"));
    sira()->bosDurum()->setObjectName(QStringLiteral("sinavSecin"));
}

OfisKartListesi *DenemeSonucPanelleri::sinavListesi() const
{
    return liste()->liste();
}

OfisKartListesi *DenemeSonucPanelleri::seritListesi()
{
    return serit()->liste();
}

OfisKartListesi *DenemeSonucPanelleri::sonucListesi() const
{
    return sira()->kartlar();
}

// The podium's cards are a list of their own inside the ranking pane, separate from the one
// `sonucListesi` returns.
OfisKartListesi *DenemeSonucPanelleri::podyumListesi() const
{
    return sira()->podyum()->liste();
}


Sayfa KurumDenemeSonuclariView::sayfa(std::shared_ptr<KurumDenemeSinavController> c)
{
    Sayfa s;
    s.baslik = QStringLiteral("Deneme Sonuçları");
    s.cerceve = false;
    s.ust.ikon = MaterialIcon::assessment;
    s.ust.baslik = QStringLiteral("Deneme Sonuçları");
    // Deep enough at both ends for the white texts.
    s.ust.renk = kSonucVurgu.darker(165);
    s.ust.ikinciRenk = kSonucVurgu.darker(130);
    s.ust.eylemli = true;
    s.ust.donen = true;
    s.ust.listeler = {DenemeSinavTabani::kSinavlar, DenemeSinavTabani::kSonuclar};
    // With 5 exams and 120 loaded results this gives "5 sınav • 120 sonuç gösteriliyor". The text
    // function gets the controller as an argument, so it captures nothing.
    DenemeSonucPanelleri::ustSatiri(s, c, [](const DenemeSinavTabani &c) {
        return QStringLiteral("%1 sınav • %2 sonuç gösteriliyor").arg(c.sinavlar().size()).arg(c.sonuclar().size());
    });
    // The factory keeps a reference to the layout, which is why it is given the one returned by
    // `yks()` and not a local copy.
    s.govde = DenemeSonucPanelleri::govde(DenemeSonucDuzeni::yks());
    s.eylemler += DenemeRaporEylemleri::ustEylemleri();
    s.tazele = &DenemeRaporEylemleri::ustDegisimleri;
    return s;
}

void DenemeSonucPanelleri::ustSatiri(Sayfa &s, const std::shared_ptr<DenemeSinavTabani> &c,
                                     std::function<QString(const DenemeSinavTabani &c)> sayim)
{
    const std::weak_ptr<DenemeSinavTabani> zayif = c;
    s.ust.metin = [zayif, sayim = std::move(sayim)](KurumListeController &) {
        const auto c = zayif.lock();
        if (!c)
            return QString();
        // While a PDF step reports progress, its text takes the place of the counts; when it is
        // empty again the counts return. That is why the header also follows the `pdfIlerlemesi`
        // signal below.
        const QString pdf = c->pdfIlerlemesi();
        return pdf.isEmpty() ? sayim(*c) : pdf;
    };
    s.ust.tazele = [zayif](KurumListeController &) -> const RxSignal * {
        const auto c = zayif.lock();
        return c ? c->pdfIlerlemesi.notifier() : nullptr;
    };
}

std::function<QWidget *(std::shared_ptr<KurumListeController> c, QWidget *parent)>
DenemeSonucPanelleri::govde(const D &d)
{
    // Runs later, when the page asks for its body. The checked cast is what makes the unchecked
    // one in `tabani` valid; for a controller of another kind no panes are built and the result is
    // null. The new widget belongs to `parent`, which deletes it.
    return [&d](std::shared_ptr<KurumListeController> c, QWidget *parent) -> QWidget * {
        auto deneme = std::dynamic_pointer_cast<DenemeSinavTabani>(std::move(c));
        return deneme ? new DenemeSonucPanelleri(std::move(deneme), d, parent) : nullptr;
    };
}

KurumDenemeSonuclariView::KurumDenemeSonuclariView(QWidget *parent)
    : OfisSayfaView(KurumDenemeSinavController::bul(), sayfa(KurumDenemeSinavController::bul()), parent)
{
    setObjectName(QStringLiteral("kurumDenemeSonuclariView"));
    // The panes are created by the page's factory and not here, so they are looked up among the
    // children once the base has been constructed. The pointer is null when no panes exist by
    // then.
    m_panelleri = findChild<DenemeSonucPanelleri *>();
}

QWidget *KurumDenemeSonuclariView::gosterilen() const
{
    // A widget added to a QStackedWidget becomes its child, so the panes' parent is the stack that
    // switches between them and the page's other states. Null means that there are no panes or
    // that their parent is not such a stack.
    const auto *yigin = m_panelleri ? qobject_cast<QStackedWidget *>(m_panelleri->parentWidget()) : nullptr;
    return yigin ? yigin->currentWidget() : nullptr;
}
