#pragma once

#include "models/akademi/akademi_models.h"

#include <QDateTime>
#include <QList>
#include <QRgb>
#include <QString>

#include <optional>

// The academy screens' small rules: search, greetings, ages, colours and
// the texts the cards and headers show.
namespace AkademiKurallari {
// Levels whose name contains the trimmed search, matched in simple lower case.
QList<AkademiSeviye> filtrele(const QList<AkademiSeviye> &seviyeler, const QString &arama);
// "Hoş geldin, <first word> 👋", or "Öğrenmeye devam et" without a first word.
QString karsilama(const QString &adSoyad);
// "az önce", "<m> dk önce", "<h> saat önce", "<d> gün önce"; the future is "az önce".
QString yasMetni(const QDateTime &zaman, const QDateTime &simdi);
// completed / started, the divisor 1 when nothing was started; not clamped.
double devamOrani(const AkademiOgrenciIstatistik &istatistik);
// The ratio as a whole percentage within 0..100, rounded half away from zero.
int devamYuzdesi(const AkademiOgrenciIstatistik &istatistik);
// "#1E88E5", "1e88e5", " #1E88E5 " -> opaque colour; anything else none.
std::optional<QRgb> renk(const std::optional<QString> &metin);
// 1 -> "01", 10 -> "10", 123 -> "123".
QString siraMetni(int sira);
// Columns of the content grid for a width in logical pixels.
int icerikSutunu(int genislik);
QString tipEki(AkademiTip tip); // "video" or "PDF"
// The sum of the levels' videos or PDFs.
qint64 toplam(const QList<AkademiSeviye> &seviyeler, AkademiTip tip);
} // namespace AkademiKurallari
