#pragma once

#include "core/json.h"

#include <QList>
#include <QString>

#include <optional>

// Per-role, per-user lists (notifications, conversations, messages,
// appointments) in the box "nuvela_kv_v2", merged by each list's record id
// with deleted rows dropped. Reads before init() give empty results; writes throw StateError.
class NvCache
{
public:
    static void init();

    static QString listKey(const QString &kind, const QString &rol, qint64 userId);

    static QList<Json> getList(const QString &kind, const QString &rol, qint64 userId);
    // The stored text of a list (read on the UI thread), and the list it
    // holds (read anywhere): big lists are parsed on a worker.
    static QString listText(const QString &kind, const QString &rol, qint64 userId);
    static QList<Json> listFromText(const QString &text);

    // A merge made off the UI thread: the merged list, its text and newest time.
    struct Merge
    {
        QList<Json> list;
        QString text;
        std::optional<QString> newest;
    };
    // A list changed elsewhere, made ready to store: its text and newest time; any thread.
    static Merge ofList(QList<Json> list);
    // Stores a merge made elsewhere; the file is written on the box's worker.
    static void putMerge(const QString &kind, const QString &rol, qint64 userId, const Merge &merge);
    static void
    setList(const QString &kind, const QString &rol, qint64 userId, const QList<Json> &list);
    static QList<Json>
    upsertMany(const QString &kind, const QString &rol, qint64 userId, const QList<Json> &records);
    static QList<Json>
    upsert(const QString &kind, const QString &rol, qint64 userId, const Json &record);
    static std::optional<QString>
    lastUpdatedAt(const QString &kind, const QString &rol, qint64 userId);
    static void removeItem(const QString &kind, const QString &rol, qint64 userId, qint64 id);
    static void clear(const QString &kind, const QString &rol, qint64 userId);
    // Every list of one user (notifications, conversations, messages), at sign-out.
    static void clearUser(const QString &rol, qint64 userId);
    // Changes made on a list in hand (any thread; the caller stores it), `now`
    // the time of reading (CacheJson::nowIsoText); true when the list changed.
    static bool removeFrom(const QString &kind, QList<Json> &list, qint64 id);
    static bool markReadIn(QList<Json> &list, qint64 bildirimId, const QString &now);
    static bool markAllReadIn(QList<Json> &list,
                              const QString &now,
                              const std::optional<Json> &value = std::nullopt,
                              const std::optional<QString> &member = std::nullopt);

    // The id of a record of `kind`: "id", except conversation rows, which the
    // service keys by "sohbet_id" (their "id" when that is missing).
    static const Json &recordId(const QString &kind, const Json &record);
    // Merge of records into a list (the work of upsertMany, without storing).
    static QList<Json> merged(const QString &kind, QList<Json> cached, const QList<Json> &records);
    static bool isDeleted(const Json &record);
    // Text of the newest "updated_at" / "created_at" of a list, by parsed time.
    static std::optional<QString> newestTimestamp(const QList<Json> &list);
};
