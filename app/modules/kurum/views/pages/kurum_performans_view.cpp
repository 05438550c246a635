/*
 * Builds the performance page as data: sayfa() returns a Sayfa with the reads, filter, tabs and
 * detail sheet, and the constructor hands it to OfisSayfaView. Teacher rows pass through
 * ogretmenSatirlari(), which puts marked copies of the best three in front of the full list, and
 * that mark then decides both a row's section and its card layout. Scores go through puan() and
 * bant(), so cards and the detail sheet share the same thresholds and colours. The chosen period
 * travels with the teacher, staff and teacher detail reads, but not with the statistics read.
 */
#include "kurum_performans_view.h"

#include "core/turkish_format.h"
#include "modules/kurum/controllers/ofis/ofis_bildirim.h"
#include "modules/kurum/models/ofis/kod_tablosu.h"
#include "services/api_services/kurum_tesis_api_service.h"
#include "theme/renkler.h"

#include <algorithm>

using namespace Ofis;

namespace {
// Ties the sheet built in sayfa() to the read of the same name, so both places have to use this
// constant.
const QString kOgretmenDetayi = QStringLiteral("ogretmen_detay");
// ogretmenSatirlari() writes this key into copied rows, and the card and the section lambda read
// it back; a value above 0 means a podium place.
constexpr char kPodyumYeri[] = "_podyum";

QString yuzde(double v)
{
    return TurkishFormat::percentAfter(v);
}

// Gives the text for the avatar; without a name it stays empty rather than showing a dash as the
// title does.
QString basHarf(const Json &r)
{
    const QString ad = json::stringAt(r, "ad_soyad");
    return ad.isEmpty() ? QString() : ad.left(1);
}

// Places count from 1, the array from 0. The clamp keeps the index inside the three colours: place
// 1 gives index 0 (amber), and a place of 5 would still give index 2.
QColor podyumRengi(int yer)
{
    static const QColor renkler[] = {Renkler::amber, Renkler::gri400, Renkler::kahve300};
    return renkler[std::clamp(yer, 1, 3) - 1];
}
} // namespace

namespace KurumYonetim {

// The order here is the order of the filter menu. The code "bu_ay" is repeated in sayfa() as the
// default period and as the header title, so it must change in all those places together.
const KodTablosu &KurumPerformansView::donemler()
{
    static const KodTablosu t = KodTablosu::kodunKendisi({
        {QStringLiteral("bu_ay"), QStringLiteral("Bu Ay"), {}, {}},
        {QStringLiteral("gecen_ay"), QStringLiteral("Geçen Ay"), {}, {}},
        {QStringLiteral("bu_donem"), QStringLiteral("Bu Dönem"), {}, {}},
        {QStringLiteral("bu_yil"), QStringLiteral("Bu Yıl"), {}, {}},
    });
    return t;
}

// The tests run from the highest bound down, so each one relies on the earlier ones having failed:
// 90 is "Mükemmel", 89.9 drops to "İyi", and everything below 50 ends in the last band.
KurumPerformansView::Bant KurumPerformansView::bant(double p)
{
    if (p >= 90)
        return {QStringLiteral("Mükemmel"), Renkler::yesil};
    if (p >= 70)
        return {QStringLiteral("İyi"), Renkler::mavi};
    if (p >= 50)
        return {QStringLiteral("Orta"), Renkler::turuncu};
    return {QStringLiteral("Geliştirilmeli"), Renkler::kirmizi};
}

// A score that arrives as text, such as "87", also counts as 0 and lands in the lowest band. The
// value isn't limited to 0-100 here.
double KurumPerformansView::puan(const Json &r, std::string_view anahtar)
{
    const Json &v = json::member(r, anahtar);
    return v.is_number() && !v.is_boolean() ? v.get<double>() : 0.0;
}

// Sorts a copy, so the caller's list keeps its order. Scores 80, 95, 95, 70 give the first 95, the
// second 95, then 80; with fewer than three teachers the result is simply shorter.
QList<Json> KurumPerformansView::podyum(const QList<Json> &ogretmenler)
{
    QList<Json> sirali = ogretmenler;
    // The comparison has to stay a strict "greater than"; with >= two equal scores would each come
    // before the other, which the sort doesn't allow.
    std::stable_sort(sirali.begin(), sirali.end(),
                     [](const Json &a, const Json &b) { return puan(a) > puan(b); });
    return sirali.mid(0, 3);
}

// The best teachers appear twice on purpose, once in each section: five teachers give 3 + 5 = 8
// rows, two give 4, and an empty list gives none.
QList<Json> KurumPerformansView::ogretmenSatirlari(const QList<Json> &ogretmenler)
{
    QList<Json> out;
    int yer = 0;
    // Each row is taken by value so that the mark goes into this copy alone; the rows appended
    // after the loop stay unmarked and fall into the full section.
    for (Json r : podyum(ogretmenler)) {
        r[kPodyumYeri] = ++yer;
        out.append(std::move(r));
    }
    out.append(ogretmenler);
    return out;
}

// Draws two kinds of card. A marked row returns early with the podium layout, without an id,
// initials, share bar or the satisfaction line; the same teacher's unmarked row gets the full card
// with all of these.
Kart KurumPerformansView::ogretmenKarti(const Json &r)
{
    const double p = puan(r);
    const Bant b = bant(p);
    Kart k;
    k.baslik = metinYaDaTire(r, "ad_soyad");
    k.satirlar.append({{{MaterialIcon::school, metinYaDaTire(r, "brans"), {}}}});
    k.acilir = true;
    if (const int yer = int(json::intAt(r, kPodyumYeri)); yer > 0) {
        // A podium place: its number on the place's colour, the score in it too.
        k.doluKare = true;
        k.doluDaire = true;
        k.rozetRenk = podyumRengi(yer);
        k.kutuUst = QString::number(yer);
        k.deger = yuzde(p);
        k.degerRenk = podyumRengi(yer);
        k.degerAlt = b.etiket;
        k.zemin = podyumRengi(yer);
        return k;
    }
    k.id = satirId(r);
    k.basHarfler = basHarf(r);
    k.fotoRenk = b.renk;
    k.deger = yuzde(p);
    k.degerRenk = b.renk;
    k.degerAlt = b.etiket;
    // The share is a fraction of one, so a score of 85 becomes 0.85.
    k.pay = p / 100.0;
    k.payRenk = b.renk;
    // These three go through puan() as well, so a missing figure reads as zero percent and can't
    // be told from a real zero.
    k.satirlar.append({{{MaterialIcon::school, QStringLiteral("Öğrenci ") + yuzde(puan(r, "ogrenci_memnuniyet")), {}},
                        {MaterialIcon::familyRestroom, QStringLiteral("Veli ") + yuzde(puan(r, "veli_memnuniyet")), {}},
                        {MaterialIcon::calendarToday, QStringLiteral("Devam ") + yuzde(puan(r, "devam_orani")), {}}}});
    return k;
}

Kart KurumPerformansView::personelKarti(const Json &r)
{
    const double p = puan(r);
    const Bant b = bant(p);
    Kart k;
    k.id = satirId(r);
    k.basHarfler = basHarf(r);
    k.fotoRenk = b.renk;
    k.baslik = metinYaDaTire(r, "ad_soyad");
    k.satirlar.append({{{{}, metinYaDaTire(r, "departman"), {}}}});
    k.deger = yuzde(p);
    k.degerRenk = b.renk;
    k.degerAlt = b.etiket;
    return k;
}

// Used twice for one sheet: sayfa() first calls it with a null record to show the row at once,
// then passes it as the handler for the record that was read.
Detay KurumPerformansView::ogretmenDetayi(const Json &satir, const Json &okunan)
{
    // The record replaces the row as a whole and isn't merged with it: a field missing from a
    // non-empty record shows as missing even if the row has it.
    const Json &r = okunan.is_object() && !okunan.empty() ? okunan : satir;
    const double p = puan(r);
    Detay d;
    d.baslik = metinYaDaTire(r, "ad_soyad");
    d.altBaslik = metinYaDaTire(r, "brans");
    d.rozet = MaterialIcon::person;
    d.rozetRenk = bant(p).renk;
    d.satirlar.append({MaterialIcon::barChart, QStringLiteral("Performans: %1 (%2)").arg(yuzde(p), bant(p).etiket),
                       bant(p).renk});
    const Json &kriterler = json::member(r, "kriterler");
    // The score line is at index 0, so index 1 is the first criterion, or the line saying there is
    // none.
    d.ayracOnce = 1;
    if (!kriterler.is_array() || kriterler.empty()) {
        d.satirlar.append({MaterialIcon::info, QStringLiteral("Kriter bulunamadı"), {}});
    } else {
        // Every criterion is coloured by its own score, not by the teacher's total.
        for (const Json &k : kriterler) {
            const double kp = puan(k, "puan");
            d.satirlar.append({MaterialIcon::checkCircle,
                               metinYaDaTire(k, "kriter_adi") + QStringLiteral(": ") + yuzde(kp), bant(kp).renk});
        }
    }
    d.eylemler = {{QStringLiteral("Değerlendirme Yap"), MaterialIcon::edit, true, {},
                   QStringLiteral("Değerlendirme ekranı geliştiriliyor")}};
    return d;
}

Sayfa KurumPerformansView::sayfa()
{
    Sayfa s;
    s.baslik = QStringLiteral("Performans Değerlendirme");
    s.iz = {QStringLiteral("Kurum"), QStringLiteral("Yönetim")};
    s.duzen = Duzen::sekmeli;
    s.sira = Sira::birlikte;
    // Falls back to "bu_ay" while nothing is chosen. The reads capture it by value because they
    // run after sayfa() has returned.
    const auto donem = [](const Baglam &b) { return b.secimler.value(QStringLiteral("donem"), QStringLiteral("bu_ay")); };
    // The detail read takes the row's id as a parameter: a null id is passed on as no value, any
    // other as text.
    s.okumalar = {
        {QStringLiteral("ogretmenler"),
         [donem](const Baglam &b) { return KurumTesisApiService::performansOgretmenlerGetir(b.kurumId, donem(b)); }},
        {QStringLiteral("personel"),
         [donem](const Baglam &b) { return KurumTesisApiService::performansPersonelGetir(b.kurumId, donem(b)); }},
        // Asked with the lists; nothing on the page shows it.
        {QStringLiteral("istatistik"),
         [](const Baglam &b) { return KurumTesisApiService::performansIstatistik(b.kurumId); }, Kaynak::butun},
        {.liste = kOgretmenDetayi,
         .kaynak = Kaynak::butun,
         .uye = "data",
         .eksik = Eksik::bosaltilir,
         .parametreli = [donem](const Baglam &b, const Json &id) {
             return KurumTesisApiService::performansOgretmenDetayGetir(
                 b.kurumId, donem(b), id.is_null() ? std::nullopt : std::optional<QString>(json::toString(id)));
         }},
    };
    QList<FiltreDegeri> donemDegerleri;
    for (const QString &kod : donemler().kodlar())
        donemDegerleri.append({kod, donemler().etiket(kod), {}});
    s.filtreler = {{QStringLiteral("donem"), donemDegerleri}};
    SayfaEylemi menu;
    menu.ikon = Fa::filter;
    menu.ipucu = QStringLiteral("Dönem");
    menu.filtre = QStringLiteral("donem");
    s.eylemler = {menu};
    s.ust.ikon = MaterialIcon::calendarToday;
    s.ust.baslik = donemler().etiket(QStringLiteral("bu_ay"));
    // Looks the label up on each call, so the header follows the chosen period.
    s.ust.gorunum = [](KurumListeController &c) {
        return UstGorunum{donemler().etiket(c.secim(QStringLiteral("donem"))), MaterialIcon::calendarToday,
                          Renkler::mavi, {}};
    };
    s.ust.metin = [](KurumListeController &) { return QStringLiteral("Performans Dönemi"); };
    s.ust.listeler = {QStringLiteral("ogretmenler")};
    Sekme ogretmenler;
    ogretmenler.baslik = QStringLiteral("Öğretmenler");
    ogretmenler.ikon = MaterialIcon::school;
    ogretmenler.liste = QStringLiteral("ogretmenler");
    ogretmenler.kart = ogretmenKarti;
    ogretmenler.bosMetin = QStringLiteral("Öğretmen performans verisi bulunamadı");
    ogretmenler.satirlar = ogretmenSatirlari;
    ogretmenler.grup = [](const Json &r) {
        return json::intAt(r, kPodyumYeri) > 0
                   ? Grup{QStringLiteral("podyum"), QStringLiteral("En İyi Performans"), false, QStringLiteral("öğretmen")}
                   : Grup{QStringLiteral("tum"), QStringLiteral("Tüm Öğretmenler"), false, QStringLiteral("öğretmen")};
    };
    Sekme personel;
    personel.baslik = QStringLiteral("Personel");
    personel.ikon = MaterialIcon::people;
    personel.liste = QStringLiteral("personel");
    personel.kart = personelKarti;
    personel.bosMetin = QStringLiteral("Personel performans verisi bulunamadı");
    s.sekmeler = {ogretmenler, personel};
    s.detay = [](const Json &r) {
        Detay d = ogretmenDetayi(r, Json());
        d.okuma = kOgretmenDetayi;
        d.okundu = ogretmenDetayi;
        return d;
    };
    // Index 1 is the staff tab, by its position in s.sekmeler; reordering the tabs means changing
    // this number. On the teachers' tab this handler does nothing.
    s.dokunus = [](KurumListeController &c, const Json &) {
        if (c.seciliSekme() == 1)
            OfisBildirim::goster(c.bildirimStili(), OfisBildirim::Tur::bilgi,
                                 QStringLiteral("Personel detay geliştiriliyor"));
    };
    s.bosIkon = MaterialIcon::school;
    return s;
}

KurumPerformansView::KurumPerformansView(QWidget *parent)
    : OfisSayfaView(sayfa(), parent)
{
    setObjectName(QStringLiteral("kurumPerformansView"));
}

} // namespace KurumYonetim
