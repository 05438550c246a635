/*
 * Declares plain value records for questions and assignments, each built from a JSON object by its
 * own static fromJson. Questions carry three enums whose text codes are converted by the matching
 * namespaces. The records nest by value: a question inside an assignment is a complete Soru plus
 * the answer given to it, so copying one shares no state with another.
 */
#pragma once

#include "core/json.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

// Question-bank records as the service sends them.

enum class SoruTip { coktanSecmeli, acikUclu, dogruYanlis, boslukDoldurma };
enum class SoruZorluk { kolay, orta, zor };
enum class SoruKaynak { manuel, ai, pdf, foto, ocr, csv, ogrenci, kopya };

namespace SoruTipKod {
// The result is a plain enumerator, so a missing or unknown code cannot be told from a real one by
// looking at the return value.
SoruTip parse(const std::optional<QString> &kod);
QString kod(SoruTip tip);
QString label(SoruTip tip);
QString toString(SoruTip tip); // "SoruTip.acikUclu"
} // namespace SoruTipKod

namespace SoruZorlukKod {
SoruZorluk parse(const std::optional<QString> &kod);
QString kod(SoruZorluk zorluk);
QString label(SoruZorluk zorluk);
QString toString(SoruZorluk zorluk);
} // namespace SoruZorlukKod

namespace SoruKaynakKod {
SoruKaynak parse(const std::optional<QString> &kod);
QString kod(SoruKaynak kaynak);
QString toString(SoruKaynak kaynak);
} // namespace SoruKaynakKod

struct Soru
{
    qint64 id = 0;
    qint64 seviyeId = 0;
    qint64 dersId = 0;
    qint64 konuId = 0;
    // Optional text keeps "no value" apart from an empty string; a plain QString such as soruMetni
    // cannot make that difference.
    std::optional<QString> baslik;
    QString soruMetni;
    std::optional<QString> gorselUrl;
    SoruTip tip = SoruTip::coktanSecmeli;
    SoruZorluk zorluk = SoruZorluk::orta;
    QStringList secenekler;
    std::optional<QString> dogruCevap;
    std::optional<QString> cozumMetni;
    std::optional<QString> cozumVideoUrl;
    std::optional<QString> etiketler;
    QString yukleyenRol;
    qint64 yukleyenId = 0;
    std::optional<QString> yukleyenAd;
    qint64 kullanimSayisi = 0;
    SoruKaynak olusturmaKaynak = SoruKaynak::manuel;

    static Soru fromJson(const Json &json);
};

struct SoruAtama
{
    qint64 id = 0;
    QString baslik;
    qint64 soruSayisi = 0;
    qint64 ogrenciSayisi = 0;
    qint64 tamamlayan = 0;

    static SoruAtama fromJson(const Json &json);
};

struct OgrenciAtama
{
    qint64 id = 0;
    QString baslik;
    std::optional<QString> atayanAd;
    std::optional<QDateTime> sonTarih;
    // Held as text, not as an enum, so a state code without a name in this header can still be
    // carried; a record built without JSON starts as "atandi".
    QString durum = QStringLiteral("atandi");
    qint64 toplamSoru = 0;
    qint64 cevaplanan = 0;
    qint64 dogru = 0;
    qint64 yanlis = 0;
    qint64 bos = 0;
    double alinanPuan = 0;
    double toplamPuan = 0;
    double yuzde = 0;

    static OgrenciAtama fromJson(const Json &json);
};

struct AtamaSoru
{
    Soru soru;
    std::optional<QString> ogrenciCevap;

    static AtamaSoru fromJson(const Json &json);
};
