#pragma once

#include "core/json.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

// The academy catalogue (24 h lists), opened PDF lessons (30 days) and video
// records (7 days) in the boxes "nuvela_akademi_v1" and "nuvela_akademi_bin_v1".
// Reads before init() give empty results; writes throw StateError.
class AkademiCacheService
{
public:
    static void init();

    static QList<Json> getSeviyeler();
    static void setSeviyeler(const QList<Json> &list);
    static bool isSeviyelerFresh();
    static void invalidateSeviyeler();
    static std::optional<QDateTime> seviyelerUpdatedAt();

    static QList<Json> getDersler(qint64 seviyeId);
    static void setDersler(qint64 seviyeId, const QList<Json> &list);
    static bool isDerslerFresh(qint64 seviyeId);
    static void invalidateDersler(qint64 seviyeId);
    static void invalidateAllDersler();

    static QList<Json> getKonular(qint64 dersId);
    static void setKonular(qint64 dersId, const QList<Json> &list);
    static bool isKonularFresh(qint64 dersId);
    static void invalidateKonular(qint64 dersId);
    static void invalidateAllKonular();

    static QList<Json> getIcerikler(qint64 konuId, const QString &tip);
    static void setIcerikler(qint64 konuId, const QString &tip, const QList<Json> &list);
    static bool isIceriklerFresh(qint64 konuId, const QString &tip);
    static void invalidateIcerikler(qint64 konuId);

    static std::optional<QByteArray> getPdfBytes(qint64 icerikId, const QString &url);
    static void setPdfBytes(qint64 icerikId, const QByteArray &bytes, const QString &url);
    static void removePdfBytes(qint64 icerikId);

    static std::optional<Json> getVideoMeta(qint64 icerikId);
    static void setVideoMeta(qint64 icerikId, const QString &baslik, qint64 sureSaniye,
                             const std::optional<QString> &thumbnailUrl = std::nullopt);
    static bool isVideoMetaFresh(qint64 icerikId);

    static std::optional<Json> getYtMeta(const QString &videoId);
    static void setYtMeta(const QString &videoId, const QString &baslik);
    static bool isYtMetaFresh(const QString &videoId);

    static void invalidateIcerik(qint64 icerikId);
};
