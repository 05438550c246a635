/*
 * Maps the code words for question type, difficulty and source to enums and back, and reads
 * question and assignment records from JSON. The three enums share CodeTable, which pairs a word
 * with an enumerator by position and holds the value for unknown words. The record readers pass
 * optional texts to these parsers, so a missing code and an unknown one end in the same fallback.
 */
#include "soru_models.h"

#include "models/model_json.h"

#include <array>

using namespace ModelJson;

namespace {
// Index i in codes stands for the enumerator with value i, so the words must keep the enum's order
// and the enum must count up from 0 without gaps.
template<typename E, std::size_t N>
struct CodeTable
{
    std::array<const char *, N> codes;
    E fallback;

    E parse(const std::optional<QString> &k) const
    {
        // The match is exact: in kZorluk "zor" is found at 2 and gives SoruZorluk(2), while "Zor"
        // or no value gives the fallback orta.
        if (k) {
            for (std::size_t i = 0; i < N; ++i) {
                if (*k == QLatin1String(codes[i]))
                    return E(i);
            }
        }
        return fallback;
    }
    // The index is not checked, so the enumerator must have a word in the table.
    QString kod(E e) const { return QString::fromLatin1(codes[std::size_t(e)]); }
};

// The size is written by hand. A list with too few words still compiles and leaves null pointers
// at its end, so size, words and enum have to change together.
constexpr CodeTable<SoruTip, 4> kTip{{"coktan_secmeli", "acik_uclu", "dogru_yanlis", "bosluk_doldurma"},
                                     SoruTip::coktanSecmeli};
constexpr CodeTable<SoruZorluk, 3> kZorluk{{"kolay", "orta", "zor"}, SoruZorluk::orta};
constexpr CodeTable<SoruKaynak, 8> kKaynak{
    {"manuel", "ai", "pdf", "foto", "ocr", "csv", "ogrenci", "kopya"}, SoruKaynak::manuel};

// Used by toString only; these differ from the codes, as in "acikUclu" against "acik_uclu".
constexpr std::array<const char *, 4> kTipNames{"coktanSecmeli", "acikUclu", "dogruYanlis",
                                                "boslukDoldurma"};
constexpr std::array<const char *, 3> kZorlukNames{"kolay", "orta", "zor"};
} // namespace

namespace SoruTipKod {
SoruTip parse(const std::optional<QString> &k)
{
    return kTip.parse(k);
}
QString kod(SoruTip t)
{
    return kTip.kod(t);
}
QString label(SoruTip t)
{
    // Same order as the enum again, since the value is used as the index.
    static const std::array<QString, 4> labels{QStringLiteral("Çoktan Seçmeli"),
                                               QStringLiteral("Açık Uçlu"),
                                               QStringLiteral("Doğru / Yanlış"),
                                               QStringLiteral("Boşluk Doldurma")};
    return labels[std::size_t(t)];
}
QString toString(SoruTip t)
{
    return QStringLiteral("SoruTip.") + QLatin1String(kTipNames[std::size_t(t)]);
}
} // namespace SoruTipKod

namespace SoruZorlukKod {
SoruZorluk parse(const std::optional<QString> &k)
{
    return kZorluk.parse(k);
}
QString kod(SoruZorluk z)
{
    return kZorluk.kod(z);
}
QString label(SoruZorluk z)
{
    static const std::array<QString, 3> labels{QStringLiteral("Kolay"), QStringLiteral("Orta"),
                                               QStringLiteral("Zor")};
    return labels[std::size_t(z)];
}
QString toString(SoruZorluk z)
{
    return QStringLiteral("SoruZorluk.") + QLatin1String(kZorlukNames[std::size_t(z)]);
}
} // namespace SoruZorlukKod

namespace SoruKaynakKod {
SoruKaynak parse(const std::optional<QString> &k)
{
    return kKaynak.parse(k);
}
QString kod(SoruKaynak s)
{
    return kKaynak.kod(s);
}
QString toString(SoruKaynak s)
{
    // The source codes serve as names too, so changing a code also changes this text.
    return QStringLiteral("SoruKaynak.") + kKaynak.kod(s);
}
} // namespace SoruKaynakKod

Soru Soru::fromJson(const Json &j)
{
    Soru s;
    s.id = integer(j, "id");
    s.seviyeId = integer(j, "seviye_id");
    s.dersId = integer(j, "ders_id");
    s.konuId = integer(j, "konu_id");
    s.baslik = optionalText(j, "baslik");
    s.soruMetni = text(j, "soru_metni");
    s.gorselUrl = optionalText(j, "gorsel_url");
    s.tip = SoruTipKod::parse(optionalText(j, "tip"));
    s.zorluk = SoruZorlukKod::parse(optionalText(j, "zorluk"));
    const Json &secenekler = json::member(j, "secenekler");
    // Anything but an array leaves the options empty. Elements are turned into text in their
    // order, so a number 4 becomes the option "4".
    if (secenekler.is_array()) {
        for (const Json &v : secenekler)
            s.secenekler.append(json::toString(v));
    }
    s.dogruCevap = optionalText(j, "dogru_cevap");
    s.cozumMetni = optionalText(j, "cozum_metni");
    s.cozumVideoUrl = optionalText(j, "cozum_video_url");
    s.etiketler = optionalText(j, "etiketler");
    s.yukleyenRol = text(j, "yukleyen_rol");
    s.yukleyenId = integer(j, "yukleyen_id");
    s.yukleyenAd = optionalText(j, "yukleyen_ad");
    s.kullanimSayisi = integer(j, "kullanim_sayisi");
    s.olusturmaKaynak = SoruKaynakKod::parse(optionalText(j, "olusturma_kaynak"));
    return s;
}

SoruAtama SoruAtama::fromJson(const Json &j)
{
    SoruAtama a;
    a.id = integer(j, "id");
    a.baslik = text(j, "baslik");
    a.soruSayisi = integer(j, "soru_sayisi");
    a.ogrenciSayisi = integer(j, "ogrenci_sayisi");
    a.tamamlayan = integer(j, "tamamlayan");
    return a;
}

OgrenciAtama OgrenciAtama::fromJson(const Json &j)
{
    OgrenciAtama a;
    // atama_id is used only when id is missing or null: a record with just atama_id 9 gets id 9,
    // but an id of 0 stays 0.
    a.id = integer(j, json::member(j, "id").is_null() ? "atama_id" : "id");
    a.baslik = text(j, "baslik");
    a.atayanAd = optionalText(j, "atayan_ad");
    const QDateTime sonTarih = dateTime(j, "son_tarih");
    // A missing and an unreadable deadline both leave the member at its default.
    if (sonTarih.isValid())
        a.sonTarih = sonTarih;
    a.durum = text(j, "durum", QStringLiteral("atandi"));
    a.toplamSoru = integer(j, "toplam_soru");
    a.cevaplanan = integer(j, "cevaplanan");
    a.dogru = integer(j, "dogru");
    a.yanlis = integer(j, "yanlis");
    a.bos = integer(j, "bos");
    // Scores and the percentage go through real because integer would read 87.5 as 0.
    a.alinanPuan = real(j, "alinan_puan");
    a.toplamPuan = real(j, "toplam_puan");
    a.yuzde = real(j, "yuzde");
    return a;
}

AtamaSoru AtamaSoru::fromJson(const Json &j)
{
    // The question and the student's answer sit side by side in one object, so the same j is read
    // for both. An unanswered question keeps no value, apart from an empty answer.
    return AtamaSoru{Soru::fromJson(j), optionalText(j, "ogrenci_cevap")};
}
