/*
 * Keeps lists of JSON records as text in one key-value box, with the newest time of each list
 * under the same key plus ":meta". An update reads the stored text, parses it, changes the list in
 * memory and writes the whole list back, so updates of one list must not overlap. Parsing, merging
 * and marking touch no box, so a caller can do them on another thread and hand the result to
 * putMerge(). The box has to be opened by init() before a write.
 */
#include "nv_cache.h"

#include "cache_json.h"
#include "kv_box.h"
#include "state_error.h"

#include "core/logging/dev_log.h"

#include <QHash>

namespace {
const QString kNvBox = QStringLiteral("nuvela_kv_v2");

KvBox &writableNvBox()
{
    KvBox *b = KvBox::find(kNvBox);
    if (!b)
        throw StateError("NvCache.init() çağrılmadı");
    return *b;
}

// The number 1, the string "1" and true count as read; other values, such as 0 or the string
// "true", count as unread.
bool isRead(const Json &o)
{
    const Json &v = json::member(o, "okundu");
    return (v.is_number() && v == 1) || (v.is_string() && v.get_ref<const std::string &>() == "1")
           || (v.is_boolean() && v.get<bool>());
}
} // namespace

void NvCache::init()
{
    if (!KvBox::find(kNvBox))
        KvBox::open(kNvBox, KvBox::Kind::Text);
}

// Kind "sohbet", role "x" and user 7 give "sohbet:x:7". clearUser() finds a user's keys by this
// ending, so role and id must stay last.
QString NvCache::listKey(const QString &kind, const QString &rol, qint64 userId)
{
    return kind + u':' + rol + u':' + QString::number(userId);
}

QString NvCache::listText(const QString &kind, const QString &rol, qint64 userId)
{
    KvBox *b = KvBox::find(kNvBox);
    return b ? b->text(listKey(kind, rol, userId)).value_or(QString()) : QString();
}

QList<Json> NvCache::listFromText(const QString &text)
{
    // Empty text and text that does not parse both give an empty list; a parse failure is logged
    // and the stored text stays until the next write of that key.
    if (text.isEmpty())
        return {};
    QString error;
    Json parsed = CacheJson::parse(text, &error);
    if (parsed.is_discarded()) {
        DevLog::write(QStringLiteral("NV_CACHE"), QStringLiteral("NvCache parse err: ") + error);
        return {};
    }
    return CacheJson::objects(std::move(parsed));
}

QList<Json> NvCache::getList(const QString &kind, const QString &rol, qint64 userId)
{
    return listFromText(listText(kind, rol, userId));
}

std::optional<QString> NvCache::newestTimestamp(const QList<Json> &list)
{
    qint64 bestMs = 0;
    std::optional<QString> best;
    for (const Json &o : list) {
        // "created_at" stands in only for a null "updated_at"; when the chosen member gives empty
        // text, the record is passed over.
        const Json &updated = json::member(o, "updated_at");
        const QString text
            = json::toString(updated.is_null() ? json::member(o, "created_at") : updated);
        if (text.isEmpty())
            continue;
        // A time that cannot be parsed counts as 0 and so is not chosen. The strict comparison
        // keeps the first of equal times, and the result is the record's own text, not a
        // reformatted one.
        const qint64 ms = CacheJson::isoMsecs(text).value_or(0);
        if (ms > bestMs) {
            bestMs = ms;
            best = text;
        }
    }
    return best;
}

namespace {
void storeList(const QString &key, const QString &text, const std::optional<QString> &newest, bool empty,
               bool later)
{
    KvBox &b = writableNvBox();
    if (later)
        b.putTextLater(key, text);
    else
        b.putText(key, text);
    // Written after the list, so behind a queued list write it queues too. An empty list drops its
    // time, while a non-empty list without a usable time leaves the earlier ":meta" entry as it
    // was.
    if (newest)
        b.putText(key + QStringLiteral(":meta"), *newest);
    else if (empty)
        b.remove(key + QStringLiteral(":meta"));
}
} // namespace

void NvCache::setList(const QString &kind,
                      const QString &rol,
                      qint64 userId,
                      const QList<Json> &list)
{
    // Throws before any work is spent on the list's text when the box is not open.
    writableNvBox();
    storeList(listKey(kind, rol, userId), CacheJson::arrayText(list), newestTimestamp(list), list.isEmpty(), false);
}

NvCache::Merge NvCache::ofList(QList<Json> list)
{
    Merge m;
    // The list is moved first, so text and time must be taken from m.list; the parameter no longer
    // holds the records.
    m.list = std::move(list);
    m.text = CacheJson::arrayText(m.list);
    m.newest = newestTimestamp(m.list);
    return m;
}

void NvCache::putMerge(const QString &kind, const QString &rol, qint64 userId, const Merge &merge)
{
    writableNvBox();
    storeList(listKey(kind, rol, userId), merge.text, merge.newest, merge.list.isEmpty(), true);
}

// Either sign is enough: a non-empty "deleted_at" marks the record deleted even when "silindi" is
// 0.
bool NvCache::isDeleted(const Json &record)
{
    const Json &silindi = json::member(record, "silindi");
    if ((silindi.is_boolean() && silindi.get<bool>()) || (silindi.is_number() && silindi == 1)
        || (silindi.is_string() && silindi.get_ref<const std::string &>() == "1"))
        return true;
    const Json &deletedAt = json::member(record, "deleted_at");
    return !deletedAt.is_null() && !json::toString(deletedAt).isEmpty();
}

const Json &NvCache::recordId(const QString &kind, const Json &record)
{
    // The result can refer into `record`, so it must not be kept longer than the record lives.
    if (kind == QLatin1String("sohbet")) {
        const Json &sohbetId = json::member(record, "sohbet_id");
        if (!sohbetId.is_null())
            return sohbetId;
    }
    return json::member(record, "id");
}

QList<Json> NvCache::merged(const QString &kind, QList<Json> cached, const QList<Json> &records)
{
    // The first live object of each id, and for each object the next one
    // with the same id; removed objects are dropped once at the end.
    QHash<QByteArray, qsizetype> first;
    // `first`, `next` and `removed` work on row indexes. Cached ids 5, 5, 8 give first {5: 0, 8:
    // 2} and next {1, -1, -1}. Deleting 5 marks row 0 and moves first[5] to row 1, so a following
    // record with id 5 is merged into row 1.
    first.reserve(cached.size() + records.size());
    QList<qsizetype> next(cached.size(), -1);
    {
        QHash<QByteArray, qsizetype> last;
        last.reserve(cached.size());
        for (qsizetype i = 0; i < cached.size(); ++i) {
            const QByteArray key = CacheJson::idKey(recordId(kind, cached[i]));
            auto tail = last.find(key);
            if (tail == last.end()) {
                first.insert(key, i);
                last.insert(key, i);
            } else {
                next[*tail] = i;
                *tail = i;
            }
        }
    }
    QList<bool> removed(cached.size(), false);

    for (const Json &record : records) {
        const Json &id = recordId(kind, record);
        // Without an id a record can match no row, so it is neither added nor used to delete.
        if (id.is_null())
            continue;
        const QByteArray key = CacheJson::idKey(id);
        auto it = first.find(key);
        // An index of -1 means that all rows of this id were removed by earlier records; a later
        // live record then counts as new.
        const bool found = it != first.end() && *it >= 0;
        if (isDeleted(record)) {
            if (found) {
                removed[*it] = true;
                *it = next[*it];
            }
            continue;
        }
        if (!found) {
            // The index is the size before the append, so this line must come first; it also
            // replaces a -1 left by a deletion. `next` and `removed` grow with `cached` to keep
            // their indexes in step.
            first.insert(key, cached.size());
            cached.append(record);
            next.append(-1);
            removed.append(false);
            continue;
        }
        // Members are laid over the cached row: those the record lacks keep their cached value,
        // while a null in the record overwrites.
        Json &target = cached[*it];
        for (auto m = record.begin(); m != record.end(); ++m)
            target[m.key()] = m.value();
    }

    QList<Json> out;
    out.reserve(cached.size());
    for (qsizetype i = 0; i < cached.size(); ++i) {
        if (!removed[i])
            out.append(std::move(cached[i]));
    }
    return out;
}

QList<Json> NvCache::upsertMany(const QString &kind,
                                const QString &rol,
                                qint64 userId,
                                const QList<Json> &records)
{
    if (records.isEmpty())
        return getList(kind, rol, userId);
    // Checked before reading, because getList() treats a closed box as an empty list.
    writableNvBox();
    QList<Json> result = merged(kind, getList(kind, rol, userId), records);
    setList(kind, rol, userId, result);
    return result;
}

QList<Json>
NvCache::upsert(const QString &kind, const QString &rol, qint64 userId, const Json &record)
{
    return upsertMany(kind, rol, userId, QList<Json>{record});
}

std::optional<QString>
NvCache::lastUpdatedAt(const QString &kind, const QString &rol, qint64 userId)
{
    // Reads the ":meta" entry alone, so the list is not parsed to learn its time.
    KvBox *b = KvBox::find(kNvBox);
    return b ? b->text(listKey(kind, rol, userId) + QStringLiteral(":meta")) : std::nullopt;
}

void NvCache::removeItem(const QString &kind, const QString &rol, qint64 userId, qint64 id)
{
    writableNvBox();
    // The list is stored again even when no row matched, and its newest time is recomputed, so
    // removing the newest row moves that time back.
    QList<Json> list = getList(kind, rol, userId);
    removeFrom(kind, list, id);
    setList(kind, rol, userId, list);
}

bool NvCache::removeFrom(const QString &kind, QList<Json> &list, qint64 id)
{
    // Compared as JSON values, so a row whose id is the string "7" does not match 7. Every
    // matching row goes, whereas a deletion in merged() takes one row per record.
    const Json wanted = id;
    return list.removeIf([&](const Json &o) { return recordId(kind, o) == wanted; }) > 0;
}

void NvCache::clear(const QString &kind, const QString &rol, qint64 userId)
{
    const QString key = listKey(kind, rol, userId);
    writableNvBox().remove(QStringList{key, key + QStringLiteral(":meta")});
}

void NvCache::clearUser(const QString &rol, qint64 userId)
{
    KvBox *b = KvBox::find(kNvBox);
    if (!b)
        return;
    // The leading colon keeps other owners out: ":a:7" matches neither "k:ba:7" nor "k:a:17".
    const QString owner = u':' + rol + u':' + QString::number(userId);
    QStringList mine;
    for (const QString &key : b->keys()) {
        if (key.endsWith(owner) || key.endsWith(owner + QStringLiteral(":meta")))
            mine.append(key);
    }
    if (!mine.isEmpty())
        b->remove(mine);
}

bool NvCache::markReadIn(QList<Json> &list, qint64 bildirimId, const QString &now)
{
    const Json wanted = bildirimId;
    for (Json &o : list) {
        // Matches the plain "id", not recordId(), and stops at the first hit. A row that was
        // already read still gets the new time and gives true.
        if (json::member(o, "id") == wanted) {
            o["okundu"] = 1;
            o["okundu_tarihi"] = now.toStdString();
            return true;
        }
    }
    return false;
}

bool NvCache::markAllReadIn(QList<Json> &list,
                            const QString &nowText,
                            const std::optional<Json> &value,
                            const std::optional<QString> &member)
{
    const std::string now = nowText.toStdString();
    // The filter needs both value and member; with one of them missing, all rows are marked.
    const bool filtered = value && member;
    const std::string memberName = member ? member->toStdString() : std::string();
    bool changed = false;
    for (Json &o : list) {
        if (filtered && json::member(o, memberName) != *value)
            continue;
        // Rows already read keep their first reading time and do not count as a change.
        if (isRead(o))
            continue;
        o["okundu"] = 1;
        o["okundu_tarihi"] = now;
        changed = true;
    }
    return changed;
}
