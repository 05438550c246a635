/*
 * Keeps each institution's lists and objects as JSON text in one key-value box. A list is spread
 * over three keys with a common stem: its rows, its change marker and its fetch time. The list
 * writers all end in writeMerged, which stores rows and marker together; a change to single rows
 * reads the stored text, merges by id and writes the whole list back. The fetch time is written by
 * markFetch alone, so a list that was set but not marked does not count as fresh.
 */
#include "cache_service.h"

#include "cache_json.h"
#include "kv_box.h"
#include "state_error.h"

#include "core/clock.h"
#include "core/logging/dev_log.h"

#include <QHash>

namespace {
const QString kBox = QStringLiteral("nuvela_cache_v1");
const QString kChannel = QStringLiteral("CACHE");
// From this length a list's text is written to the file off the UI thread.
constexpr qsizetype kLaterChars = 256 * 1024;

KvBox *box()
{
    return KvBox::find(kBox);
}

KvBox &writableBox()
{
    KvBox *b = box();
    if (!b)
        throw StateError(
            "CacheService.init() çağrılmadı. main() içinde await CacheService.init() ekleyin.");
    return *b;
}

QString base(qint64 kurumId, const QString &name)
{
    // Institution 12 and the name "x" give "kkull_12_x", to which the four key functions add their
    // endings.
    return QStringLiteral("kkull_") + QString::number(kurumId) + u'_' + name;
}

QString dataKey(qint64 k, const QString &n)
{
    return base(k, n) + QStringLiteral("_data");
}
QString metaKey(qint64 k, const QString &n)
{
    return base(k, n) + QStringLiteral("_meta");
}
QString fetchedKey(qint64 k, const QString &n)
{
    return base(k, n) + QStringLiteral("_fetched_at");
}
QString mapKey(qint64 k, const QString &n)
{
    return base(k, n) + QStringLiteral("_map");
}

// A stored list with rows. A long text (a year of records: megabytes,
// longer than a frame to read) is judged by its form, an array of objects;
// a shorter one is read.
bool hasRows(const std::optional<QString> &text)
{
    if (!text || text->isEmpty())
        return false;
    if (text->size() < kLaterChars)
        return !CacheService::listOf(*text).isEmpty();
    // Only the two ends are looked at: "[ {...} ]" has rows, while "[]" fails because no brace
    // follows the bracket.
    const QStringView t = QStringView(*text).trimmed();
    return t.startsWith(u'[') && t.endsWith(u']') && t.mid(1).trimmed().startsWith(u'{');
}

bool isInactive(const Json &item)
{
    // false, 0 and the text "0" count as inactive. A record without "aktif", or with any other
    // text, counts as active, so a partial record is not taken for a deletion.
    const Json &aktif = json::member(item, "aktif");
    return (aktif.is_boolean() && !aktif.get<bool>()) || (aktif.is_number() && aktif == 0)
           || (aktif.is_string() && aktif.get_ref<const std::string &>() == "0");
}

// The newest of "updated_at", "son_guncelleme", "kayit_tarihi" (the first
// present one per record), compared as text.
std::optional<QString> newestMarker(const QList<Json> &list)
{
    std::optional<QString> best;
    for (const Json &o : list) {
        for (const char *member : {"updated_at", "son_guncelleme", "kayit_tarihi"}) {
            const Json &v = json::member(o, member);
            // Null falls through to the next member, but a present empty text ends the search for
            // this record without giving a marker.
            if (v.is_null())
                continue;
            const QString text = json::toString(v);
            // Text order equals time order only while the markers share one layout, such as
            // "YYYY-MM-DD HH:MM:SS".
            if (!text.isEmpty() && (!best || text > *best))
                best = text;
            break;
        }
    }
    return best;
}
} // namespace

void CacheService::init()
{
    // A repeated call leaves the open box as it is.
    if (box())
        return;
    KvBox &b = KvBox::open(kBox, KvBox::Kind::Text);
    // Counting reads the box; it is read at its first use otherwise.
    if (DevLog::enabled())
        DevLog::write(kChannel, QStringLiteral("CacheService init OK (entries=%1)").arg(b.count()));
}

std::optional<QString> CacheService::getString(const QString &key)
{
    KvBox *b = box();
    return b ? b->text(key) : std::nullopt;
}

void CacheService::putString(const QString &key, const QString &text)
{
    writableBox().putText(key, text);
}

void CacheService::remove(const QString &key)
{
    writableBox().remove(key);
}

QList<Json> CacheService::getList(qint64 kurumId, const QString &name)
{
    const QString key = dataKey(kurumId, name);
    const std::optional<QString> text = getString(key);
    // Missing and empty text are both a miss; a stored "[]" is a hit with no rows.
    if (!text || text->isEmpty()) {
        DevLog::write(kChannel, QStringLiteral("🟡 MISS  key=%1 (cache boş)").arg(key));
        return {};
    }
    QString error;
    Json parsed = CacheJson::parse(*text, &error);
    if (parsed.is_discarded()) {
        DevLog::write(
            kChannel, QStringLiteral("🔴 ERR   key=%1 parse hata: %2").arg(key, error), 900);
        // The unreadable text stays in the box until the next write of this list.
        return {};
    }
    if (!parsed.is_array())
        return {};
    QList<Json> list = CacheJson::objects(std::move(parsed));
    DevLog::write(kChannel,
                  QStringLiteral("🟢 HIT   key=%1 (%2 kayıt) yerel kutudan okundu")
                      .arg(key)
                      .arg(list.size()));
    return list;
}

void CacheService::setList(qint64 kurumId, const QString &name, const QList<Json> &list)
{
    // The last member is the parse error, empty here because nothing stored was read. The old rows
    // are replaced, not merged.
    writeMerged(kurumId, name, {list, CacheJson::arrayText(list), newestMarker(list), {}});
}

CacheService::MergedList CacheService::wholeList(QList<Json> list)
{
    MergedList out;
    out.text = CacheJson::arrayText(list);
    out.marker = newestMarker(list);
    // Moved last, since the text and the marker are both made from the list.
    out.rows = std::move(list);
    return out;
}

std::optional<QString> CacheService::getLocalMaxUpdated(qint64 kurumId, const QString &name)
{
    const QString key = metaKey(kurumId, name);
    const std::optional<QString> marker = getString(key);
    DevLog::write(
        kChannel,
        QStringLiteral("📅 META  key=%1 → %2").arg(key, marker.value_or(QStringLiteral("(yok)"))));
    return marker;
}

void CacheService::setLocalMaxUpdated(qint64 kurumId, const QString &name, const QString &marker)
{
    // The value holds until a list write finds a marker in its own rows or leaves no rows.
    putString(metaKey(kurumId, name), marker);
}

void CacheService::markFetch(qint64 kurumId, const QString &name)
{
    // Stored in milliseconds, the unit lastFetch reads back.
    putString(fetchedKey(kurumId, name), QString::number(Clock::nowMicros() / 1000));
}

std::optional<QDateTime> CacheService::lastFetch(qint64 kurumId, const QString &name)
{
    const std::optional<QString> text = getString(fetchedKey(kurumId, name));
    if (!text || text->isEmpty())
        return std::nullopt;
    bool ok = false;
    const qint64 ms = text->toLongLong(&ok);
    // A text that is not a number counts as never fetched, which makes the list stale.
    if (!ok)
        return std::nullopt;
    return QDateTime::fromMSecsSinceEpoch(ms).toLocalTime();
}

bool CacheService::isFresh(qint64 kurumId, const QString &name)
{
    return isFresh(kurumId, name, freshnessMsecs);
}

bool CacheService::isFresh(qint64 kurumId, const QString &name, qint64 maxAgeMsecs)
{
    const std::optional<QDateTime> fetched = lastFetch(kurumId, name);
    if (!fetched)
        return false;
    const qint64 age = Clock::nowMsecs() - fetched->toMSecsSinceEpoch();
    // The limit itself is still fresh: with 60000, an age of 60000 ms passes and 60001 does not.
    // The age is tested first, so the list text is read only for a recent fetch.
    return age <= maxAgeMsecs && hasRows(listText(kurumId, name));
}

void CacheService::invalidate(qint64 kurumId, const QString &name)
{
    // The object stored by setMap under the same name is not among these keys and stays.
    writableBox().remove(
        QStringList{dataKey(kurumId, name), metaKey(kurumId, name), fetchedKey(kurumId, name)});
}

void CacheService::upsertItem(qint64 kurumId,
                              const QString &name,
                              const Json &item,
                              bool removeOnInactive)
{
    upsertItems(kurumId, name, {item}, removeOnInactive);
}

void CacheService::upsertItems(qint64 kurumId,
                               const QString &name,
                               const QList<Json> &items,
                               bool removeOnInactive)
{
    // Called for its exception alone: without init(), listText would pass for an empty list and
    // the merge would run before writeMerged threw.
    writableBox();
    writeMerged(kurumId, name, mergeItems(listText(kurumId, name), items, removeOnInactive));
}

QList<Json> CacheService::listOf(const QString &text)
{
    QString error;
    // Empty text becomes a null value, which fails the array test without going through the
    // parser.
    Json parsed = text.isEmpty() ? Json() : CacheJson::parse(text, &error);
    if (parsed.is_discarded() || !parsed.is_array())
        return {};
    return CacheJson::objects(std::move(parsed));
}

std::optional<QString> CacheService::listText(qint64 kurumId, const QString &name)
{
    return getString(dataKey(kurumId, name));
}

CacheService::MergedList CacheService::mergeItems(const std::optional<QString> &stored,
                                                  const QList<Json> &items,
                                                  bool removeOnInactive)
{
    MergedList out;
    QList<Json> &list = out.rows;
    if (stored && !stored->isEmpty()) {
        // When the text does not parse, the merge starts from no rows and the items become the
        // whole list. The message travels in the result, and writeMerged logs it.
        Json parsed = CacheJson::parse(*stored, &out.parseError);
        if (!parsed.is_discarded() && parsed.is_array())
            list = CacheJson::objects(std::move(parsed));
    }
    // Positions by id, first one first; removed rows stay as null until the
    // list is written.
    QHash<QByteArray, QList<qsizetype>> byId;
    // Ids are compared through idKey, so a stored 5 and an incoming 5.0 meet in one row. Several
    // rows with one id keep all their positions.
    for (qsizetype i = 0; i < list.size(); ++i)
        byId[CacheJson::idKey(json::member(list[i], "id"))].append(i);
    bool removed = false;
    for (const Json &item : items) {
        // An unknown id gets an empty position list here. The reference stays valid for the rest
        // of the pass, as nothing else is inserted into the hash.
        QList<qsizetype> &at = byId[CacheJson::idKey(json::member(item, "id"))];
        if (removeOnInactive && isInactive(item)) {
            // An inactive item with an unknown id is dropped, not added. With id 7 at positions 0
            // and 3, one removal empties row 0 and a later item with id 7 works on row 3. Erasing
            // at once would shift the rows and make the recorded positions wrong.
            if (!at.isEmpty()) {
                list[at.takeFirst()] = Json();
                removed = true;
            }
        } else if (at.isEmpty()) {
            // The size before appending is the new row's index. Recording it lets a second item
            // with the same id in this batch update the row instead of adding another.
            at.append(list.size());
            list.append(item);
        } else if (item.is_object()) {
            // Members are overwritten one by one and the others kept: {"id":5,"a":1,"b":2} updated
            // with {"id":5,"b":3} keeps "a" at 1 and sets "b" to 3. An incoming null overwrites
            // too.
            Json &target = list[at.first()];
            for (auto it = item.begin(); it != item.end(); ++it)
                target[it.key()] = it.value();
        }
    }
    if (removed)
        list.removeIf([](const Json &row) { return row.is_null(); });
    out.text = CacheJson::arrayText(list);
    out.marker = newestMarker(list);
    return out;
}

void CacheService::writeMerged(qint64 kurumId, const QString &name, const MergedList &merged)
{
    KvBox &b = writableBox();
    const QString key = dataKey(kurumId, name);
    if (!merged.parseError.isEmpty())
        DevLog::write(kChannel,
                      QStringLiteral("🔴 ERR   key=%1 parse hata: %2").arg(key, merged.parseError),
                      900);
    // A long list (a year of records: megabytes) is stored by the box's
    // worker; reads see it at once, and the writes after it queue behind it.
    if (merged.text.size() >= kLaterChars)
        b.putTextLater(key, merged.text);
    else
        b.putText(key, merged.text);
    // Rows without any marker leave the stored one in place; only an empty list removes it, so no
    // marker outlives its rows.
    if (merged.marker)
        b.putText(metaKey(kurumId, name), *merged.marker);
    else if (merged.rows.isEmpty())
        b.remove(metaKey(kurumId, name));
    DevLog::write(kChannel,
                  QStringLiteral("💾 WRITE key=%1 (%2 kayıt, max_updated_at=%3)")
                      .arg(key)
                      .arg(merged.rows.size())
                      .arg(merged.marker.value_or(QStringLiteral("null"))));
}

void CacheService::removeItem(qint64 kurumId, const QString &name, qint64 id)
{
    writableBox();
    QList<Json> list = getList(kurumId, name);
    // Compared as JSON values: 5 matches 5.0 but not the text "5". Every row with the id goes,
    // where mergeItems takes one per item, and the list is written back even when nothing matched.
    const Json wanted = id;
    list.removeIf([&](const Json &o) { return json::member(o, "id") == wanted; });
    setList(kurumId, name, list);
}

std::optional<Json> CacheService::getMap(qint64 kurumId, const QString &name)
{
    const std::optional<QString> text = getString(mapKey(kurumId, name));
    if (!text || text->isEmpty())
        return std::nullopt;
    // Broken text gives a discarded value, which is not an object, so it ends as none like a
    // missing entry. A stored "{}" is returned as an empty object.
    Json parsed = json::parse(*text);
    if (!parsed.is_object())
        return std::nullopt;
    return parsed;
}

void CacheService::setMap(qint64 kurumId, const QString &name, const Json &object)
{
    // An object has neither marker nor fetch time, so isFresh says nothing about it.
    putString(mapKey(kurumId, name), json::dumpString(object));
}

void CacheService::clearKurum(qint64 kurumId)
{
    KvBox &b = writableBox();
    // The closing underscore belongs to the prefix: clearing institution 1 matches "kkull_1_" and
    // leaves "kkull_12_" alone. Rows, markers, fetch times and objects all share this prefix and
    // go together.
    b.remove(b.keysWithPrefix(QStringLiteral("kkull_") + QString::number(kurumId) + u'_'));
}
