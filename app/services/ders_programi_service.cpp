/*
 * Keeps study programmes and daily results as two JSON objects in the preferences, and has alarms
 * re-planned when a programme is saved or deleted. A change reads the whole object, edits one
 * member and writes the object back. Reading programmes can write too, because ids invented for
 * blocks are stored, so code that edits the store must load its copy after that. A save or
 * deletion touches alarms only once its write has succeeded, and an alarm error does not undo it.
 */
#include "ders_programi_service.h"

#include "core/clock.h"
#include "core/logging/dev_log.h"
#include "core/preferences.h"
#include "ders_alarm_servisi.h"

#include <algorithm>

namespace {
const QString kDersProgramiChannel = QStringLiteral("DERS_PROGRAMI");

// The whole store as a JSON object. A text that cannot be read gives an empty
// object; it is set aside under "<key>_bozuk" before the first write over it.
Json readStore(const QString &key)
{
    const QString text = Preferences::instance().text(key);
    if (text.isEmpty())
        return Json::object();
    Json parsed = json::parse(text);
    return parsed.is_object() ? parsed : Json::object();
}

// False when the preferences file did not take the store.
bool writeStore(const QString &key, const Json &store)
{
    Preferences &prefs = Preferences::instance();
    const QString previous = prefs.text(key);
    // If the unreadable text cannot be set aside, nothing is written, so that text is not lost.
    if (!previous.isEmpty() && !json::parse(previous).is_object() && !prefs.setAside(key))
        return false;
    return prefs.setValue(key, json::dumpString(store));
}

// Member names are student ids in decimal; another kind of name, or 0, is passed over by
// readProgrammes but stays in the store.
std::optional<qint64> memberId(const std::string &name)
{
    bool ok = false;
    const qint64 id = QString::fromStdString(name).toLongLong(&ok);
    if (!ok || id == 0)
        return std::nullopt;
    return id;
}

bool hasBlockWithoutId(const Json &raw)
{
    const Json &blocks = json::member(raw, "bloklar");
    return blocks.is_array() && std::any_of(blocks.begin(), blocks.end(), [](const Json &b) {
               return json::member(b, "id").is_null();
           });
}

enum class BadBlocks { dropProgramme, skip };

// The readable programmes in store order. Blocks read without an id keep the
// id they got here: it is written back once (never for a programme whose
// unreadable blocks were skipped, so they stay stored as they are).
QList<DersProgrami> readProgrammes(BadBlocks bad = BadBlocks::dropProgramme)
{
    Json store = readStore(DersProgramiService::kProgramKey);
    QList<DersProgrami> programmes;
    bool idsAssigned = false;
    for (auto it = store.begin(); it != store.end(); ++it) {
        const auto id = memberId(it.key());
        auto programme = DersProgrami::fromJson(it.value(), bad == BadBlocks::skip);
        if (!id || !programme)
            continue;
        // The member name decides whose programme this is, even if the body holds another
        // ogrenci_id.
        programme->ogrenciId = *id;
        // Without this write-back each read would invent other ids, and alarm numbers and tracking
        // keys, both built from the block id, would stop matching.
        if (programme->atlananBlok == 0 && hasBlockWithoutId(it.value())) {
            it.value() = programme->toJson();
            idsAssigned = true;
        }
        programmes.append(std::move(*programme));
    }
    if (idsAssigned)
        writeStore(DersProgramiService::kProgramKey, store);
    return programmes;
}

std::optional<DersProgrami> findProgramme(qint64 ogrenciId)
{
    for (DersProgrami &p : readProgrammes()) {
        if (p.ogrenciId == ogrenciId)
            return std::move(p);
    }
    return std::nullopt;
}

// One key per student, block and day, as in "7|b1|2024-03-05", so a second result for the same day
// replaces the first.
QString takipKey(qint64 ogrenciId, const QString &blokId, QDate day)
{
    DersTakip key;
    key.tarih = day;
    return QStringLiteral("%1|%2|").arg(ogrenciId).arg(blokId) + key.tarihKey();
}
} // namespace

QCoro::Task<bool> DersProgramiService::kaydet(DersProgrami program)
{
    for (DersBlok &b : program.bloklar) {
        if (b.id.isEmpty())
            b.id = DersBlok::yeniId();
    }
    // Must run before readStore: it may write newly assigned block ids, and a copy loaded earlier
    // would put the blocks without ids back. No co_await lies between here and the write, so no
    // other coroutine on this thread can change the store in between.
    const std::optional<DersProgrami> onceki = findProgramme(program.ogrenciId);
    Json store = readStore(kProgramKey);
    const std::string key = QString::number(program.ogrenciId).toStdString();
    Json saved = program.toJson();
    // Blocks this version cannot read stay stored as they were: a save only
    // changes what the user changed.
    if (store.contains(key)) {
        const Json &oldBlocks = json::member(store[key], "bloklar");
        if (oldBlocks.is_array()) {
            for (const Json &raw : oldBlocks)
                if (!DersBlok::fromJson(raw))
                    saved["bloklar"].push_back(raw);
        }
    }
    store[key] = std::move(saved);
    if (!writeStore(kProgramKey, store))
        co_return false;
    try {
        // The programme is stored by now, so a planning error is logged and the result stays true.
        co_await DersAlarmServisi::programIcinAlarmlariKur(program, onceki);
    } catch (const std::exception &e) {
        DevLog::write(kDersProgramiChannel,
                      QStringLiteral("Alarm planlama hatası: ") + QString::fromUtf8(e.what()));
    }
    co_return true;
}

// A programme with an unreadable block gives none here, while getirByDanisman returns it with its
// readable blocks.
std::optional<DersProgrami> DersProgramiService::getirByOgrenci(qint64 ogrenciId)
{
    return findProgramme(ogrenciId);
}

QList<DersProgrami> DersProgramiService::getirByDanisman(qint64 danismanId)
{
    QList<DersProgrami> result;
    for (DersProgrami &p : readProgrammes(BadBlocks::skip)) {
        if (p.danismanId == danismanId)
            result.append(std::move(p));
    }
    std::stable_sort(
        result.begin(), result.end(), [](const DersProgrami &a, const DersProgrami &b) {
            return a.guncelleme > b.guncelleme;
        });
    return result;
}

// Deleting a programme that is not stored succeeds. Tracking records live under the other key and
// are left alone.
QCoro::Task<bool> DersProgramiService::sil(qint64 ogrenciId)
{
    // Taken before the erase because the block ids are needed afterwards to cancel the alarms, and
    // before readStore for the same reason as in kaydet.
    const std::optional<DersProgrami> removed = findProgramme(ogrenciId);
    Json store = readStore(kProgramKey);
    const std::string name = QString::number(ogrenciId).toStdString();
    if (!store.contains(name))
        co_return true;
    store.erase(name);
    if (!writeStore(kProgramKey, store))
        co_return false;
    if (!removed)
        co_return true;
    // With no blocks of its own this programme schedules nothing, and the ids to cancel come from
    // the removed one alone. The student id must match, because it is part of the alarm numbers.
    DersProgrami empty;
    empty.ogrenciId = removed->ogrenciId;
    empty.ogrenciAd = removed->ogrenciAd;
    empty.ogrenciDuzey = removed->ogrenciDuzey;
    empty.danismanId = removed->danismanId;
    empty.danismanAd = removed->danismanAd;
    empty.guncelleme = Clock::now();
    try {
        // Cancels the removed blocks' alarms and tells the service.
        co_await DersAlarmServisi::programIcinAlarmlariKur(empty, removed);
    } catch (const std::exception &e) {
        DevLog::write(kDersProgramiChannel,
                      QStringLiteral("Alarm temizleme hatası: ") + QString::fromUtf8(e.what()));
    }
    co_return true;
}

QCoro::Task<> DersProgramiService::tumProgramAlarmlariniYenidenKur()
{
    for (const DersProgrami &p : readProgrammes()) {
        // Caught inside the loop, so that one programme's error does not stop the rest.
        try {
            // The programme did not change: the service is not told again.
            co_await DersAlarmServisi::programIcinAlarmlariKur(
                p, std::nullopt, DersAlarmServisi::ServisBildirimi::gonderme);
        } catch (const std::exception &e) {
            DevLog::write(kDersProgramiChannel,
                          QStringLiteral("Yeniden alarm kurma hatası ogrenci=%1: ").arg(p.ogrenciId)
                              + QString::fromUtf8(e.what()));
        }
    }
}

QList<DersProgrami> DersProgramiService::tumProgramlar()
{
    return readProgrammes();
}

bool DersProgramiService::takipKaydet(const DersTakip &takip)
{
    Json store = readStore(kTakipKey);
    store[takipKey(takip.ogrenciId, takip.blokId, takip.tarih).toStdString()] = takip.toJson();
    return writeStore(kTakipKey, store);
}

// The moment is turned into its local day, the unit the key uses. Having nothing stored for that
// day counts as success and needs no write.
bool DersProgramiService::takipSil(qint64 ogrenciId, const QString &blokId, const QDateTime &gun)
{
    Json store = readStore(kTakipKey);
    if (store.erase(takipKey(ogrenciId, blokId, gun.toLocalTime().date()).toStdString()) > 0)
        return writeStore(kTakipKey, store);
    return true;
}

// Both end days count in full: 5 March 23:00 to 6 March 01:00 covers both days, and an ilk on a
// later day than son gives an empty list. The student and date inside the record are tested, not
// its key.
QList<DersTakip>
DersProgramiService::takipAraligi(const QDateTime &ilk, const QDateTime &son, qint64 ogrenciId)
{
    const QDate from = ilk.toLocalTime().date();
    const QDate to = son.toLocalTime().date();
    QList<DersTakip> result;
    // Held in a variable because items() only refers to the object it walks.
    const Json store = readStore(kTakipKey);
    for (const auto &[name, value] : store.items()) {
        auto takip = DersTakip::fromJson(value);
        if (takip && takip->ogrenciId == ogrenciId && takip->tarih >= from && takip->tarih <= to)
            result.append(std::move(*takip));
    }
    std::stable_sort(result.begin(), result.end(), [](const DersTakip &a, const DersTakip &b) {
        return a.tarih > b.tarih;
    });
    return result;
}

QList<DersTakip> DersProgramiService::takipGun(qint64 ogrenciId, const QDateTime &gun)
{
    return takipAraligi(gun, gun, ogrenciId);
}
