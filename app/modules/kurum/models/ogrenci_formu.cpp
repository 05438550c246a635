/*
 * Turns a student row into the form's values and those values into a request body. `fromRow` fills
 * a `Durum` and keeps the row itself in `kayit`; the choice functions then change the level, class
 * and branch together, and `govde` compares the values with `kayit` to decide what goes out as
 * stored, as new text or as null. `eksik` is the check to run before `govde`, which refuses
 * nothing itself. Class levels may arrive after the form is filled, and `duzeyiGuncelle` then
 * catches up on the class-level id.
 */
#include "modules/kurum/models/ogrenci_formu.h"

#include "core/turkish_text.h"

#include <QHash>
#include <QRegularExpression>

namespace OgrenciFormu {

namespace {

// Missing, empty and the word "null" all mean no value.
std::optional<QString> metin(const Json &row, std::string_view key)
{
    const Json &v = json::member(row, key);
    if (v.is_null())
        return std::nullopt;
    const QString s = json::toString(v);
    if (s.isEmpty() || s == u"null")
        return std::nullopt;
    return s;
}

// Takes a JSON whole number or a text holding one: 12 and " 12 " both give 12, while 4.5, "4.5"
// and "abc" give none.
std::optional<qint64> tamSayi(const Json &row, std::string_view key)
{
    const Json &v = json::member(row, key);
    if (v.is_number_integer())
        return v.get<qint64>();
    if (!v.is_string())
        return std::nullopt;
    bool ok = false;
    const qint64 n = json::toString(v).trimmed().toLongLong(&ok);
    return ok ? std::optional<qint64>(n) : std::nullopt;
}

// Folds a text to the key form of the table in `normalizeKademe`: "Okul Öncesi" becomes
// "okul_oncesi". Trimming comes before the replacement, or outer blanks would turn into
// underscores; a run of separators, as in "Lise - Hazırlık", becomes a single one.
QString katla(const QString &text)
{
    QString s = TurkishText::transliterate(TurkishText::simpleLower(text)).trimmed();
    static const QRegularExpression ayirac(QStringLiteral("[\\s_\\-]+"));
    return s.replace(ayirac, QStringLiteral("_"));
}

// A stored text or number that is not empty.
bool saklanan(const Json &row, std::string_view key)
{
    const Json &v = json::member(row, key);
    return (v.is_string() && !v.get<std::string>().empty()) || v.is_number();
}

// A text field: as stored when the user left it alone on edit, else trimmed
// when filled, else cleared when the edited row held a value.
void ekle(Json &body, const char *key, const QString &text, bool duzenleme, const Json &kayit)
{
    const QString t = text.trimmed();
    // The comparison uses the untrimmed text, and the stored JSON value itself is copied, so a
    // stored " Ali " that nobody touched goes back with its blanks. Once edited to "Ali  " it is
    // sent as "Ali", and once emptied as null.
    if (duzenleme && saklanan(kayit, key) && text == json::stringAt(kayit, key))
        body[key] = json::member(kayit, key);
    else if (!t.isEmpty())
        body[key] = json::toStd(t);
    else if (duzenleme && saklanan(kayit, key))
        body[key] = nullptr;
}

// The parents named by id in a row: `veliler` first, else `veli_id`.
QList<qint64> veliIdleri(const Json &row);

// True for either of the two codes; false without a level.
bool liseVeMezun(const std::optional<QString> &k)
{
    return k && (*k == u"lise" || *k == u"mezun");
}

} // namespace

// The labels are compared whole with the stored class text, so changing one here stops rows that
// hold the old label from finding their level or showing their class.
const QList<Kademe> &kademeler()
{
    static const QList<Kademe> table{
        {QStringLiteral("okul_oncesi"),
         QStringLiteral("Okul Öncesi"),
         {QStringLiteral("Ana Sınıfı")}},
        {QStringLiteral("ilkokul"),
         QStringLiteral("İlkokul"),
         {QStringLiteral("1. Sınıf"),
          QStringLiteral("2. Sınıf"),
          QStringLiteral("3. Sınıf"),
          QStringLiteral("4. Sınıf")}},
        {QStringLiteral("ortaokul"),
         QStringLiteral("Ortaokul"),
         {QStringLiteral("5. Sınıf"),
          QStringLiteral("6. Sınıf"),
          QStringLiteral("7. Sınıf"),
          QStringLiteral("8. Sınıf")}},
        {QStringLiteral("lise"),
         QStringLiteral("Lise"),
         {QStringLiteral("9. Sınıf"),
          QStringLiteral("10. Sınıf"),
          QStringLiteral("11. Sınıf"),
          QStringLiteral("12. Sınıf"),
          QStringLiteral("Hazırlık")}},
        {QStringLiteral("mezun"),
         QStringLiteral("Mezun"),
         {QStringLiteral("Üniversite Hazırlık"),
          QStringLiteral("KPSS Hazırlık"),
          QStringLiteral("YKS Hazırlık"),
          QStringLiteral("ALES Hazırlık"),
          QStringLiteral("DGS Hazırlık"),
          QStringLiteral("Diğer")}},
    };
    return table;
}

std::optional<QString> kademeFromSinif(const QString &sinif)
{
    if (sinif.isEmpty())
        return std::nullopt;
    for (const Kademe &k : kademeler())
        if (k.siniflar.contains(sinif))
            return k.kod;
    return std::nullopt;
}

std::optional<QString> normalizeKademe(const QString &text)
{
    // Keys folded: Turkish letters to ASCII, lower case, blanks as "_".
    static const QHash<QString, QString> table{
        {QStringLiteral("okul_oncesi"), QStringLiteral("okul_oncesi")},
        {QStringLiteral("anaokulu"), QStringLiteral("okul_oncesi")},
        {QStringLiteral("anasinifi"), QStringLiteral("okul_oncesi")},
        {QStringLiteral("ana_sinifi"), QStringLiteral("okul_oncesi")},
        {QStringLiteral("ilkokul"), QStringLiteral("ilkokul")},
        {QStringLiteral("ilk"), QStringLiteral("ilkokul")},
        {QStringLiteral("ortaokul"), QStringLiteral("ortaokul")},
        {QStringLiteral("orta"), QStringLiteral("ortaokul")},
        {QStringLiteral("liseye_hazirlik"), QStringLiteral("ortaokul")},
        {QStringLiteral("lise"), QStringLiteral("lise")},
        {QStringLiteral("lise_hazirlik"), QStringLiteral("lise")},
        {QStringLiteral("mezun"), QStringLiteral("mezun")},
        {QStringLiteral("hazirlik"), QStringLiteral("mezun")},
        {QStringLiteral("universite_hazirlik"), QStringLiteral("mezun")},
        {QStringLiteral("yks_hazirlik"), QStringLiteral("mezun")},
        {QStringLiteral("kpss"), QStringLiteral("mezun")},
        {QStringLiteral("kpss_hazirlik"), QStringLiteral("mezun")},
    };
    // A text outside the table gives no level instead of a guess, which lets `fromRow` fall back
    // to the class.
    const auto it = table.constFind(katla(text));
    return it == table.cend() ? std::nullopt : std::optional<QString>(*it);
}

// Does not touch `siniflamaDegisti`, so a freshly filled form keeps the class-level and branch ids
// of its row when `duzeyiGuncelle` runs.
Durum fromRow(const Json &row)
{
    Durum d;
    d.adSoyad = json::stringAt(row, "ad_soyad");
    d.telefon = json::stringAt(row, "telefon");
    d.email = json::stringAt(row, "email");
    d.okulAdi = json::stringAt(row, "okul_adi");
    d.sinif = json::stringAt(row, "sinif");
    d.grupAdi = json::stringAt(row, "grup_adi");
    d.hedefUniversite = json::stringAt(row, "hedef_universite");
    d.hedefBolum = json::stringAt(row, "hedef_bolum");
    d.hedefLise = json::stringAt(row, "hedef_lise");
    d.notlar = json::stringAt(row, "notlar");
    d.anneBabaDurumu = metin(row, "anne_baba_durumu");
    d.bilgiNotu = metin(row, "bilgi_notu").value_or(QString());
    d.fotoUrl = metin(row, "foto_url").value_or(QString());
    d.obp = metin(row, "obp_puani").value_or(QString());
    d.sinifDuzeyiId = tamSayi(row, "sinif_duzeyi_id");
    d.sinifSubesiId = tamSayi(row, "sinif_subesi_id");
    if (const auto k = metin(row, "kademe"))
        d.kademe = normalizeKademe(*k);
    // The class decides the level only when the row's own level text gave none: a row with just
    // "7. Sınıf" opens on "ortaokul".
    d.seciliSinif = metin(row, "sinif");
    if (!d.kademe && d.seciliSinif)
        d.kademe = kademeFromSinif(*d.seciliSinif);
    d.sehir = json::stringAt(row, "sehir");
    d.ilce = json::stringAt(row, "ilce");
    d.grupRenk = metin(row, "grup_renk").value_or(QStringLiteral("mavi"));
    d.etiket = metin(row, "etiket").value_or(QStringLiteral("yeni"));
    if (const auto g = metin(row, "dogum_gunu")) {
        // The first ten characters drop a time part: "2010-05-03T00:00:00" is read as
        // "2010-05-03". A text that is no date leaves the birthday unset.
        const QDate date = QDate::fromString(g->left(10), Qt::ISODate);
        if (date.isValid())
            d.dogumGunu = date;
    }
    d.veliIdleri = veliIdleri(row);
    // A row that is no object becomes an empty one, so the later look-ups in `kayit` find nothing
    // stored.
    d.kayit = row.is_object() ? row : Json::object();
    return d;
}

namespace {
// A `veliler` list with entries settles the matter even if none of them has a whole-number id: the
// result is then empty and `veli_id` is not looked at.
QList<qint64> veliIdleri(const Json &row)
{
    QList<qint64> ids;
    const Json veliler = json::listAt(row, "veliler");
    if (!veliler.empty()) {
        for (const Json &v : veliler)
            if (v.is_object() && json::member(v, "id").is_number_integer())
                ids << json::member(v, "id").get<qint64>();
    } else if (const auto id = tamSayi(row, "veli_id")) {
        ids << *id;
    }
    return ids;
}
} // namespace

// An unknown level code gives an empty list, just as no level does.
QStringList siniflar(const Durum &d)
{
    if (d.kademe)
        for (const Kademe &k : kademeler())
            if (k.kod == *d.kademe)
                return k.siniflar;
    return {};
}

// The selected class stays in `Durum` even when the level does not hold it; this function only
// hides it from the choice and from the class-level match.
std::optional<QString> gosterilenSinif(const Durum &d)
{
    if (d.seciliSinif && siniflar(d).contains(*d.seciliSinif))
        return d.seciliSinif;
    return std::nullopt;
}

// Both sides are lowered and trimmed, so " 9. sınıf " finds a row named "9. Sınıf". The first
// match wins when two rows share a name.
std::optional<qint64> eslesenDuzey(const std::optional<QString> &sinif, const QList<Json> &duzeyler)
{
    if (!sinif)
        return std::nullopt;
    const QString aranan = TurkishText::simpleLower(sinif->trimmed());
    for (const Json &r : duzeyler)
        if (TurkishText::simpleLower(json::stringAt(r, "ad").trimmed()) == aranan)
            return json::intAt(r, "id");
    return std::nullopt;
}

// All values below the level go at once, since a class or branch id left from the old level would
// otherwise still be sent by `govde`.
void kademeSec(Durum &d, const std::optional<QString> &kod)
{
    d.kademe = kod;
    d.seciliSinif.reset();
    d.sinif.clear();
    d.sinifDuzeyiId.reset();
    d.sinifSubesiId.reset();
    d.siniflamaDegisti = true;
}

void sinifSec(Durum &d, const std::optional<QString> &sinif, const QList<Json> &duzeyler)
{
    d.seciliSinif = sinif;
    d.sinif = sinif.value_or(QString());
    d.sinifSubesiId.reset();
    // Works from `seciliSinif` and `kademe`, so the class has to be set first. A class outside the
    // level, or class levels not loaded yet, gives no id here; in the second case `duzeyiGuncelle`
    // supplies it later.
    d.sinifDuzeyiId = eslesenDuzey(gosterilenSinif(d), duzeyler);
    d.siniflamaDegisti = true;
}

// Leaves `siniflamaDegisti` alone: a branch chosen on an untouched row does not open the stored
// class-level id to change.
void subeSec(Durum &d, std::optional<qint64> subeId)
{
    d.sinifSubesiId = subeId;
}

bool duzeyiGuncelle(Durum &d, const QList<Json> &duzeyler)
{
    // An empty list is taken as not loaded: going on would find no match and wipe an id that is
    // still good.
    if (!d.siniflamaDegisti || duzeyler.isEmpty())
        return false;
    const auto id = eslesenDuzey(gosterilenSinif(d), duzeyler);
    if (id == d.sinifDuzeyiId)
        return false;
    d.sinifDuzeyiId = id;
    // The branch was chosen under the previous class level, so it goes when that id changes. An
    // equal id returned above, which keeps the branch on a repeated call.
    d.sinifSubesiId.reset();
    return true;
}

// The pairs are {lise, universite}. Without a level both are shown, "lise" and "mezun" aim at a
// university, and the levels below aim at a lise.
Hedefler hedefler(const std::optional<QString> &kademe)
{
    if (!kademe)
        return {true, true};
    if (liseVeMezun(kademe))
        return {false, true};
    return {true, false};
}

std::optional<QString> eksik(const Durum &d, bool duzenleme)
{
    if (d.adSoyad.trimmed().isEmpty())
        return QStringLiteral("Ad soyad zorunlu");
    // Counted trimmed because `govde` sends the password trimmed: "  ab " counts as 2 and is
    // refused on add.
    if (!duzenleme && d.sifre.trimmed().size() < 4)
        return QStringLiteral("Şifre en az 4 karakter olmalı");
    return std::nullopt;
}

Json govde(const Durum &d, qint64 kurumId, bool duzenleme)
{
    Json b = Json::object();
    b["kurum_id"] = kurumId;
    b["ad_soyad"] = json::toStd(d.adSoyad.trimmed());
    // Passes false in place of `duzenleme`, so a password found in the row is neither sent back
    // nor cleared; an empty field simply leaves the key out.
    ekle(b, "sifre", d.sifre, false, d.kayit);
    ekle(b, "telefon", d.telefon, duzenleme, d.kayit);
    ekle(b, "email", d.email, duzenleme, d.kayit);
    ekle(b, "okul_adi", d.okulAdi, duzenleme, d.kayit);
    ekle(b, "sinif", d.sinif, duzenleme, d.kayit);
    ekle(b, "sehir", d.sehir, duzenleme, d.kayit);
    ekle(b, "ilce", d.ilce, duzenleme, d.kayit);
    if (d.kademe)
        b["kademe"] = json::toStd(*d.kademe);
    // The two ids go out in either case, as a number or as null, unlike the level, whose key is
    // left out when unset.
    b["sinif_duzeyi_id"] = d.sinifDuzeyiId ? Json(*d.sinifDuzeyiId) : Json(nullptr);
    b["sinif_subesi_id"] = d.sinifSubesiId ? Json(*d.sinifSubesiId) : Json(nullptr);

    // Targets the level hides are sent as null on edit, whatever the fields still hold. Moving a
    // student from "lise" to "ortaokul" thus clears the university, department and score.
    const Hedefler h = hedefler(d.kademe);
    if (h.universite) {
        ekle(b, "hedef_universite", d.hedefUniversite, duzenleme, d.kayit);
        ekle(b, "hedef_bolum", d.hedefBolum, duzenleme, d.kayit);
    } else if (duzenleme) {
        b["hedef_universite"] = nullptr;
        b["hedef_bolum"] = nullptr;
    }
    if (h.lise)
        ekle(b, "hedef_lise", d.hedefLise, duzenleme, d.kayit);
    else if (duzenleme)
        b["hedef_lise"] = nullptr;

    ekle(b, "notlar", d.notlar, duzenleme, d.kayit);
    if (d.anneBabaDurumu)
        b["anne_baba_durumu"] = json::toStd(*d.anneBabaDurumu);
    else if (duzenleme)
        b["anne_baba_durumu"] = nullptr;
    ekle(b, "bilgi_notu", d.bilgiNotu, duzenleme, d.kayit);
    // `ekle` writes null only when the row held a note; this sends it on an edit in the other case
    // too.
    if (duzenleme && !b.contains("bilgi_notu"))
        b["bilgi_notu"] = nullptr; // an empty note clears the stored one

    const QString obp = d.obp.trimmed().replace(u',', u'.');
    if (h.universite) {
        bool ok = false;
        const double puan = obp.toDouble(&ok);
        if (!obp.isEmpty() && ok)
            b["obp_puani"] = puan;
        else if (obp.isEmpty() && duzenleme)
            b["obp_puani"] = nullptr;
    } else if (duzenleme) {
        b["obp_puani"] = nullptr;
    }

    const QString grup = d.grupAdi.trimmed();
    // The colour goes out only beside a group name, so clearing the group sends a null name and no
    // colour.
    if (!grup.isEmpty()) {
        b["grup_adi"] = json::toStd(grup);
        b["grup_renk"] = json::toStd(d.grupRenk);
    } else if (duzenleme && saklanan(d.kayit, "grup_adi")) {
        b["grup_adi"] = nullptr;
    }
    b["etiket"] = json::toStd(d.etiket);
    // An empty address leaves the key out, so the body does not clear a stored photo.
    if (!d.fotoUrl.isEmpty())
        b["foto_url"] = json::toStd(d.fotoUrl);
    if (d.dogumGunu)
        b["dogum_gunu"] = json::toStd(d.dogumGunu->toString(Qt::ISODate));
    // An edit whose row named no parent by id leaves the parents as they are.
    if (!d.veliIdleri.isEmpty() || (duzenleme && !veliIdleri(d.kayit).isEmpty())) {
        // Stays empty when an edit removed all the parents the row named; the key then goes out as
        // an empty list, which says there are none.
        Json ids = Json::array();
        for (qint64 id : d.veliIdleri)
            ids.push_back(id);
        b["veli_ids"] = ids;
    }
    return b;
}

} // namespace OgrenciFormu
