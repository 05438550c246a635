/*
 * Keeps the favourites as one JSON array in a single preferences text and reads it afresh on each
 * call, so no list is held in memory between calls. Queries turn the array into FavoriProgram
 * values, while adding and deleting work on the raw elements and write the whole array back
 * through one helper. That split lets entries this code cannot read survive a change. Toggling is
 * built from the query, the add and the delete.
 */
#include "favori_service.h"

#include "yokatlas_program.h"

#include "core/clock.h"
#include "core/logging/nv_logger.h"
#include "core/preferences.h"
#include "models/model_json.h"

#include <algorithm>

namespace {
// A text member: absent and null are allowed, any other non-text type is not.
bool textMember(const Json &o, const char *name, std::optional<QString> &out)
{
    // `out` is left untouched for an absent or null member, so the caller can tell "no value" from
    // an empty text.
    const Json &v = json::member(o, name);
    if (v.is_null())
        return true;
    if (!v.is_string())
        return false;
    out = QString::fromStdString(v.get<std::string>());
    return true;
}

// The stored array as it is, so that elements that cannot be read are
// written back unchanged. A text that is no JSON array gives an empty array
// and `damaged`.
Json storedArray(bool *damaged = nullptr)
{
    const QString text = Preferences::instance().text(FavoriService::key);
    // An empty text counts as an empty list and not as damage. A stored "{}" parses but is no
    // array, so it gives [] with `damaged` set.
    Json array = text.isEmpty() ? Json::array() : json::parse(text);
    const bool readable = array.is_array();
    if (damaged)
        *damaged = !readable;
    return readable ? array : Json::array();
}

// The readable favourites of the stored array, in stored order.
QList<FavoriProgram> readable(const Json &array)
{
    QList<FavoriProgram> out;
    int bad = 0;
    for (const Json &e : array) {
        if (auto f = FavoriProgram::fromJson(e))
            out.append(*f);
        else
            ++bad;
    }
    // One warning carries the number of skipped entries, instead of one warning for each.
    if (bad > 0) {
        NvLogger::tag(QStringLiteral("Favori"))
            .warn(QStringLiteral("Okunamayan favori kayıtları atlandı"), Json{{"adet", bad}});
    }
    return out;
}

QList<FavoriProgram> stored()
{
    return readable(storedArray());
}

// Writes the array; a stored text that could not be read is set aside first.
// False when the file did not take it.
bool kaydet(const Json &array)
{
    Preferences &prefs = Preferences::instance();
    bool damaged = false;
    // Read again just for the flag: the caller's array looks the same whether the old text was
    // empty or damaged. If setting aside fails nothing is written, so the old text stays in place.
    storedArray(&damaged);
    if (damaged && !prefs.setAside(FavoriService::key))
        return false;
    return prefs.setValue(FavoriService::key, json::dumpString(array));
}

// An element that cannot be read matches no code. Adding therefore does not see it as a duplicate,
// and deleting keeps it.
bool hasCode(const Json &element, const QString &yopKodu)
{
    const auto f = FavoriProgram::fromJson(element);
    return f && f->yopKodu == yopKodu;
}
} // namespace

// The time of adding is the moment of this call, not something taken from the programme.
FavoriProgram FavoriProgram::fromYokatlasProgram(const YokatlasProgram &p)
{
    return FavoriProgram{p.yopKodu,      p.uniAdi,   p.programAdi, p.sehirAdi,
                         p.sonTabanPuan(), p.sonTbs(), p.puanTuru,  Clock::now()};
}

std::optional<FavoriProgram> FavoriProgram::fromJson(const Json &o)
{
    if (!o.is_object())
        return std::nullopt;
    FavoriProgram f;
    // The required texts go through optionals first, so that an absent one becomes an empty string
    // below. The three members that are optional in the struct are filled directly and stay
    // without a value.
    std::optional<QString> yop, uni, program, sehir, tarih;
    if (!textMember(o, "yop_kodu", yop) || !textMember(o, "uni_adi", uni)
        || !textMember(o, "program_adi", program) || !textMember(o, "sehir", sehir)
        || !textMember(o, "son_taban_puan", f.sonTabanPuan) || !textMember(o, "son_tbs", f.sonTbs)
        || !textMember(o, "puan_turu", f.puanTuru) || !textMember(o, "eklenme_tarihi", tarih))
        return std::nullopt;
    f.yopKodu = yop.value_or(QString());
    f.uniAdi = uni.value_or(QString());
    f.programAdi = program.value_or(QString());
    f.sehir = sehir.value_or(QString());
    f.eklenmeTarihi = tarih ? ModelJson::isoDateTime(*tarih) : QDateTime();
    // An absent or unreadable date becomes the current time. Reading does not write it back, so
    // such an entry gets a new time at each read until its stored text changes.
    if (!f.eklenmeTarihi.isValid())
        f.eklenmeTarihi = Clock::now();
    return f;
}

// Writes the same member names that fromJson reads; the two must change together or stored
// favourites lose the member. The date is written in local time with milliseconds.
Json FavoriProgram::toJson() const
{
    return Json{{"yop_kodu", yopKodu.toStdString()},
                {"uni_adi", uniAdi.toStdString()},
                {"program_adi", programAdi.toStdString()},
                {"sehir", sehir.toStdString()},
                {"son_taban_puan", ModelJson::optionalJson(sonTabanPuan)},
                {"son_tbs", ModelJson::optionalJson(sonTbs)},
                {"puan_turu", ModelJson::optionalJson(puanTuru)},
                {"eklenme_tarihi",
                 eklenmeTarihi.toLocalTime().toString(Qt::ISODateWithMs).toStdString()}};
}

QList<FavoriProgram> FavoriService::getFavoriler()
{
    return stored();
}

// Parses the whole stored list for each question; a caller with many codes to test does better to
// call getFavoriler once.
bool FavoriService::isFavori(const QString &yopKodu)
{
    const QList<FavoriProgram> all = stored();
    return std::any_of(all.begin(), all.end(),
                       [&](const FavoriProgram &f) { return f.yopKodu == yopKodu; });
}

bool FavoriService::favoriEkle(const FavoriProgram &favori)
{
    Json array = storedArray();
    // The code is the identity: a second entry with the same code is refused even if its other
    // members differ, and the stored one is not updated.
    if (std::any_of(
            array.begin(), array.end(), [&](const Json &e) { return hasCode(e, favori.yopKodu); }))
        return false;
    array.push_back(favori.toJson());
    return kaydet(array);
}

bool FavoriService::favoriEkleFromProgram(const YokatlasProgram &program)
{
    return favoriEkle(FavoriProgram::fromYokatlasProgram(program));
}

// Copies each element except those with the code, so several entries with one code go together.
// The copies are the raw JSON, so members unknown to FavoriProgram are kept too.
bool FavoriService::favoriSil(const QString &yopKodu)
{
    Json kept = Json::array();
    for (const Json &e : storedArray()) {
        if (!hasCode(e, yopKodu))
            kept.push_back(e);
    }
    return kaydet(kept);
}

std::optional<bool> FavoriService::favoriToggle(const YokatlasProgram &program)
{
    // The state is read before the change and decides its direction. A failed write gives no
    // value, which keeps it apart from false, the answer for a removed favourite.
    if (isFavori(program.yopKodu))
        return favoriSil(program.yopKodu) ? std::optional(false) : std::nullopt;
    return favoriEkleFromProgram(program) ? std::optional(true) : std::nullopt;
}

// Removes the key itself and not just the readable entries, so elements that the other changes
// would keep go as well.
bool FavoriService::tumFavorileriTemizle()
{
    return Preferences::instance().remove(key);
}

QString FavoriService::kayitHatasi()
{
    return QStringLiteral("Favoriler kaydedilemedi. ")
           + Preferences::instance().writeFailedMessage();
}
