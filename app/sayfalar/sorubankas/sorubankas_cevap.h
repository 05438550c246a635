#pragma once

#include "core/json.h"

#include <QColor>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

// The student side's rules: answers, assignment statuses, scores, deadlines
// and solution-video addresses.
namespace SoruCevap {

// An answer counts when it holds more than white space.
bool cevaplandi(const QString &cevap);
// Whether the chosen letter is the correct answer (letters compared in
// capitals); a question without a correct answer is never right.
bool dogruMu(const std::optional<QString> &dogruCevap, const QString &harf);

// "atandi" (also for a missing status), "baslandi", "tamamlandi", "iptal".
QString durumEtiketi(const QString &durum);
QRgb durumRengi(const QString &durum);

// "%66.7": the sign first, one decimal, a point.
QString yuzde1(double value);
// A value as the service sent it (text form; `fallback` when missing).
QString
metin(const Json &object, std::string_view key, const QString &fallback = QStringLiteral("0"));

// 5.3.2025
QString kisaTarih(const QDateTime &when);
// Whole days from `now` to the text's date-time, cut toward zero; 0 for an
// unreadable text.
int kalanGun(const QString &sonTarih, const QDateTime &now);
// "3 gün", or "Bugün!" for 0 days and less.
QString kalanGunMetni(int gun);

// One row of a score summary.
struct OzetSatir
{
    QString etiket;
    QString deger;
    QRgb renk = 0;
};
// The completion summary of an assignment as the reply carries it.
QList<OzetSatir> tamamlamaOzeti(const Json &reply);
// The end of free practice: "Doğru: 3\nYanlış: 2\nYüzde: %60.0".
QString pratikSonucu(int dogru, int yanlis, int soruSayisi);

// The id of a video-site address (an id alone, or an https watch, shorts,
// embed or short-link address); none for anything else.
std::optional<QString> videoId(const QString &address);
// The https pages of an id: the watch page and its thumbnail.
QString videoSayfasi(const QString &id);
QString videoKapak(const QString &id);

} // namespace SoruCevap
