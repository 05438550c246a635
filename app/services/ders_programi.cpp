/*
 * Converts study programmes, their blocks and daily results between JSON and structs, and adds
 * results up into summaries. Reading is lenient about single fields: an unreadable number or date
 * gets a default, and only a wrong shape of the whole value or of its blocks makes a read fail.
 * Block ids come from a process-wide counter driven by the clock, which also fills in dates that
 * cannot be read.
 */
#include "ders_programi.h"

#include "core/clock.h"

#include <algorithm>

namespace {
// An integer as it stands, else parsed from its text, else `fallback`.
qint64 strictInt(const Json &object, std::string_view key, qint64 fallback)
{
    const Json &value = json::member(object, key);
    if (value.is_number_integer())
        return value.get<qint64>();
    bool ok = false;
    const qint64 parsed = json::toString(value).trimmed().toLongLong(&ok);
    return ok ? parsed : fallback;
}

QString textAt(const Json &object, std::string_view key)
{
    return json::stringAt(object, key);
}

const QString kLocalFormat = QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz");

// Tries the fuller forms first and a bare date last. The result is in local time, which can move
// the day: 2024-03-05T22:30Z read at UTC+3 becomes 01:30 on 6 March. Text that fits no form gives
// an invalid value, and the callers choose the replacement.
QDateTime parseDateTime(const QString &text)
{
    QDateTime parsed = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!parsed.isValid())
        parsed = QDateTime::fromString(text, Qt::ISODate);
    if (!parsed.isValid()) {
        const QDate date = QDate::fromString(text.left(10), Qt::ISODate);
        // The length check keeps a text that merely begins with a date from passing as that day.
        if (date.isValid() && text.size() == 10)
            parsed = QDateTime(date, QTime(0, 0));
    }
    return parsed.isValid() ? parsed.toLocalTime() : QDateTime();
}
} // namespace

QString DersBlok::yeniId()
{
    static qint64 last = 0;
    // If the clock stands still or goes back, the last id plus one is used: after 1000, a reading
    // of 1000 or 900 gives 1001.
    last = std::max(Clock::nowMicros(), last + 1);
    return QString::number(last);
}

std::optional<DersBlok> DersBlok::fromJson(const Json &json)
{
    if (!json.is_object())
        return std::nullopt;
    DersBlok b;
    const Json &id = json::member(json, "id");
    // Only a null id is replaced here; an empty one is filled in by DersProgramiService::kaydet.
    b.id = id.is_null() ? yeniId() : json::toString(id);
    b.gun = int(strictInt(json, "gun", 1));
    b.saat = textAt(json, "saat");
    b.ders = textAt(json, "ders");
    b.konu = textAt(json, "konu");
    const Json &duzey = json::member(json, "duzey");
    if (!duzey.is_null())
        b.duzey = json::toString(duzey);
    b.renk = strictInt(json, "renk", kDersVarsayilanRenk);
    b.hedefSoru = int(strictInt(json, "hedef_soru", 0));
    return b;
}

Json DersBlok::toJson() const
{
    return {{"id", json::toStd(id)},
            {"gun", gun},
            {"saat", json::toStd(saat)},
            {"ders", json::toStd(ders)},
            {"konu", json::toStd(konu)},
            {"duzey", duzey ? Json(json::toStd(*duzey)) : Json()},
            {"renk", renk},
            {"hedef_soru", hedefSoru}};
}

// An omitted argument keeps the current value. The id is kept too, so the copy stands for the same
// block in alarms and tracking.
DersBlok DersBlok::copyWith(std::optional<int> newGun, std::optional<QString> newSaat,
                            std::optional<int> newHedefSoru) const
{
    DersBlok copy = *this;
    copy.gun = newGun.value_or(gun);
    copy.saat = newSaat.value_or(saat);
    copy.hedefSoru = newHedefSoru.value_or(hedefSoru);
    return copy;
}

std::optional<DersProgrami> DersProgrami::fromJson(const Json &json, bool skipBadBlocks)
{
    if (!json.is_object())
        return std::nullopt;
    DersProgrami p;
    p.ogrenciId = strictInt(json, "ogrenci_id", 0);
    p.ogrenciAd = textAt(json, "ogrenci_ad");
    p.ogrenciDuzey = textAt(json, "ogrenci_duzey");
    p.ogrenciFotoUrl = textAt(json, "ogrenci_foto_url");
    p.ogrenciOkul = textAt(json, "ogrenci_okul");
    p.danismanId = strictInt(json, "danisman_id", 0);
    p.danismanAd = textAt(json, "danisman_ad");
    const Json &bloklar = json::member(json, "bloklar");
    // Null here means a valid programme without blocks. A value of another type counts as one
    // skipped block, since it has no elements to count.
    if (!bloklar.is_null()) {
        if (!bloklar.is_array()) {
            if (!skipBadBlocks)
                return std::nullopt;
            p.atlananBlok = 1;
        } else {
            for (const Json &item : bloklar) {
                auto blok = DersBlok::fromJson(item);
                if (blok)
                    p.bloklar.append(std::move(*blok));
                else if (skipBadBlocks)
                    ++p.atlananBlok;
                else
                    return std::nullopt;
            }
        }
    }
    p.guncelleme = parseDateTime(textAt(json, "guncelleme"));
    // Without a readable time the programme counts as updated now, which puts it ahead of older
    // ones in getirByDanisman.
    if (!p.guncelleme.isValid())
        p.guncelleme = Clock::now();
    return p;
}

Json DersProgrami::toJson() const
{
    Json blocks = Json::array();
    for (const DersBlok &b : bloklar)
        blocks.push_back(b.toJson());
    return {{"ogrenci_id", ogrenciId},
            {"ogrenci_ad", json::toStd(ogrenciAd)},
            {"ogrenci_duzey", json::toStd(ogrenciDuzey)},
            {"ogrenci_foto_url", json::toStd(ogrenciFotoUrl)},
            {"ogrenci_okul", json::toStd(ogrenciOkul)},
            {"danisman_id", danismanId},
            {"danisman_ad", json::toStd(danismanAd)},
            {"bloklar", std::move(blocks)},
            {"guncelleme", json::toStd(guncelleme.toLocalTime().toString(kLocalFormat))}};
}

std::optional<DersTakip> DersTakip::fromJson(const Json &json)
{
    if (!json.is_object())
        return std::nullopt;
    DersTakip t;
    t.ogrenciId = strictInt(json, "ogrenci_id", 0);
    t.blokId = textAt(json, "blok_id");
    const QDateTime tarih = parseDateTime(textAt(json, "tarih"));
    t.tarih = tarih.isValid() ? tarih.date() : Clock::now().date();
    const Json &tamamlandi = json::member(json, "tamamlandi");
    // Accepts true and the number 1; the number 2 or the text "true" counts as not done.
    t.tamamlandi = (tamamlandi.is_boolean() && tamamlandi.get<bool>())
                   || (tamamlandi.is_number() && tamamlandi.get<double>() == 1);
    t.cozulen = int(strictInt(json, "cozulen", 0));
    t.dogru = int(strictInt(json, "dogru", 0));
    t.yanlis = int(strictInt(json, "yanlis", 0));
    t.bos = int(strictInt(json, "bos", 0));
    t.hedefSoru = int(strictInt(json, "hedef_soru", 0));
    t.ders = textAt(json, "ders");
    t.konu = textAt(json, "konu");
    t.renk = strictInt(json, "renk", 0);
    if (t.renk == 0)
        t.renk = kDersVarsayilanRenk;
    return t;
}

Json DersTakip::toJson() const
{
    return {{"ogrenci_id", ogrenciId},       {"blok_id", json::toStd(blokId)},
            {"tarih", json::toStd(tarihKey())}, {"tamamlandi", tamamlandi},
            {"cozulen", cozulen},            {"dogru", dogru},
            {"yanlis", yanlis},              {"bos", bos},
            {"hedef_soru", hedefSoru},       {"ders", json::toStd(ders)},
            {"konu", json::toStd(konu)},     {"renk", renk}};
}

// Zero padding gives 5 March 2024 as "2024-03-05". DersProgramiService builds its tracking keys
// from this text, so with another form it would miss the records already stored.
QString DersTakip::tarihKey() const
{
    return QStringLiteral("%1-%2-%3")
        .arg(tarih.year(), 4, 10, QLatin1Char('0'))
        .arg(tarih.month(), 2, 10, QLatin1Char('0'))
        .arg(tarih.day(), 2, 10, QLatin1Char('0'));
}

QString DersTakip::id() const
{
    return tarihKey() + QLatin1Char('_') + blokId;
}

// Nothing solved gives 0 instead of a division by zero, and the clamp bounds inconsistent counts:
// 8 right of 10 is 0.8, 12 of 10 is 1.0.
double DersToplam::dogruluk() const
{
    return cozulen == 0 ? 0.0 : std::clamp(double(dogru) / cozulen, 0.0, 1.0);
}

// Stops at 1.0 once the target is met: 30 of 40 is 0.75, 50 of 40 is 1.0. Without a target it is
// 0, however many were solved.
double DersToplam::hedefYuzde() const
{
    return hedef == 0 ? 0.0 : std::clamp(double(cozulen) / hedef, 0.0, 1.0);
}

DersTakipOzet DersTakipOzet::hesapla(const QList<DersTakip> &kayitlar, int beklenenBlok)
{
    DersTakipOzet ozet;
    for (const DersTakip &t : kayitlar) {
        ozet.toplamHedef += t.hedefSoru;
        ozet.toplamCozulen += t.cozulen;
        ozet.toplamDogru += t.dogru;
        ozet.toplamYanlis += t.yanlis;
        ozet.toplamBos += t.bos;
        if (t.tamamlandi)
            ++ozet.tamamlananBlok;
        auto it = ozet.dersToplamlari.find(t.ders);
        // The first record of a subject creates its entry and fixes its colour; the counts start
        // at 0 and are added to below.
        if (it == ozet.dersToplamlari.end())
            it = ozet.dersToplamlari.insert(t.ders, DersToplam{t.ders, t.renk});
        it->hedef += t.hedefSoru;
        it->cozulen += t.cozulen;
        it->dogru += t.dogru;
        it->yanlis += t.yanlis;
        it->bos += t.bos;
    }
    // Below 1 the number of records stands in for the expected count: three records with 0 give 3,
    // with 5 they give 5.
    ozet.beklenenBlok = beklenenBlok >= 1 ? beklenenBlok : int(kayitlar.size());
    return ozet;
}
