/*
 * Reads a counsellor record field by field from loosely typed JSON and writes the editable profile
 * part back. The helpers in the unnamed namespace turn flags and lists of varying form into one
 * C++ type, so fromJson needs no error path. The remaining methods derive display values from the
 * stored fields and change nothing.
 */
#include "danisman_model.h"

#include "core/json_bounds.h"

#include "models/model_json.h"

#include <cmath>

namespace {
using json::member;
using ModelJson::optionalText;
using ModelJson::text;

using ModelJson::safeDouble;
using ModelJson::safeDoubleNullable;
using ModelJson::safeInt;

// Accepts true or the number 1, so 1 and 1.0 are true, while 2, null and the text "true" are
// false.
bool flag(const Json &v)
{
    if (v.is_boolean())
        return v.get<bool>();
    return v.is_number() && v.get<double>() == 1.0;
}

// A null element becomes the word "null" instead of being skipped, so the result has as many
// entries as the array.
QStringList textsOf(const Json &array)
{
    QStringList out;
    for (const Json &element : array)
        out.append(element.is_null() ? QStringLiteral("null") : json::toString(element));
    return out;
}

// Only text that begins with "[" exactly is decoded.
std::optional<QStringList> tryDecodeJsonList(const QString &s)
{
    // The text is not trimmed first, so a leading space before the bracket already means no list.
    if (!s.startsWith(u'['))
        return std::nullopt;
    const Json decoded = json::parse(s);
    if (decoded.is_discarded() || !decoded.is_array())
        return std::nullopt;
    return textsOf(decoded);
}

// A list may arrive as an array or as text holding one: both ["a","b"] and the string
// "[\"a\",\"b\"]" give two entries. Plain text such as "a, b" is not split and gives an empty
// list.
QStringList safeStringList(const Json &v)
{
    if (v.is_array())
        return textsOf(v);
    if (v.is_string()) {
        const QString s = json::toString(v);
        if (!s.isEmpty())
            return tryDecodeJsonList(s).value_or(QStringList());
    }
    return {};
}

Json listJson(const QStringList &list)
{
    // Starting from an explicit array makes an empty list come out as [] and not as null.
    Json out = Json::array();
    for (const QString &s : list)
        out.push_back(s.toStdString());
    return out;
}

// An unset coordinate is written as null, so its key is present in the output either way. The
// dates use the function of the same name in ModelJson, hence the qualified call in toJson.
Json optionalJson(const std::optional<double> &value)
{
    return value ? Json(*value) : Json(nullptr);
}
} // namespace

DanismanModel DanismanModel::fromJson(const Json &m)
{
    DanismanModel d;
    d.id = safeInt(member(m, "id"));
    d.adSoyad = text(m, "ad_soyad");
    d.email = text(m, "email");
    d.telefon = text(m, "telefon");
    d.fotoUrl = text(m, "foto_url");
    d.sehir = text(m, "sehir");
    d.ilce = text(m, "ilce");
    d.enlem = safeDoubleNullable(member(m, "enlem"));
    d.boylam = safeDoubleNullable(member(m, "boylam"));
    d.iban = text(m, "iban");
    d.cinsiyet = text(m, "cinsiyet", QStringLiteral("belirtilmemis"));
    d.dogumTarihi = optionalText(m, "dogum_tarihi");
    d.webSitesi = text(m, "web_sitesi");
    d.diller = safeStringList(member(m, "diller"));
    d.calismaSaatleri = text(m, "calisma_saatleri");
    d.egitimBilgileri = text(m, "egitim_bilgileri");
    d.hakkinda = text(m, "hakkinda");
    d.adliSicilKaydi = text(m, "adli_sicil_kaydi");
    d.mezuniyetBelgesi = text(m, "mezuniyet_belgesi");
    d.belgelerTamamlandi = flag(member(m, "belgeler_tamamlandi"));
    d.onayNotu = text(m, "onay_notu");
    d.deneyimYili = json::meaningfulCount(safeInt(member(m, "deneyim_yili")));
    d.rating = safeDouble(member(m, "rating"));
    d.degerlendirmeSayisi = json::meaningfulCount(safeInt(member(m, "degerlendirme_sayisi")));
    d.aktifDanisanSayisi = json::meaningfulCount(safeInt(member(m, "aktif_danisan_sayisi")));
    d.tamamlananSeans = json::meaningfulCount(safeInt(member(m, "tamamlanan_seans")));
    d.aylikKazanc = safeDouble(member(m, "aylik_kazanc"));
    d.uzmanlikAlanlari = safeStringList(member(m, "uzmanlik_alanlari"));
    d.seansUcreti = safeDouble(member(m, "seans_ucreti"));
    d.onlineGorusme = flag(member(m, "online_gorusme"));
    d.yuzyuzeGorusme = flag(member(m, "yuzyuze_gorusme"));
    d.hesapDogrulama = flag(member(m, "hesap_dogrulama"));
    d.onayDurumu = text(m, "onay_durumu", QStringLiteral("beklemede"));
    d.isOnline = flag(member(m, "is_online"));
    d.kayitTarihi = optionalText(m, "kayit_tarihi");
    // Null leaves kurumId unset, which keeps "no institution" apart from an institution whose id
    // reads as 0.
    const Json &kurum = member(m, "kurum_id");
    if (!kurum.is_null())
        d.kurumId = safeInt(kurum);
    return d;
}

Json DanismanModel::toJson() const
{
    // The library builds an object here because each entry is a pair starting with a string; one
    // entry of another shape would turn the whole value into an array. Reading the result back
    // resets what is not written, so onayDurumu becomes "beklemede" again.
    return Json{
        {"id", id},
        {"ad_soyad", adSoyad.toStdString()},
        {"email", email.toStdString()},
        {"telefon", telefon.toStdString()},
        {"foto_url", fotoUrl.toStdString()},
        {"sehir", sehir.toStdString()},
        {"ilce", ilce.toStdString()},
        {"enlem", optionalJson(enlem)},
        {"boylam", optionalJson(boylam)},
        {"iban", iban.toStdString()},
        {"cinsiyet", cinsiyet.toStdString()},
        {"dogum_tarihi", ModelJson::optionalJson(dogumTarihi)},
        {"web_sitesi", webSitesi.toStdString()},
        {"diller", listJson(diller)},
        {"calisma_saatleri", calismaSaatleri.toStdString()},
        {"egitim_bilgileri", egitimBilgileri.toStdString()},
        {"hakkinda", hakkinda.toStdString()},
        {"adli_sicil_kaydi", adliSicilKaydi.toStdString()},
        {"mezuniyet_belgesi", mezuniyetBelgesi.toStdString()},
        {"deneyim_yili", deneyimYili},
        {"seans_ucreti", seansUcreti},
        {"online_gorusme", onlineGorusme},
        {"yuzyuze_gorusme", yuzyuzeGorusme},
        {"uzmanlik_alanlari", listJson(uzmanlikAlanlari)},
    };
}

// A district without a city gives an empty text; with both, the district comes first, as in
// "Kadıköy, İstanbul".
QString DanismanModel::location() const
{
    if (sehir.isEmpty())
        return {};
    return ilce.isEmpty() ? sehir : ilce + QStringLiteral(", ") + sehir;
}

// Both coordinates must be present, and 0 on either axis counts as not set. The presence tests
// come first because the values are dereferenced after them.
bool DanismanModel::hasLocation() const
{
    return enlem && boylam && *enlem != 0.0 && *boylam != 0.0;
}

// With three of the six texts filled the result is 0.5. The divisor must equal the number of
// fields in the list, and being a double it prevents integer division.
double DanismanModel::profilTamamlanmaYuzdesi() const
{
    int filled = 0;
    for (const QString *s :
         {&fotoUrl, &hakkinda, &egitimBilgileri, &adliSicilKaydi, &mezuniyetBelgesi, &iban})
        filled += s->isEmpty() ? 0 : 1;
    return filled / 6.0;
}
