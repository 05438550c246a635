#include "sinav_tanimlari.h"

#include <initializer_list>

namespace {
struct Ders
{
    const char *ad;
    int soru;
    char32_t ikon;
    IconFont font = IconFont::faSolid;
};

struct Sinav
{
    const char *id;
    const char *kisaAd;
    const char *altBaslik;
    QRgb renk;
    const char *grup;
    bool obpGerekli;
    const char *puanAciklamasi;
    char32_t ikon;
    std::initializer_list<Ders> dersler;
};

std::unique_ptr<SinavTuru> yap(const Sinav &s)
{
    auto sinav = std::make_unique<SinavTuru>();
    sinav->id = QString::fromUtf8(s.id);
    sinav->kisaAd = QString::fromUtf8(s.kisaAd);
    sinav->altBaslik = QString::fromUtf8(s.altBaslik);
    sinav->ikon = {IconFont::faSolid, s.ikon};
    sinav->renk = QColor::fromRgba(s.renk);
    sinav->grup = QString::fromUtf8(s.grup);
    sinav->obpGerekli = s.obpGerekli;
    sinav->puanAciklamasi = QString::fromUtf8(s.puanAciklamasi);
    for (const Ders &d : s.dersler)
        sinav->dersler.push_back(std::make_unique<DersGirisi>(
            QString::fromUtf8(d.ad), IconGlyph{d.font, d.ikon}, d.soru));
    return sinav;
}
} // namespace

SinavListesi SinavTanimlari::tumSinavlar()
{
    const Sinav tanimlar[] = {
        {"tyt",
         "TYT",
         "Temel Yeterlilik Testi • 120 Soru",
         0xFF005DA9,
         "YKS",
         true,
         "TYT Puanı (yaklaşık)",
         0xF19D,
         {{"Türkçe", 40, 0xF02D},
          {"Matematik", 40, 0xF698},
          {"Fen Bilimleri", 20, 0xF0C3},
          {"Sosyal Bilimler", 20, 0xF66F}}},
        {"ayt_say",
         "AYT-SAY",
         "Sayısal Puan Türü • 80 Soru",
         0xFF1565C0,
         "YKS",
         true,
         "SAY Puanı (yaklaşık)",
         0xF1EC,
         {{"Matematik", 40, 0xF698},
          {"Fizik", 14, 0xF5D2},
          {"Kimya", 13, 0xF492},
          {"Biyoloji", 13, 0xF471}}},
        {"ayt_ea",
         "AYT-EA",
         "Eşit Ağırlık Puan Türü",
         0xFF00838F,
         "YKS",
         true,
         "EA Puanı (yaklaşık)",
         0xF24E,
         {{"Matematik", 40, 0xF698},
          {"Edebiyat", 24, 0xF56B},
          {"Tarih-1", 10, 0xF1DA},
          {"Coğrafya-1", 6, 0xF7A2}}},
        {"ayt_soz",
         "AYT-SÖZ",
         "Sözel Puan Türü",
         0xFF6A1B9A,
         "YKS",
         true,
         "SÖZ Puanı (yaklaşık)",
         0xF518,
         {{"Edebiyat", 24, 0xF56B},
          {"Tarih-1", 10, 0xF1DA},
          {"Coğrafya-1", 6, 0xF7A2},
          {"Tarih-2", 11, 0xF70E},
          {"Coğrafya-2", 11, 0xF5A0},
          {"Felsefe Grubu", 12, 0xF5DC},
          {"Din K./Felsefe", 6, 0xF687}}},
        {"ydt",
         "YDT",
         "Yabancı Dil Testi • 80 Soru",
         0xFF00695C,
         "YKS",
         true,
         "DİL Puanı (yaklaşık)",
         0xF1AB,
         {{"Yabancı Dil", 80, 0xF1AB}}},
        {"lgs",
         "LGS",
         "Liselere Geçiş Sınavı • 90 Soru",
         0xFFE65100,
         "DİĞER",
         false,
         "LGS Puanı (500 üzerinden)",
         0xF549,
         {{"Türkçe", 20, 0xF02D},
          {"Matematik", 20, 0xF698},
          {"Fen Bilimleri", 20, 0xF0C3},
          {"İnkılap Tarihi", 10, 0xF1DA},
          {"İngilizce", 10, 0xF1AB},
          {"Din Kültürü", 10, 0xF687}}},
        {"kpss",
         "KPSS",
         "Kamu Personel Seçme • GY+GK",
         0xFF283593,
         "DİĞER",
         false,
         "KPSS P3 Puanı (yaklaşık)",
         0xF19C,
         {{"GY - Türkçe", 30, 0xF02D},
          {"GY - Matematik", 30, 0xF698},
          {"GK - Tarih", 27, 0xF1DA},
          {"GK - Coğrafya", 18, 0xF7A2},
          {"GK - Vatandaşlık", 9, 0xF24E},
          {"GK - Güncel", 6, 0xF1EA, IconFont::faRegular}}},
        {"dgs",
         "DGS",
         "Dikey Geçiş Sınavı • 100 Soru",
         0xFF4E342E,
         "DİĞER",
         false,
         "DGS EA Puanı (yaklaşık)",
         0xF148,
         {{"Sayısal Yetenek", 50, 0xF698}, {"Sözel Yetenek", 50, 0xF02D}}},
        {"ales",
         "ALES",
         "Akademik Giriş Sınavı • 100 Soru",
         0xFF1B5E20,
         "DİĞER",
         false,
         "ALES EA Puanı (yaklaşık)",
         0xF501,
         {{"Sayısal", 50, 0xF698}, {"Sözel", 50, 0xF02D}}},
    };
    SinavListesi out;
    out.reserve(std::size(tanimlar));
    for (const Sinav &s : tanimlar)
        out.push_back(yap(s));
    return out;
}
