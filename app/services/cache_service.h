#pragma once

#include "core/json.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

// An institution's back-office lists and objects on disk (box
// "nuvela_cache_v1"), with a 60 s freshness window and change markers.
// Reads before init() behave as an empty box; writes throw StateError.
class CacheService
{
public:
    static void init();

    static std::optional<QString> getString(const QString &key);
    static void putString(const QString &key, const QString &text);
    static void remove(const QString &key);

    static QList<Json> getList(qint64 kurumId, const QString &name);
    static void setList(qint64 kurumId, const QString &name, const QList<Json> &list);
    static std::optional<QString> getLocalMaxUpdated(qint64 kurumId, const QString &name);
    static void setLocalMaxUpdated(qint64 kurumId, const QString &name, const QString &marker);
    static void markFetch(qint64 kurumId, const QString &name);
    static std::optional<QDateTime> lastFetch(qint64 kurumId, const QString &name);
    static bool isFresh(qint64 kurumId, const QString &name);
    // Fetched at most `maxAgeMsecs` ago, and not empty.
    static bool isFresh(qint64 kurumId, const QString &name, qint64 maxAgeMsecs);
    static void invalidate(qint64 kurumId, const QString &name);
    static void
    upsertItem(qint64 kurumId, const QString &name, const Json &item, bool removeOnInactive = true);
    // upsertItem for every item in order, with one write of the list at the end.
    static void upsertItems(qint64 kurumId,
                            const QString &name,
                            const QList<Json> &items,
                            bool removeOnInactive = true);
    static void removeItem(qint64 kurumId, const QString &name, qint64 id);
    // upsertItems in two halves, so that the work runs off the UI thread:
    // mergeItems decodes, merges and encodes without touching the cache (safe
    // on any thread); writeMerged stores its result.
    struct MergedList
    {
        QList<Json> rows;
        QString text;
        std::optional<QString> marker;
        QString parseError;
    };
    static std::optional<QString> listText(qint64 kurumId, const QString &name);
    static MergedList mergeItems(const std::optional<QString> &stored,
                                 const QList<Json> &items,
                                 bool removeOnInactive = true);
    static void writeMerged(qint64 kurumId, const QString &name, const MergedList &merged);
    // A whole list encoded as setList stores it (safe on any thread).
    static MergedList wholeList(QList<Json> list);
    // The objects of a stored list's text, as getList reads them; none when
    // it does not parse (safe on any thread).
    static QList<Json> listOf(const QString &text);

    static std::optional<Json> getMap(qint64 kurumId, const QString &name);
    static void setMap(qint64 kurumId, const QString &name, const Json &object);

    static void clearKurum(qint64 kurumId);

    static constexpr qint64 freshnessMsecs = 60 * 1000;
};
