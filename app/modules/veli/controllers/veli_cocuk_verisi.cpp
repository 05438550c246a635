/*
 * Fetches the linked child's absences, appointments and exams and shapes the replies for display.
 * The functions ending in "Of" do the parsing apart from the request, so they work on a reply or
 * JSON value already at hand. A failed read gives none, while a successful read with no entries
 * gives an empty list, and callers can tell the two apart.
 */
#include "veli_cocuk_verisi.h"

#include "core/clock.h"
#include "core/turkish_format.h"
#include "models/sinav/deneme_sonucu.h"
#include "services/api_services/randevu_api_service.h"
#include "services/api_services/veli_api_service.h"

namespace VeliCocukVerisi {
namespace {
using json::member;

// Takes the first key whose value is neither null nor empty text. For the keys "puan" and
// "toplam_puan", an empty "puan" beside a "toplam_puan" of 412 gives "412". A zero counts as a
// value.
QString
textOr(const Json &map, std::initializer_list<std::string_view> keys, const QString &fallback)
{
    for (std::string_view key : keys) {
        const Json &v = member(map, key);
        if (!v.is_null() && !(v.is_string() && v.get<std::string>().empty()))
            return json::toString(v);
    }
    return fallback;
}
} // namespace

AyAraligi ayAraligi(const QDate &day)
{
    // Stepping a month ahead and a day back finds the month's length: 2024-02-15 gives 2024-02-01,
    // then 2024-03-01, then 2024-02-29.
    const QDate first(day.year(), day.month(), 1);
    const QDate last = first.addMonths(1).addDays(-1);
    return {first.toString(QStringLiteral("yyyy-MM-dd")),
            last.toString(QStringLiteral("yyyy-MM-dd"))};
}

std::optional<Devamsizlik> devamsizlikOf(const ApiResponse &reply)
{
    if (!reply.success || !reply.data)
        return std::nullopt;
    Devamsizlik d;
    // A missing or malformed summary reads as zero counts.
    d.ozet = DevamsizlikOzeti::fromJson(reply.member("ozet")).value_or(DevamsizlikOzeti{});
    d.kayitlar = DenemeSonucu::objects(reply.payload());
    return d;
}

QCoro::Task<std::optional<Devamsizlik>> devamsizliklar(qint64 veliId, qint64 cocukId)
{
    const AyAraligi ay = ayAraligi(Clock::now().date());
    const ApiResponse reply = co_await VeliApiService::veliCocukDevamsizliklari(
        veliId, cocukId, ay.baslangic, ay.bitis);
    co_return devamsizlikOf(reply);
}

QCoro::Task<std::optional<QList<Json>>> onayliRandevular(qint64 veliId, int limit)
{
    const ApiResponse reply = co_await RandevuApiService::liste(
        veliId, QStringLiteral("tumu"), QStringLiteral("veli"), QStringLiteral("onaylandi"));
    if (!reply.success)
        co_return std::nullopt;
    QList<Json> list = DenemeSonucu::objects(reply.payload());
    // Resizing only downwards matters: on a shorter list resize() would append null entries.
    if (list.size() > limit)
        list.resize(limit);
    co_return list;
}

std::optional<Sinavlar> sinavlarOf(const ApiResponse &reply)
{
    if (!reply.success || !reply.payload().is_array())
        return std::nullopt;
    Sinavlar s;
    s.sonuclar = DenemeSonucu::objects(reply.payload());
    if (const Json &name = reply.member("cocuk_adi"); !name.is_null())
        s.cocukAdi = json::toString(name);
    return s;
}

QCoro::Task<ApiResponse> sinavlar(qint64 veliId)
{
    // Hands on the service's task with the raw reply; sinavlarOf() does the parsing.
    return VeliApiService::veliCocukSinavlari(veliId);
}

SonDeneme sonDenemeOf(const Json &exam)
{
    // Positional, in the order of SonDeneme: name, score, date, net.
    return {textOr(exam, {"sinav_adi", "ad"}, QStringLiteral("Deneme")),
            textOr(exam, {"puan", "toplam_puan"}, QStringLiteral("-")),
            textOr(exam, {"tarih"}, QString()),
            textOr(exam, {"net", "toplam_net"}, QStringLiteral("-"))};
}

QString randevuKisi(const Json &randevu)
{
    return textOr(randevu, {"hedef_adi", "danisman_adi"}, QStringLiteral("Danışman"));
}

QString randevuZamani(const Json &randevu)
{
    const QString tarih = textOr(randevu, {"tarih"}, QString()).trimmed();
    const QString saat = textOr(randevu, {"baslangic_saati"}, QString()).trimmed();
    // First choice: date and time read as one moment, such as "2024-05-10" with "14:30".
    if (!saat.isEmpty()) {
        if (const std::optional<QDateTime> at
            = TurkishFormat::readIsoDateTime(tarih + u' ' + saat))
            return TurkishFormat::dateTime(*at);
    }
    // A date that carries its own time, or a time that reads as none.
    if (TurkishFormat::readIsoDateTime(tarih)) {
        // A colon in the date means it already shows a time, so the separate one is not added.
        const bool ownTime = tarih.contains(u':');
        return TurkishFormat::serviceDate(tarih)
               + (saat.isEmpty() || ownTime ? QString() : QStringLiteral("  ") + saat);
    }
    // The date could not be read, so the service's own text is shown as it came.
    return tarih + QStringLiteral("  ") + saat;
}

} // namespace VeliCocukVerisi
