/*
 * Presents an institution's exam results in four tabs: general figures, the trend from exam to
 * exam, the successful students and those at risk. Four reads fill the controller's lists, and the
 * general one also fills the class and distribution lists out of its single answer. Sections and
 * cards are built from those lists by static functions that take a row and return display data.
 * Rank and change are not part of what the cards work out: they are written into copies of the
 * rows first, under "_sira" and "_fark". The successful tab can also turn its rows into a PDF
 * report to share or print.
 */
#include "kurum_sinav_analiz_view.h"

#include "core/guarded.h"
#include "modules/kurum/controllers/ofis/ofis_bildirim.h"
#include "platform/print_service.h"
#include "services/api_services/kurum_egitim_api_service.h"
#include "services/pdf/pdf_error.h"
#include "services/sinav_analiz/ogrenci_analiz_pdf_service.h"
#include "theme/renkler.h"

#include <cmath>

using namespace Ofis;

namespace {
// Names the list and map filled by the general read. The answer also holds an object called
// "genel", which is why the paths below begin with "genel." inside a map of the same name.
const QString kGenel = QStringLiteral("genel");
const QString kSiniflar = QStringLiteral("siniflar");
const QString kDagilim = QStringLiteral("dagilim");
const QString kRiskli = QStringLiteral("riskli");
const QString kBasarili = QStringLiteral("basarili");
const QString kTrend = QStringLiteral("trend");

// The values are in 0xAARRGGBB form. QColor's constructor from such a number ignores the alpha
// byte and makes the colour opaque.
const QColor kAnalizYesil{0xFF4CAF50};
const QColor kAnalizMavi{0xFF2196F3};
const QColor kAnalizTuruncu{0xFFFF9800};
const QColor kAnalizKirmizi{0xFFF44336};
const QColor kAnalizTeal{0xFF009688};
const QColor kAnalizKoyuTuruncu{0xFFFF5722};

QString tekOndalik(double v)
{
    return QString::number(v, 'f', 1);
}

// A member shown as sent, `eksik` when missing.
QString gibi(const Json &r, const char *anahtar, const QString &eksik = QStringLiteral("-"))
{
    const Json &v = json::member(r, anahtar);
    return v.is_null() ? eksik : json::toString(v);
}

// A plain function with the signature the summary cards need for .bicim, where its address is
// stored.
QString ondalikAlan(double v)
{
    return tekOndalik(v);
}

// One subject of the exam: its label, its number of questions, which is the divisor for the
// percentage, its colour, and the member of "genel" that holds its average.
struct Ders
{
    const char *etiket;
    int soru;
    QColor renk;
    const char *anahtar;
};
const Ders kDersler[] = {{"Türkçe", 40, kAnalizKirmizi, "ort_turkce"},
                         {"Matematik", 40, kAnalizMavi, "ort_mat"},
                         {"Fen", 20, kAnalizYesil, "ort_fen"},
                         {"Sosyal", 20, kAnalizTuruncu, "ort_sosyal"}};

// The top-three report of the latest exam from the successful rows, saved or printed.
QCoro::Task<> ilk3Rapor(KurumListeController &c, bool yazdir)
{
    OfisBildirim::notr(QStringLiteral("PDF Oluşturuluyor"),
                       yazdir ? QStringLiteral("İlk 3 öğrenci raporu yazdırılıyor...")
                              : QStringLiteral("İlk 3 öğrenci raporu hazırlanıyor..."),
                       OfisBildirim::Yer::alt, std::chrono::seconds(2));
    const Json &sinav = json::member(c.harita(kGenel)(), "sinav");
    // The rows are copied into an array of their own, which is then moved into the service, so the
    // controller's list stays as it is.
    Json sonuclar = Json::array();
    for (const Json &r : c.liste(kBasarili)())
        sonuclar.push_back(r);
    QString hata;
    try {
        // A null exam is let through to the service. Any other value that is not an object is
        // refused here, by an exception caught just below so that it takes the same route to the
        // user as a failure inside the service.
        if (!sinav.is_null() && !sinav.is_object())
            throw PdfError(QStringLiteral("Sınav bilgisi okunamadı"));
        if (yazdir)
            co_await OgrenciAnalizPdfService::generateTop3AndPrint(sinav, std::move(sonuclar));
        else
            co_await OgrenciAnalizPdfService::generateTop3AndShare(sinav, std::move(sonuclar));
    } catch (const PdfError &e) {
        hata = e.message();
    } catch (const PrintError &e) {
        hata = QString::fromStdString(e.what());
    }
    // The message is collected in the handlers and shown once here, for both kinds of error. It
    // stays empty when the report succeeds.
    if (!hata.isEmpty())
        OfisBildirim::hata(QStringLiteral("PDF oluşturulurken hata: ") + hata);
}

// Both ids are taken by value because the coroutine is started without being awaited and goes on
// after the tap handler has returned.
QCoro::Task<> ogrenciAnalizi(qint64 kurumId, qint64 ogrenciId)
{
    const ApiResponse r = co_await KurumEgitimApiService::sinavOgrenciAnaliz(kurumId, ogrenciId);
    if (r.success)
        OfisBildirim::bilgi(QStringLiteral("Öğrenci analiz detayları geliştiriliyor"), OfisBildirim::Yer::alt);
}

// The average net from exam to exam: one dot per trend row over a light area.
std::shared_ptr<Bolum> trendGrafigi()
{
    auto b = std::make_shared<Bolum>();
    b->baslik = QStringLiteral("Sınav Bazlı Ortalama Trendi");
    b->ikon = MaterialIcon::trendingUp;
    b->liste = kTrend;
    b->renk = kAnalizMavi;
    b->grafik = Grafik::cizgi;
    b->boy = 250;
    b->cubuklar = [](const KurumListeController &c) {
        QList<Cubuk> out;
        // The callback receives a const controller, while the list is reached through a non-const
        // accessor; the cast serves that and the rows are only read.
        for (const Json &r : const_cast<KurumListeController &>(c).liste(kTrend)()) {
            Cubuk k;
            k.etiket = KurumSinavAnalizView::kisaAd(gibi(r, "sinav_adi", QString()));
            // The plain number is kept beside its rounded text, so rounding to one decimal does
            // not touch the measure itself.
            k.olcu = KurumSinavAnalizView::sayi(r, "ort_net");
            k.deger = tekOndalik(k.olcu);
            out.append(std::move(k));
        }
        return out;
    };
    return b;
}

Sayfa genelSayfasi()
{
    Sayfa s = sekmeGovdesi();
    // Builds one summary card from a dotted path into the general map. The flag adds the
    // one-decimal format, which the averages and extremes get and the participant count does not.
    const auto kart = [](const char *etiket, QColor renk, IconGlyph ikon, const char *yol, bool ondalik) {
        OzetKart k{.etiket = QString::fromUtf8(etiket), .renk = renk, .ikon = ikon, .yol = QString::fromUtf8(yol),
                   .harita = kGenel};
        if (ondalik)
            k.bicim = &ondalikAlan;
        return k;
    };
    s.ozet = {kart("Katılımcı", kAnalizMavi, MaterialIcon::people, "genel.katilimci_sayisi", false),
              kart("Ortalama", kAnalizYesil, MaterialIcon::score, "genel.ort_net", true),
              kart("En Yüksek", kAnalizTeal, MaterialIcon::arrowUpward, "genel.max_net", true),
              kart("En Düşük", kAnalizTuruncu, MaterialIcon::arrowDownward, "genel.min_net", true)};
    Bolum dersler;
    dersler.baslik = QStringLiteral("Ders Bazlı Ortalamalar");
    dersler.ikon = MaterialIcon::assessment;
    dersler.harita = kGenel;
    dersler.cubuklar = [](const KurumListeController &c) {
        const Json &genel = json::member(const_cast<KurumListeController &>(c).harita(kGenel)(), "genel");
        QList<Cubuk> out;
        for (const Ders &d : kDersler) {
            const double ort = KurumSinavAnalizView::sayi(genel, d.anahtar);
            // An average of 26 on 40 questions gives 65, so the share is 0.65 and the text "%65".
            // Wrong answers can push a net below zero: -2 on 20 gives a share of 0 through the
            // clamp, while the text still reads "%-10".
            const double p = KurumSinavAnalizView::yuzde(ort, d.soru);
            Cubuk k{QString::fromUtf8(d.etiket), tekOndalik(ort), std::clamp(p / 100.0, 0.0, 1.0), d.renk};
            k.alt = QStringLiteral("%") + QString::number(std::lround(p));
            out.append(std::move(k));
        }
        return out;
    };
    dersler.halkalar = true;
    Bolum siniflar{.baslik = QStringLiteral("Sınıf Ortalamaları"), .liste = kSiniflar,
                   .kart = &KurumSinavAnalizView::sinifKarti, .bosMetin = QStringLiteral("Sınıf verisi bulunamadı")};
    Bolum dagilim;
    dagilim.baslik = QStringLiteral("Net Dağılımı");
    dagilim.ikon = MaterialIcon::barChart;
    dagilim.liste = kDagilim;
    dagilim.sutunlar = true;
    dagilim.grafik = Grafik::sutun;
    dagilim.boy = 200;
    dagilim.bosMetin = QStringLiteral("Dağılım verisi bulunamadı");
    dagilim.cubuklar = [](const KurumListeController &c) {
        const QList<Json> &satirlar = const_cast<KurumListeController &>(c).liste(kDagilim)();
        // The largest count has to be known before any column can be sized, hence the two passes
        // over the rows. It stays 0 for an empty list.
        double enCok = 0;
        for (const Json &r : satirlar)
            enCok = std::max(enCok, KurumSinavAnalizView::sayi(r, "sayi"));
        QList<Cubuk> out;
        for (const Json &r : satirlar) {
            const QString aralik = json::stringAt(r, "aralik");
            const double n = KurumSinavAnalizView::sayi(r, "sayi");
            // The label on the column is the count as sent, while its size and measure use the
            // checked number from sayi().
            Cubuk c{aralik, gibi(r, "sayi", QStringLiteral("0")), cubukPayi(n, enCok),
                    KurumSinavAnalizView::dagilimRengi(aralik)};
            c.olcu = n;
            out.append(std::move(c));
        }
        return out;
    };
    s.bolumler = {dersler, siniflar, dagilim};
    return s;
}
} // namespace

// Reads a number for calculation: a missing member gives 0, and so does NaN or infinity, which
// would otherwise spread into the maximum, the shares and the differences. Where a missing value
// should look different from 0, the caller has to test for null itself, as sinifKarti does.
double KurumSinavAnalizView::sayi(const Json &r, const char *anahtar)
{
    const double v = json::toDouble(json::member(r, anahtar), 0.0);
    return std::isfinite(v) ? v : 0.0;
}

// The lower limits are inclusive: 80 is green, 79.9 blue, 60 blue, 59.9 orange, and anything under
// 40 red.
QColor KurumSinavAnalizView::ortalamaRengi(double ortNet)
{
    return ortNet >= 80 ? kAnalizYesil : ortNet >= 60 ? kAnalizMavi : ortNet >= 40 ? kAnalizTuruncu : kAnalizKirmizi;
}

// Judges a range by how its text begins, not by parsing it. "0-20" is red and "20-40" orange,
// while "100-120" matches none of the prefixes and falls to the last colour.
QColor KurumSinavAnalizView::dagilimRengi(const QString &aralik)
{
    if (aralik.startsWith(u'0'))
        return kAnalizKirmizi;
    if (aralik.startsWith(QStringLiteral("20")))
        return kAnalizTuruncu;
    if (aralik.startsWith(QStringLiteral("40")))
        return QColor(0xFFFFC107);
    if (aralik.startsWith(QStringLiteral("60")))
        return QColor(0xFF8BC34A);
    if (aralik.startsWith(QStringLiteral("80")))
        return kAnalizYesil;
    return kAnalizTeal;
}

// Ranks 1 to 3 have colours of their own, and these are the same ranks that basariliKarti marks
// with a trophy. Every other number, 0 included, gets the blue.
QColor KurumSinavAnalizView::siraRengi(int sira)
{
    switch (sira) {
    case 1:
        return QColor(0xFFFFC107);
    case 2:
        return QColor(0xFFBDBDBD);
    case 3:
        return QColor(0xFFBCAAA4);
    default:
        return kAnalizMavi;
    }
}

// The average is a double, so the division keeps its fraction. A question count of 0 or less
// yields 0 instead of dividing.
double KurumSinavAnalizView::yuzde(double ortalama, int soruSayisi)
{
    return soruSayisi > 0 ? ortalama / soruSayisi * 100.0 : 0.0;
}

// Shortens the name for the chart's axis without adding an ellipsis: "Deneme Sınavı 3" becomes
// "Deneme S".
QString KurumSinavAnalizView::kisaAd(const QString &ad)
{
    return ad.size() > 8 ? ad.left(8) : ad;
}

Kart KurumSinavAnalizView::sinifKarti(const Json &r)
{
    Kart k;
    const QString sinif = gibi(r, "sinif");
    k.doluDaire = true;
    k.kutu = 44;
    k.plaka = true;
    k.kutuUst = sinif;
    k.rozetRenk = ortalamaRengi(sayi(r, "ort_net"));
    k.baslik = sinif + QStringLiteral(". Sınıf");
    k.satirlar = {{{{{}, gibi(r, "ogrenci_sayisi", QStringLiteral("0")) + QStringLiteral(" öğrenci"), {}}}}};
    // Checked before formatting because sayi() would turn a missing average into 0.0; the card
    // shows "-" instead.
    const Json &ort = json::member(r, "ort_net");
    k.deger = (ort.is_null() ? QStringLiteral("-") : tekOndalik(sayi(r, "ort_net"))) + QStringLiteral(" net");
    return k;
}

// Adds to each row its change from the row before it, so the rows must arrive in exam order,
// oldest first. Averages of 52.5 and then 55.0 give the second row 2.5. The copies from
// siraliSatirlar line up with the input index for index, and the loop starts at 1 because the
// first exam has nothing to be compared with.
QList<Json> KurumSinavAnalizView::trendSatirlari(const QList<Json> &satirlar)
{
    QList<Json> out = siraliSatirlar(satirlar);
    for (qsizetype i = 1; i < out.size(); ++i)
        out[i]["_fark"] = sayi(satirlar[i], "ort_net") - sayi(satirlar[i - 1], "ort_net");
    return out;
}

Kart KurumSinavAnalizView::trendKarti(const Json &r)
{
    Kart k;
    const double ort = sayi(r, "ort_net");
    k.doluDaire = true;
    k.kutu = 44;
    k.plaka = true;
    k.kutuUst = gibi(r, "_sira");
    k.rozetRenk = ortalamaRengi(ort);
    k.baslik = gibi(r, "sinav_adi");
    k.satirlar = {{{{{}, gibi(r, "sinav_tarihi") + QStringLiteral(" • ") + gibi(r, "katilimci", QStringLiteral("0"))
                             + QStringLiteral(" katılımcı"),
                     {}}}}};
    k.deger = tekOndalik(ort) + QStringLiteral(" net");
    // The first exam carries no "_fark" and so gets no chip, which differs from a change of
    // exactly 0, shown in grey.
    if (json::has(r, "_fark")) {
        const double d = json::doubleAt(r, "_fark");
        // The sign is dropped from the text because the arrow and the colour already tell the
        // direction.
        const QString fark = tekOndalik(std::abs(d));
        const IconGlyph ikon = d > 0 ? MaterialIcon::arrowUpward : d < 0 ? MaterialIcon::arrowDownward
                                                                         : MaterialIcon::removeCircle;
        const QColor renk = d > 0 ? kAnalizYesil : d < 0 ? kAnalizKirmizi : Renkler::gri;
        k.cipler.append({ikon, fark, renk});
    }
    return k;
}

// A card function sees one row and not its position, so the 1-based position is stored in the row.
// The copies keep the input unchanged, and the order is taken as it comes, with no sorting here.
QList<Json> KurumSinavAnalizView::siraliSatirlar(const QList<Json> &satirlar)
{
    QList<Json> out;
    out.reserve(satirlar.size());
    for (qsizetype i = 0; i < satirlar.size(); ++i) {
        Json r = satirlar[i];
        r["_sira"] = qint64(i + 1);
        out.append(std::move(r));
    }
    return out;
}

Kart KurumSinavAnalizView::basariliKarti(const Json &r)
{
    Kart k;
    k.id = satirId(r);
    // Depends on the tab passing its rows through siraliSatirlar first; the number is this page's
    // own and not a field of the service.
    const int sira = int(json::intAt(r, "_sira"));
    k.doluDaire = true;
    k.rozetRenk = siraRengi(sira);
    // The first three show a trophy in place of a number, and from the fourth on the number itself
    // stands in the box.
    if (sira >= 1 && sira <= 3)
        k.rozet = MaterialIcon::emojiEvents;
    else {
        k.kutuUst = QString::number(sira);
        k.kutu = 44;
        k.plaka = true;
    }
    k.baslik = gibi(r, "ad_soyad");
    k.satirlar = {{{{{}, gibi(r, "sinif") + QStringLiteral(". Sınıf"), {}}}}};
    k.deger = tekOndalik(sayi(r, "toplam_net")) + QStringLiteral(" net");
    k.degerAlt = QStringLiteral("T:%1 M:%2")
                     .arg(gibi(r, "turkce_net", QStringLiteral("0")), gibi(r, "matematik_net", QStringLiteral("0")));
    return k;
}

Kart KurumSinavAnalizView::riskliKarti(const Json &r)
{
    Kart k;
    k.id = satirId(r);
    k.doluDaire = true;
    k.rozet = MaterialIcon::warning;
    k.rozetRenk = kAnalizKirmizi;
    k.zemin = kAnalizKirmizi;
    k.baslik = gibi(r, "ad_soyad");
    // Two different figures appear on this card: the average over exams in this line, and the net
    // of the last exam as the main value.
    k.satirlar = {{{{{}, gibi(r, "sinif") + QStringLiteral(". Sınıf • Ort: ") + tekOndalik(sayi(r, "ortalama")), {}}}}};
    k.deger = tekOndalik(sayi(r, "toplam_net")) + QStringLiteral(" net");
    k.degerRenk = kAnalizKirmizi;
    k.degerAlt = QStringLiteral("Son Sınav");
    return k;
}

Sayfa KurumSinavAnalizView::sayfa()
{
    Sayfa s;
    s.baslik = QStringLiteral("Sınav Analiz");
    s.iz = {QStringLiteral("Kurum"), QStringLiteral("Akademik")};
    s.duzen = Duzen::sekmeli;
    s.sira = Sira::birlikte;
    // Classes and distribution have no read of their own. The general answer is kept whole, and
    // .ekHedefler sends its two arrays to those lists, so one request feeds every section of the
    // first tab.
    s.okumalar = {
        {.liste = kGenel,
         .istek = [](const Baglam &b) { return KurumEgitimApiService::sinavGenelAnalizGetir(b.kurumId); },
         .kaynak = Kaynak::butun,
         .eksik = Eksik::bosaltilir,
         .ekHedefler = {{kSiniflar, "sinif_ortalamalari"}, {kDagilim, "net_dagilim"}},
         .bicimler = {{"genel"}}},
        {.liste = kRiskli,
         .istek = [](const Baglam &b) { return KurumEgitimApiService::sinavRiskliOgrenciler(b.kurumId); },
         .eksik = Eksik::bosaltilir},
        {.liste = kBasarili,
         .istek = [](const Baglam &b) { return KurumEgitimApiService::sinavBasariliOgrenciler(b.kurumId); },
         .eksik = Eksik::bosaltilir},
        {.liste = kTrend,
         .istek = [](const Baglam &b) { return KurumEgitimApiService::sinavTrendAnaliz(b.kurumId); },
         .eksik = Eksik::bosaltilir},
    };
    // A tab's .satirlar function prepares the rows its .kart function draws, so the two go in
    // pairs: trendKarti needs "_sira" and "_fark", basariliKarti needs "_sira". The report buttons
    // ask for at least 3 rows, as the report is about the top three.
    s.sekmeler = {
        {.baslik = QStringLiteral("Genel"), .ikon = MaterialIcon::analytics, .liste = kGenel, .sayfa = genelSayfasi},
        {.baslik = QStringLiteral("Trend"), .ikon = MaterialIcon::trendingUp, .liste = kTrend, .kart = trendKarti,
         .bosMetin = QStringLiteral("Trend verisi bulunamadı"), .satirlar = trendSatirlari,
         .bosIkonu = MaterialIcon::trendingUp, .ustBolum = trendGrafigi(),
         .listeBasligi = QStringLiteral("Sınav Listesi")},
        {.baslik = QStringLiteral("Başarılı"), .ikon = MaterialIcon::star, .liste = kBasarili, .kart = basariliKarti,
         .bosMetin = QStringLiteral("Başarılı öğrenci verisi bulunamadı"), .satirlar = siraliSatirlar,
         .bosIkonu = MaterialIcon::emojiEvents,
         .dugmeSatiri = {{QStringLiteral("İlk 3 Raporu Paylaş"), MaterialIcon::pictureAsPdf, kAnalizKoyuTuruncu, false,
                          [](KurumListeController &c) { return ilk3Rapor(c, false); }},
                         {QStringLiteral("İlk 3 Raporu Yazdır"), MaterialIcon::print, kAnalizKoyuTuruncu, true,
                          [](KurumListeController &c) { return ilk3Rapor(c, true); }}},
         .dugmeSatiriEnAz = 3},
        {.baslik = QStringLiteral("Riskli"), .ikon = MaterialIcon::warning, .liste = kRiskli, .kart = riskliKarti,
         .bosMetin = QStringLiteral("Riskli öğrenci bulunmuyor"), .bosIkonu = MaterialIcon::checkCircle},
    };
    // A student's row asks for the analysis; a row without a valid id sends nothing.
    s.dokunus = [](KurumListeController &c, const Json &satir) {
        const qint64 id = satirId(satir);
        // The handler is set for the whole page, so it can be given rows that are not students.
        // Having "ad_soyad", the member both student cards use as their title, is what tells a
        // student's row from a class or an exam.
        if (id <= 0 || !json::has(satir, "ad_soyad") || c.kurumId() <= 0)
            return;
        // The request runs on its own after this handler returns, and takes only the two numbers
        // with it, not the controller or the row.
        Guarded::start(ogrenciAnalizi(c.kurumId(), id));
    };
    s.bosMetin = QStringLiteral("Kayıt yok");
    return s;
}

KurumSinavAnalizView::KurumSinavAnalizView(QWidget *parent)
    : OfisSayfaView(sayfa(), parent)
{
    setObjectName(QStringLiteral("kurumSinavAnalizView"));
}
