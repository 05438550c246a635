/*
 * Converts the student record between the service's JSON and the model. Reading is tolerant: a
 * missing or unreadable field takes a neutral value and does not reject the record, and numbers
 * are brought into range on the way in. Writing covers fewer fields than reading, so the two are
 * not exact inverses.
 */
#include "ogrenci_model.h"

#include "core/json_bounds.h"

#include "models/model_json.h"

#include <algorithm>

namespace {
using json::member;
using ModelJson::text;

// A decimal number with a point; "85,5", text and anything else give 0.
double real(const Json &v)
{
    if (v.is_number())
        return json::meaningfulReal(v.get<double>()).value_or(0.0);
    if (!v.is_string())
        return 0.0;
    bool ok = false;
    const double d = json::toString(v).trimmed().toDouble(&ok);
    return ok ? json::meaningfulReal(d).value_or(0.0) : 0.0;
}

// The value's text form as a whole number: 7 and "7" give 7; 7.0, "12.5"
// and anything unreadable give 0.
qint64 whole(const Json &map, std::string_view key)
{
    return ModelJson::integer(map, key);
}

QStringList texts(const Json &v)
{
    QStringList out;
    if (!v.is_array())
        return out;
    for (const Json &element : v) {
        // Nulls are dropped and other elements become text, so the result can be shorter than the
        // array: ["a", null, 3] gives "a" and "3".
        if (!element.is_null())
            out.append(json::toString(element));
    }
    return out;
}
} // namespace

OgrenciModel OgrenciModel::fromJson(const Json &map)
{
    // Anything but an object gives a default model, so the caller has no failure to handle but
    // cannot tell it from an empty record by the result alone.
    OgrenciModel m;
    if (!map.is_object())
        return m;
    m.id = whole(map, "id");
    m.adSoyad = text(map, "ad_soyad");
    m.email = text(map, "email");
    m.telefon = text(map, "telefon");
    m.fotoUrl = text(map, "foto_url");
    m.okulAdi = text(map, "okul_adi");
    m.sinif = text(map, "sinif");
    m.sehir = text(map, "sehir");
    m.ilce = text(map, "ilce");
    // The average is held within 0 to 100: 104 becomes 100, and unreadable text arrives as 0.
    m.notOrtalamasi = std::clamp(real(member(map, "not_ortalamasi")), 0.0, 100.0);
    m.toplamSinav = json::meaningfulCount(whole(map, "toplam_sinav"));
    m.tamamlananSeans = json::meaningfulCount(whole(map, "tamamlanan_seans"));
    m.ilgiAlanlari = texts(member(map, "ilgi_alanlari"));
    m.hedefUniversite = text(map, "hedef_universite");
    m.hedefBolum = text(map, "hedef_bolum");
    m.hedefLise = text(map, "hedef_lise");
    m.dogumGunu = text(map, "dogum_gunu");
    m.cinsiyet = text(map, "cinsiyet");
    m.tcKimlik = text(map, "tc_kimlik");
    m.adres = text(map, "adres");
    m.kanGrubu = text(map, "kan_grubu");
    m.notlar = text(map, "notlar");
    // Assigned only when a value came, so a missing registration date keeps the member's default
    // and is not turned into text.
    if (const Json &v = member(map, "kayit_tarihi"); !v.is_null())
        m.kayitTarihi = json::toString(v);
    m.kurumId = whole(map, "kurum_id");
    return m;
}

Json OgrenciModel::toJson() const
{
    Json interests = Json::array();
    for (const QString &s : ilgiAlanlari)
        interests.push_back(s.toStdString());
    // The average, both counts, the registration date and `kurum_id` are not written. A model sent
    // through toJson and back through fromJson therefore loses them.
    return Json{{"id", id},
                {"ad_soyad", adSoyad.toStdString()},
                {"email", email.toStdString()},
                {"telefon", telefon.toStdString()},
                {"foto_url", fotoUrl.toStdString()},
                {"okul_adi", okulAdi.toStdString()},
                {"sinif", sinif.toStdString()},
                {"sehir", sehir.toStdString()},
                {"ilce", ilce.toStdString()},
                {"hedef_universite", hedefUniversite.toStdString()},
                {"hedef_bolum", hedefBolum.toStdString()},
                {"hedef_lise", hedefLise.toStdString()},
                {"dogum_gunu", dogumGunu.toStdString()},
                {"cinsiyet", cinsiyet.toStdString()},
                {"tc_kimlik", tcKimlik.toStdString()},
                {"adres", adres.toStdString()},
                {"kan_grubu", kanGrubu.toStdString()},
                {"notlar", notlar.toStdString()},
                {"ilgi_alanlari", interests}};
}

QString OgrenciModel::location() const
{
    // A district is shown only together with its city: "Kadıköy" and "İstanbul" give "Kadıköy,
    // İstanbul", while a district alone gives an empty text.
    if (sehir.isEmpty())
        return {};
    return ilce.isEmpty() ? sehir : ilce + QStringLiteral(", ") + sehir;
}
