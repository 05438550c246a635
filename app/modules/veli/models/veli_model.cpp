/*
 * Converts the parent's account record from and to JSON and answers which child is linked.
 * fromJson() settles the child's id and name once, falling back to the first entry of "cocuklar".
 * linkedChild() and isOwnChild() then rely on the stored id alone.
 */
#include "veli_model.h"

#include "models/model_json.h"

namespace {
using json::member;
using ModelJson::text;

// The value's text form as a decimal integer; none when absent, null or unreadable.
std::optional<qint64> decimal(const Json &map, std::string_view key)
{
    // Going through text lets 12 and "12" read alike.
    const Json &v = member(map, key);
    if (v.is_null())
        return std::nullopt;
    return ModelJson::decimalInteger(json::toString(v));
}
} // namespace

VeliModel VeliModel::fromJson(const Json &map)
{
    VeliModel m;
    if (!map.is_object())
        return m;
    m.id = decimal(map, "id").value_or(0);
    m.adSoyad = text(map, "ad_soyad");
    m.email = text(map, "email");
    m.telefon = text(map, "telefon");
    m.fotoUrl = text(map, "foto_url");
    m.sehir = text(map, "sehir");
    m.ilce = text(map, "ilce");
    if (const Json &v = member(map, "kayit_tarihi"); !v.is_null())
        m.kayitTarihi = json::toString(v);
    m.kurumId = decimal(map, "kurum_id").value_or(0);
    m.dogumTarihi = text(map, "dogum_tarihi");
    m.meslek = text(map, "meslek");
    m.yakinlik = text(map, "yakinlik");
    m.adres = text(map, "adres");
    m.tcKimlik = text(map, "tc_kimlik");
    m.cinsiyet = text(map, "cinsiyet");
    if (const Json &list = member(map, "cocuklar"); list.is_array()) {
        for (const Json &element : list) {
            if (element.is_object())
                m.cocuklar.append(element);
        }
    }
    // The id and the name may come from different places.
    m.cocukId = decimal(map, "cocuk_id");
    // A missing, unreadable or zero "cocuk_id" gives way to the first listed child: 0 with a first
    // entry of id 34 gives 34. A negative id is kept here and refused later by linkedChild().
    if ((!m.cocukId || *m.cocukId == 0) && !m.cocuklar.isEmpty())
        m.cocukId = decimal(m.cocuklar.first(), "id");
    m.cocukAdi = text(map, "cocuk_adi");
    m.cocukOkulu = text(map, "cocuk_okulu");
    m.cocukSinifi = text(map, "cocuk_sinifi");
    // Only a missing name triggers this, and then name, school and class are replaced together so
    // that they describe the same child.
    if (m.cocukAdi.isEmpty() && !m.cocuklar.isEmpty()) {
        const Json &first = m.cocuklar.first();
        m.cocukAdi = text(first, "ad_soyad");
        m.cocukOkulu = text(first, "okul_adi");
        m.cocukSinifi = text(first, "sinif");
    }
    return m;
}

Json VeliModel::toJson() const
{
    // A record read back from this output has no linked child and a kurumId of 0, since those keys
    // are absent.
    Json out = Json::object();
    out["id"] = id;
    out["ad_soyad"] = adSoyad.toStdString();
    out["email"] = email.toStdString();
    out["telefon"] = telefon.toStdString();
    out["foto_url"] = fotoUrl.toStdString();
    out["sehir"] = sehir.toStdString();
    out["ilce"] = ilce.toStdString();
    out["dogum_tarihi"] = dogumTarihi.toStdString();
    out["meslek"] = meslek.toStdString();
    out["yakinlik"] = yakinlik.toStdString();
    out["adres"] = adres.toStdString();
    out["tc_kimlik"] = tcKimlik.toStdString();
    out["cinsiyet"] = cinsiyet.toStdString();
    return out;
}

QString VeliModel::location() const
{
    if (sehir.isEmpty())
        return {};
    return ilce.isEmpty() ? sehir : ilce + QStringLiteral(", ") + sehir;
}

std::optional<qint64> VeliModel::linkedChild() const
{
    if (cocukId && *cocukId >= 1)
        return cocukId;
    return std::nullopt;
}

bool VeliModel::isOwnChild(qint64 ogrenciId) const
{
    const std::optional<qint64> child = linkedChild();
    // Without a linked child this is false for every id, 0 included.
    return child && *child == ogrenciId;
}
