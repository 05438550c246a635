/*
 * Converts the teacher record between the service's JSON keys and typed fields. fromJson reads
 * each key on its own, so one bad value does not cost the rest of the record; toJson writes a
 * smaller set under the same key names.
 */
#include "ogretmen_model.h"

#include "core/json_bounds.h"

#include "models/model_json.h"

namespace {
using ModelJson::text;

qint64 whole(const Json &map, std::string_view key)
{
    return ModelJson::safeIntAt(map, key);
}

// Each element's text form in order ("null" for a null element); anything
// but an array, a text holding one included, gives none.
QStringList texts(const Json &value)
{
    QStringList out;
    if (!value.is_array())
        return out;
    for (const Json &element : value) {
        // A nested object or array is kept as its JSON text, so the list has as many entries as
        // the array.
        if (element.is_null())
            out.append(QStringLiteral("null"));
        else if (element.is_string() || element.is_number() || element.is_boolean())
            out.append(json::toString(element));
        else
            out.append(QString::fromStdString(element.dump()));
    }
    return out;
}
} // namespace

OgretmenModel OgretmenModel::fromJson(const Json &map)
{
    OgretmenModel m;
    if (!map.is_object())
        return m;
    m.id = whole(map, "id");
    m.adSoyad = text(map, "ad_soyad");
    m.email = text(map, "email");
    m.telefon = text(map, "telefon");
    m.fotoAdresi = text(map, "foto_url");
    m.okulAdi = text(map, "okul_adi");
    m.brans = text(map, "brans");
    m.sehir = text(map, "sehir");
    m.ilce = text(map, "ilce");
    // The three counts pass through meaningfulCount, while id and kurumId are taken as safeIntAt
    // reads them.
    m.ogrenciSayisi = json::meaningfulCount(whole(map, "ogrenci_sayisi"));
    m.sinifAdedi = json::meaningfulCount(whole(map, "sinif_sayisi"));
    m.siniflar = texts(json::member(map, "siniflar"));
    m.deneyimYili = json::meaningfulCount(whole(map, "deneyim_yili"));
    m.kurumId = whole(map, "kurum_id");
    return m;
}

Json OgretmenModel::toJson() const
{
    Json classes = Json::array();
    for (const QString &s : siniflar)
        classes.push_back(s.toStdString());
    // This is no full round trip: a record read back from it has 0 for ogrenciSayisi, sinifAdedi
    // and kurumId.
    return Json{{"id", id},
                {"ad_soyad", adSoyad.toStdString()},
                {"email", email.toStdString()},
                {"telefon", telefon.toStdString()},
                {"foto_url", fotoAdresi.toStdString()},
                {"okul_adi", okulAdi.toStdString()},
                {"brans", brans.toStdString()},
                {"sehir", sehir.toStdString()},
                {"ilce", ilce.toStdString()},
                {"deneyim_yili", deneyimYili},
                {"siniflar", classes}};
}

QString OgretmenModel::location() const
{
    // A district without a city is not shown either, so the result never starts or ends with a
    // stray comma.
    if (sehir.isEmpty())
        return {};
    return ilce.isEmpty() ? sehir : ilce + QStringLiteral(", ") + sehir;
}
