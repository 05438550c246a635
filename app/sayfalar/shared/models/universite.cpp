/*
 * Turns the university list JSON into records and produces the filtered, sorted list to show.
 * Loading reads the file's bytes, parses them, converts the elements one by one and gathers the
 * distinct cities on the way. Conversion is lenient: values of an unexpected type are read through
 * their text, and what cannot be read becomes none or a default, so one odd field does not cost
 * the record. Filtering works on a copy and leaves the loaded list as it was. Queries and fields
 * are lowered by the same function, and names and cities share one ordering.
 */
#include "universite.h"

#include "core/json_bounds.h"

#include "core/logging/nv_logger.h"
#include "core/paths.h"
#include "core/settings_keys.h"
#include "core/turkish_text.h"

#include <QFile>
#include <QSet>

#include <algorithm>

namespace {
const QString kTag = QStringLiteral("Universite");

// Renders a value of any type as text, so that a number such as 34 in a text field reads as "34".
// Objects, arrays and fractions come out as their JSON text. The callers handle null beforehand,
// since it would otherwise go through the dump as well.
QString text(const Json &v)
{
    if (v.is_string())
        return QString::fromStdString(v.get<std::string>());
    if (v.is_number_integer())
        return QString::number(v.get<qint64>());
    if (v.is_number_unsigned())
        return QString::number(v.get<quint64>());
    if (v.is_boolean())
        return v.get<bool>() ? QStringLiteral("true") : QStringLiteral("false");
    return QString::fromUtf8(json::dump(v));
}

// For required fields: null becomes an empty string, whereas optionalText keeps null apart from a
// text that is present but empty.
QString textOr(const Json &o, const char *key)
{
    const Json &v = json::member(o, key);
    return v.is_null() ? QString() : text(v);
}

std::optional<QString> optionalText(const Json &o, const char *key)
{
    const Json &v = json::member(o, key);
    return v.is_null() ? std::nullopt : std::optional<QString>(text(v));
}

// True only for the boolean true or a number equal to 1. Texts such as "true" or "1" count as
// false, and so does null.
bool flag(const Json &v)
{
    return (v.is_boolean() && v.get<bool>()) || (v.is_number() && v == 1);
}

// None is written as an explicit null, so the key stays in the object and optionalText reads it
// back as none. An empty string stays an empty string.
Json opt(const std::optional<QString> &v)
{
    return v ? Json(v->toStdString()) : Json(nullptr);
}

template<typename T>
Json optNumber(const std::optional<T> &v)
{
    return v ? Json(*v) : Json(nullptr);
}
} // namespace

// Integers are taken directly, anything else by parsing its trimmed text: " 1992 " gives 1992,
// while 12.5, true and an empty string give none rather than 0.
std::optional<qint64> Universite::toIntNullable(const Json &value)
{
    if (value.is_null())
        return std::nullopt;
    if (value.is_number_integer())
        return value.get<qint64>();
    if (value.is_number_unsigned())
        return qint64(value.get<quint64>());
    bool ok = false;
    const qint64 v = text(value).trimmed().toLongLong(&ok);
    return ok ? std::optional<qint64>(v) : std::nullopt;
}

// Numbers and numeric texts both pass through json::meaningfulReal, so the same check applies
// however the figure was stored. The text form needs a decimal point; "41,5" gives none.
std::optional<double> Universite::toDoubleNullable(const Json &value)
{
    if (value.is_null())
        return std::nullopt;
    if (value.is_number())
        return json::meaningfulReal(value.get<double>());
    bool ok = false;
    const double v = text(value).trimmed().toDouble(&ok);
    return ok ? json::meaningfulReal(v) : std::nullopt;
}

Universite Universite::fromJson(const Json &o)
{
    Universite u;
    const Json &id = json::member(o, "id");
    if (id.is_number_integer()) {
        u.id = id.get<qint64>();
    } else {
        // An id stored as text is accepted, "12" giving 12. Null or unreadable ids end as 0; oku
        // replaces a null id before it gets here.
        bool ok = false;
        const qint64 v = (id.is_null() ? QString() : text(id)).trimmed().toLongLong(&ok);
        u.id = ok ? v : 0;
    }
    u.yokId = textOr(o, "yok_id");
    u.ad = textOr(o, "ad");
    u.kisaAd = optionalText(o, "kisa_ad");
    u.tur = textOr(o, "tur");
    u.sehir = textOr(o, "sehir");
    u.ilce = optionalText(o, "ilce");
    u.postaKodu = optionalText(o, "posta_kodu");
    u.adres = optionalText(o, "adres");
    u.webSitesi = optionalText(o, "web_sitesi");
    u.domain = optionalText(o, "domain");
    u.logoUrl = optionalText(o, "logo_url");
    u.telefon = optionalText(o, "telefon");
    u.fax = optionalText(o, "fax");
    u.email = optionalText(o, "email");
    u.rektor = optionalText(o, "rektor");
    u.kurulusYili = toIntNullable(json::member(o, "kurulus_yili"));
    u.ogrenciSayisi = toIntNullable(json::member(o, "ogrenci_sayisi"));
    u.akademikPersonelSayisi = toIntNullable(json::member(o, "akademik_personel_sayisi"));
    u.fakulteSayisi = toIntNullable(json::member(o, "fakulte_sayisi"));
    u.bolumSayisi = toIntNullable(json::member(o, "bolum_sayisi"));
    u.yokAtlasUrl = optionalText(o, "yok_atlas_url");
    u.studyInTurkeyUrl = optionalText(o, "study_in_turkey_url");
    u.vakifSiralamaVar = flag(json::member(o, "vakif_siralama_var"));
    u.enlem = toDoubleNullable(json::member(o, "enlem"));
    u.boylam = toDoubleNullable(json::member(o, "boylam"));
    u.aciklama = optionalText(o, "aciklama");
    u.aktif = flag(json::member(o, "aktif"));
    u.sira = toIntNullable(json::member(o, "sira"));
    return u;
}

// The keys mirror those of fromJson, so a new field has to be added in both places to survive a
// round trip. Optional fields are written as null when they hold nothing.
Json Universite::toJson() const
{
    Json o = Json::object();
    o["id"] = id;
    o["yok_id"] = yokId.toStdString();
    o["ad"] = ad.toStdString();
    o["kisa_ad"] = opt(kisaAd);
    o["tur"] = tur.toStdString();
    o["sehir"] = sehir.toStdString();
    o["ilce"] = opt(ilce);
    o["posta_kodu"] = opt(postaKodu);
    o["adres"] = opt(adres);
    o["web_sitesi"] = opt(webSitesi);
    o["domain"] = opt(domain);
    o["logo_url"] = opt(logoUrl);
    o["telefon"] = opt(telefon);
    o["fax"] = opt(fax);
    o["email"] = opt(email);
    o["rektor"] = opt(rektor);
    o["kurulus_yili"] = optNumber(kurulusYili);
    o["ogrenci_sayisi"] = optNumber(ogrenciSayisi);
    o["akademik_personel_sayisi"] = optNumber(akademikPersonelSayisi);
    o["fakulte_sayisi"] = optNumber(fakulteSayisi);
    o["bolum_sayisi"] = optNumber(bolumSayisi);
    o["yok_atlas_url"] = opt(yokAtlasUrl);
    o["study_in_turkey_url"] = opt(studyInTurkeyUrl);
    o["vakif_siralama_var"] = vakifSiralamaVar;
    o["enlem"] = optNumber(enlem);
    o["boylam"] = optNumber(boylam);
    o["aciklama"] = opt(aciklama);
    o["aktif"] = aktif;
    o["sira"] = optNumber(sira);
    return o;
}

QString Universite::konumBilgisi() const
{
    // The district goes in front of the city, as in "Kadıköy, İstanbul"; if it is none or empty
    // the city stands alone, without a stray comma.
    return ilce && !ilce->isEmpty() ? *ilce + QStringLiteral(", ") + sehir : sehir;
}

QString Universite::logoImageUrl() const
{
    if (logoUrl)
        return *logoUrl;
    QString base = SettingsKeys::apiBaseUrl.value().trimmed();
    // The path added below begins with a slash, so all trailing ones are removed here to avoid
    // doubling it.
    while (base.endsWith(u'/'))
        base.chop(1);
    return base + QStringLiteral("/nuvela/uploads/universite_logolari/") + yokId
           + QStringLiteral(".png");
}

QString Universite::toString() const
{
    return ad + QStringLiteral(" (") + sehir + QStringLiteral(" - ") + tur + u')';
}

namespace UniversiteVerisi {

std::optional<UniversiteListesi> oku(const QByteArray &utf8)
{
    const Json root = json::parse(QByteArrayView(utf8));
    if (!root.is_object())
        return std::nullopt;
    // A null list counts as an empty one and still gives a result; another type that is no array
    // makes the whole read fail.
    const Json &array = json::member(root, "universiteler");
    if (!array.is_null() && !array.is_array())
        return std::nullopt;
    UniversiteListesi out;
    QSet<QString> cities;
    int skipped = 0;
    for (std::size_t i = 0; array.is_array() && i < array.size(); ++i) {
        // A copy, because the parsed root is const and the id may have to be filled in.
        Json element = array[i];
        if (!element.is_object()) {
            ++skipped;
            continue;
        }
        if (json::member(element, "id").is_null())
            element["id"] = qint64(i + 1);
        Universite u = Universite::fromJson(element);
        // The set makes the duplicate test quick, while the list holds what is later sorted. Empty
        // cities are left out of the list, but their universities are kept.
        if (!u.sehir.isEmpty() && !cities.contains(u.sehir)) {
            cities.insert(u.sehir);
            out.sehirler.append(u.sehir);
        }
        out.universiteler.append(std::move(u));
    }
    // One warning with the number of skipped elements, instead of one per element.
    if (skipped > 0)
        NvLogger::tag(kTag).warn(
            QStringLiteral("Üniversite listesinde okunamayan kayıtlar atlandı"),
            Json{{"atlanan", skipped}});
    std::sort(out.sehirler.begin(), out.sehirler.end(), onceGelir);
    return out;
}

std::optional<UniversiteListesi> yukle(const QString &path)
{
    QFile file(path.isEmpty() ? Paths::asset(varlik) : path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return oku(file.readAll());
}

QString sorgu(const QString &text)
{
    return TurkishText::simpleLower(text.trimmed());
}

// Expects q to come from sorgu; a query with capitals could not match the lowered fields. Each
// field is tested alone, so a query that runs from the name into the city is not found by joining
// them.
bool eslesir(const Universite &u, const QString &q)
{
    if (q.isEmpty())
        return true;
    const auto has = [&](const QString &field) {
        return TurkishText::simpleLower(field).contains(q);
    };
    return has(u.ad) || (u.kisaAd && has(*u.kisaAd)) || has(u.sehir) || (u.ilce && has(*u.ilce));
}

bool onceGelir(const QString &a, const QString &b)
{
    // QString's operator< compares UTF-16 code units.
    return a < b;
}

QList<Universite> filtrele(const QList<Universite> &tum,
                           const QString &tur,
                           const QString &sehir,
                           const QString &aramaMetni,
                           Siralama siralama)
{
    // The type and city arguments must equal this text exactly to switch their filter off. An
    // empty string is no wildcard: it keeps only records whose own field is empty.
    const QString all = QStringLiteral("Tümü");
    // Lowered once before the loop, as the query is the same for every record.
    const QString q = sorgu(aramaMetni);
    QList<Universite> out;
    out.reserve(tum.size());
    for (const Universite &u : tum) {
        if (tur != all && u.tur != tur)
            continue;
        if (sehir != all && u.sehir != sehir)
            continue;
        if (!eslesir(u, q))
            continue;
        out.append(u);
    }
    const auto byAd = [](const Universite &a, const Universite &b) {
        return onceGelir(a.ad, b.ad);
    };
    const auto bySehir = [](const Universite &a, const Universite &b) {
        return onceGelir(a.sehir, b.sehir);
    };
    switch (siralama) {
    case Siralama::adAz:
        std::sort(out.begin(), out.end(), byAd);
        break;
    case Siralama::adZa:
        // Descending order swaps the arguments instead of negating the result. A negated
        // comparison would be true for equal names, which breaks the strict weak ordering
        // std::sort requires.
        std::sort(out.begin(), out.end(), [&](const auto &a, const auto &b) { return byAd(b, a); });
        break;
    case Siralama::sehirAz:
        std::sort(out.begin(), out.end(), bySehir);
        break;
    case Siralama::sehirZa:
        std::sort(
            out.begin(), out.end(), [&](const auto &a, const auto &b) { return bySehir(b, a); });
        break;
    }
    return out;
}

} // namespace UniversiteVerisi
