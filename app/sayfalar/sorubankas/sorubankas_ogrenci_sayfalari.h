#pragma once

#include <QMetaType>
#include <QString>

#include <optional>

// The student's question-bank pages that open over the whole window.
namespace SoruOgrenciSayfalari {
inline const QString kCoz = QStringLiteral("/soru-bankasi/coz");
inline const QString kCalis = QStringLiteral("/soru-bankasi/calis");
inline const QString kIsiHaritasi = QStringLiteral("/soru-bankasi/isi-haritasi");
inline const QString kTimeline = QStringLiteral("/soru-bankasi/timeline");
inline const QString kZirve = QStringLiteral("/soru-bankasi/zirve");
inline const QString kYaris = QStringLiteral("/soru-bankasi/yaris");
} // namespace SoruOgrenciSayfalari

// A student a page is about (heat map, timeline).
struct SoruOgrenciArgs
{
    qint64 ogrenciId = 0;
    std::optional<QString> ogrenciAd;
};
Q_DECLARE_METATYPE(SoruOgrenciArgs)

// The leaderboard's institution (none: all).
struct SoruZirveArgs
{
    std::optional<qint64> kurumId;
};
Q_DECLARE_METATYPE(SoruZirveArgs)

// The assignment whose live race is watched.
struct SoruYarisArgs
{
    qint64 atamaId = 0;
    QString baslik;
};
Q_DECLARE_METATYPE(SoruYarisArgs)
