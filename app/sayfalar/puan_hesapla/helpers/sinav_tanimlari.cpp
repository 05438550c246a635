/*
 * Builds the calculator's exams from a table of literals. Each row is turned by yap into a
 * heap-allocated SinavTuru with its subjects, and tumSinavlar returns them in table order. That
 * order carries meaning: the page takes the first entry as TYT and picks the others by index. The
 * result owns everything in it and shares nothing with an earlier call, so text typed into one
 * list does not appear in another.
 */
#include "sinav_tanimlari.h"

#include <initializer_list>

namespace {
// One subject row: the name, the number of questions and the icon, filled by position.
struct Ders
{
    const char *ad;
    // Upper limit for the correct and wrong answers, singly and added together. It also feeds
    // toplamSoru, so the rows of an exam have to add up to its real size, as 40 + 40 + 20 + 20 =
    // 120 for TYT.
    int soru;
    IconGlyph ikon;
};

// One exam row. The members are filled by position, so a new one has to be added at the same place
// in every row below.
struct Sinav
{
    const char *id;
    const char *kisaAd;
    // The part before "•" doubles as the short description (see kisaAciklama). A question count
    // after it is only text and is not checked against the subjects.
    const char *altBaslik;
    // Written as 0xAARRGGBB; the leading FF makes the colour opaque.
    QRgb renk;
    const char *grup;
    bool obpGerekli;
    const char *puanAciklamasi;
    IconGlyph ikon;
    std::initializer_list<Ders> dersler;
};

// Copies a row into an object of its own, so nothing in the result refers back to the table.
std::unique_ptr<SinavTuru> yap(const Sinav &s)
{
    auto sinav = std::make_unique<SinavTuru>();
    sinav->id = QString::fromUtf8(s.id);
    sinav->kisaAd = QString::fromUtf8(s.kisaAd);
    sinav->altBaslik = QString::fromUtf8(s.altBaslik);
    sinav->ikon = s.ikon;
    // fromRgba keeps the alpha byte, which the QColor constructor taking a QRgb would ignore. A
    // row without the leading FF would therefore come out transparent.
    sinav->renk = QColor::fromRgba(s.renk);
    sinav->grup = QString::fromUtf8(s.grup);
    sinav->obpGerekli = s.obpGerekli;
    sinav->puanAciklamasi = QString::fromUtf8(s.puanAciklamasi);
    // The subjects are held by pointer: their const members rule out assignment, and their
    // addresses stay fixed when the vector grows.
    for (const Ders &d : s.dersler)
        sinav->dersler.push_back(
            std::make_unique<DersGirisi>(QString::fromUtf8(d.ad), d.ikon, d.soru));
    return sinav;
}
} // namespace

SinavListesi SinavTanimlari::tumSinavlar()
{
    // A local table, so the subject lists live until the function returns, which is after the last
    // yap call has read them.
    const Sinav tanimlar[] = {
        {"tyt",
         "TYT",
         "Temel Yeterlilik Testi • 120 Soru",
         0xFF005DA9,
         "YKS",
         true,
         "TYT Puanı (yaklaşık)",
         Fa::graduationCap,
         {{"Türkçe", 40, Fa::book},
          {"Matematik", 40, Fa::squareRootVariable},
          {"Fen Bilimleri", 20, Fa::flask},
          {"Sosyal Bilimler", 20, Fa::landmark}}},
        {"ayt_say",
         "AYT-SAY",
         "Sayısal Puan Türü • 80 Soru",
         0xFF1565C0,
         "YKS",
         true,
         "SAY Puanı (yaklaşık)",
         Fa::calculator,
         {{"Matematik", 40, Fa::squareRootVariable},
          {"Fizik", 14, Fa::atom},
          {"Kimya", 13, Fa::vial},
          {"Biyoloji", 13, Fa::dna}}},
        {"ayt_ea",
         "AYT-EA",
         "Eşit Ağırlık Puan Türü",
         0xFF00838F,
         "YKS",
         true,
         "EA Puanı (yaklaşık)",
         Fa::scaleBalanced,
         {{"Matematik", 40, Fa::squareRootVariable},
          {"Edebiyat", 24, Fa::featherPointed},
          {"Tarih-1", 10, Fa::clockRotateLeft},
          {"Coğrafya-1", 6, Fa::earthEurope}}},
        {"ayt_soz",
         "AYT-SÖZ",
         "Sözel Puan Türü",
         0xFF6A1B9A,
         "YKS",
         true,
         "SÖZ Puanı (yaklaşık)",
         Fa::bookOpen,
         {{"Edebiyat", 24, Fa::featherPointed},
          {"Tarih-1", 10, Fa::clockRotateLeft},
          {"Coğrafya-1", 6, Fa::earthEurope},
          {"Tarih-2", 11, Fa::scroll},
          {"Coğrafya-2", 11, Fa::mapLocationDot},
          {"Felsefe Grubu", 12, Fa::brain},
          {"Din K./Felsefe", 6, Fa::bookQuran}}},
        {"ydt",
         "YDT",
         "Yabancı Dil Testi • 80 Soru",
         0xFF00695C,
         "YKS",
         true,
         "DİL Puanı (yaklaşık)",
         Fa::language,
         {{"Yabancı Dil", 80, Fa::language}}},
        {"lgs",
         "LGS",
         "Liselere Geçiş Sınavı • 90 Soru",
         0xFFE65100,
         "DİĞER",
         false,
         "LGS Puanı (500 üzerinden)",
         Fa::school,
         {{"Türkçe", 20, Fa::book},
          {"Matematik", 20, Fa::squareRootVariable},
          {"Fen Bilimleri", 20, Fa::flask},
          {"İnkılap Tarihi", 10, Fa::clockRotateLeft},
          {"İngilizce", 10, Fa::language},
          {"Din Kültürü", 10, Fa::bookQuran}}},
        {"kpss",
         "KPSS",
         "Kamu Personel Seçme • GY+GK",
         0xFF283593,
         "DİĞER",
         false,
         "KPSS P3 Puanı (yaklaşık)",
         Fa::buildingColumns,
         {{"GY - Türkçe", 30, Fa::book},
          {"GY - Matematik", 30, Fa::squareRootVariable},
          {"GK - Tarih", 27, Fa::clockRotateLeft},
          {"GK - Coğrafya", 18, Fa::earthEurope},
          {"GK - Vatandaşlık", 9, Fa::scaleBalanced},
          {"GK - Güncel", 6, Fa::newspaper}}},
        {"dgs",
         "DGS",
         "Dikey Geçiş Sınavı • 100 Soru",
         0xFF4E342E,
         "DİĞER",
         false,
         "DGS EA Puanı (yaklaşık)",
         Fa::arrowTurnUp,
         {{"Sayısal Yetenek", 50, Fa::squareRootVariable}, {"Sözel Yetenek", 50, Fa::book}}},
        {"ales",
         "ALES",
         "Akademik Giriş Sınavı • 100 Soru",
         0xFF1B5E20,
         "DİĞER",
         false,
         "ALES EA Puanı (yaklaşık)",
         Fa::userGraduate,
         {{"Sayısal", 50, Fa::squareRootVariable}, {"Sözel", 50, Fa::book}}},
    };
    SinavListesi out;
    out.reserve(std::size(tanimlar));
    // Keeps the table order, so TYT has to stay the first row.
    for (const Sinav &s : tanimlar)
        out.push_back(yap(s));
    return out;
}
