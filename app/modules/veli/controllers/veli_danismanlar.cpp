/*
 * Turns the service's counsellor list into card records. onaylilar() makes the request and returns
 * the raw reply, and listeOf() checks such a reply and builds one Danisman for each object in it.
 * Missing fields fall back to defaults, so one incomplete entry does not cost the whole list.
 */
#include "veli_danismanlar.h"

#include "models/model_json.h"
#include "services/api_services/danisman_api_service.h"

namespace VeliDanismanlar {
namespace {
using json::member;

QString text(const Json &map, std::string_view key)
{
    const Json &v = member(map, key);
    return v.is_null() ? QString() : json::toString(v);
}
} // namespace

Danisman Danisman::fromJson(const Json &map)
{
    Danisman d;
    // Anything but an object gives the default record with id 0.
    if (!map.is_object())
        return d;
    d.id = ModelJson::integer(map, "id");
    d.adSoyad = text(map, "ad_soyad");
    d.fotoUrl = text(map, "foto_url");
    d.sehir = text(map, "sehir");
    d.ilce = text(map, "ilce");
    d.rating = ModelJson::safeDoubleNullable(member(map, "rating")).value_or(0.0);
    d.deneyimYili = ModelJson::integer(map, "deneyim_yili");
    const Json &online = member(map, "is_online");
    // Accepts true and a numeric 1; the text "1" reads as offline.
    d.isOnline = (online.is_boolean() && online.get<bool>())
                 || (online.is_number() && online.get<double>() == 1.0);
    const Json &areas = member(map, "uzmanlik_alanlari");
    if (areas.is_array()) {
        // Null elements are skipped and the rest turned to text. A plain text such as "A, B"
        // becomes the single entry "A, B".
        for (const Json &a : areas) {
            if (!a.is_null())
                d.uzmanlikAlanlari.append(json::toString(a));
        }
    } else if (areas.is_string() && !areas.get<std::string>().empty()) {
        d.uzmanlikAlanlari.append(json::toString(areas));
    }
    return d;
}

QString Danisman::yer() const
{
    if (sehir.isEmpty())
        return {};
    return ilce.isEmpty() ? sehir : ilce + QStringLiteral(", ") + sehir;
}

std::optional<QList<Danisman>> listeOf(const ApiResponse &reply)
{
    if (!reply.success || !reply.payload().is_array())
        return std::nullopt;
    QList<Danisman> list;
    for (const Json &element : reply.payload()) {
        // Elements that are not objects are dropped, so the result may be shorter than the reply.
        if (element.is_object())
            list.append(Danisman::fromJson(element));
    }
    return list;
}

QCoro::Task<ApiResponse> onaylilar(qint64 kurumId)
{
    // Zero and negative ids are both sent as 0.
    return DanismanApiService::getDanismanlar(100, std::nullopt, kurumId > 0 ? kurumId : 0, true);
}

} // namespace VeliDanismanlar
