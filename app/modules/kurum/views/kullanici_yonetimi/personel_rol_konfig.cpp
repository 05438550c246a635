/*
 * Defines what sets the staff roles apart on screen: form definition, key, title, icon, colour,
 * and the functions that build a card's subtitle and chips from a JSON row. PersonelRolKonfig::of
 * picks a role's configuration, which carries those functions to whoever builds the card. The chip
 * functions call small helpers that append to one list, so the order of the calls is the order of
 * the chips. A helper whose value is missing or empty appends nothing, so incomplete rows need no
 * checks of their own.
 */
#include "personel_rol_konfig.h"

#include "text_utils.h"

#include "core/turkish_text.h"

namespace {
using Cip = PersonelRolKonfig::Cip;
using Cipler = QList<Cip>;
using KullaniciMetin::tCase;

// A value that is there and whose text is not empty.
std::optional<QString> var(const Json &row, std::string_view key)
{
    const Json &v = json::member(row, key);
    if (v.is_null())
        return std::nullopt;
    const QString text = json::toString(v);
    return text.isEmpty() ? std::nullopt : std::optional<QString>(text);
}

// The ellipsis comes on top of n: with n at 12, a text of 26 characters becomes 13, while one of
// exactly 12 stays whole.
QString kes(const QString &text, int n)
{
    return text.size() > n ? text.left(n) + u'…' : text;
}

void ekle(Cipler &out, const IconGlyph &icon, const QString &text, QRgb color)
{
    out.append({icon, text, QColor(color)});
}

// The chip kinds every role uses.
void cinsiyet(Cipler &out, const Json &row, bool belirtilmemisGizli)
{
    const std::optional<QString> v = var(row, "cinsiyet");
    if (!v || (belirtilmemisGizli && *v == QLatin1String("belirtilmemis")))
        return;
    if (*v == QLatin1String("kadin"))
        ekle(out, Fa::venusMars, QStringLiteral("Kadın"), 0xFFE91E63);
    else
        ekle(out, Fa::venusMars, QStringLiteral("Erkek"), 0xFF2196F3);
}

// The district comes first, as in "Kadıköy/İstanbul". A city alone is shown, but a district
// without a city gives no chip.
void yer(Cipler &out, const Json &row)
{
    const std::optional<QString> sehir = var(row, "sehir");
    if (!sehir)
        return;
    const std::optional<QString> ilce = var(row, "ilce");
    ekle(out,
         Fa::locationDot,
         ilce ? tCase(*ilce) + u'/' + tCase(*sehir) : tCase(*sehir),
         0xFFEF5350);
}

// Keeps what stands before the first T, so "1990-05-12T00:00:00" shows as "1990-05-12"; a text
// without a T stays whole.
void tarih(Cipler &out, const Json &row, std::string_view key, const IconGlyph &icon, QRgb color)
{
    if (const std::optional<QString> v = var(row, key))
        ekle(out, icon, v->section(u'T', 0, 0), color);
}

// Shows the text exactly as sent, for values such as identity numbers and hours where title case
// has no place.
void duz(Cipler &out, const Json &row, std::string_view key, const IconGlyph &icon, QRgb color)
{
    if (const std::optional<QString> v = var(row, key))
        ekle(out, icon, *v, color);
}

// Title-cases the value and then cuts it to max characters; the default 0 means no cut.
void baslikli(Cipler &out,
              const Json &row,
              std::string_view key,
              const IconGlyph &icon,
              QRgb color,
              int max = 0)
{
    if (const std::optional<QString> v = var(row, key))
        ekle(out, icon, max > 0 ? kes(tCase(*v), max) : tCase(*v), color);
}

// The amount stays text from the row to the chip, so "1500.50" becomes "1500.50₺" with no rounding
// or digit grouping.
void tutar(Cipler &out, const Json &row, std::string_view key, const IconGlyph &icon, QRgb color)
{
    const std::optional<QString> v = var(row, key);
    if (v && *v != QLatin1String("0") && *v != QLatin1String("0.00"))
        ekle(out, icon, *v + QStringLiteral("₺"), color);
}

// The word brings its own leading space: 12 with " Öğrenci" gives "12 Öğrenci". It is a narrow
// literal with Turkish letters, so it has to be read as UTF-8.
void sayi(Cipler &out,
          const Json &row,
          std::string_view key,
          const char *word,
          const IconGlyph &icon,
          QRgb color)
{
    // toInt gives 0 for a missing or unreadable value, so this one test drops those along with
    // zero and negative counts.
    if (const qint64 n = PersonelCip::toInt(json::member(row, key)); n > 0)
        ekle(out, icon, QString::number(n) + QString::fromUtf8(word), color);
}

void iban(Cipler &out, const Json &row, QRgb color)
{
    if (const std::optional<QString> v = var(row, "iban"))
        ekle(out, Fa::addressCard, kes(*v, 12), color);
}

// An approved account gets no approval chip; any other status is shown. onayOnce only decides
// which of the two chips comes first, and parents have the approval first.
void grupVeOnay(Cipler &out, const Json &row, bool onayOnce)
{
    const auto grup = [&] {
        baslikli(out, row, "grup_adi", Fa::folderOpen, 0xFFFF5722);
    };
    const auto onay = [&] {
        const std::optional<QString> v = var(row, "onay_durumu");
        if (v && *v != QLatin1String("onaylandi"))
            ekle(out, MaterialIcon::verified, tCase(*v), 0xFFFF8F00);
    };
    if (onayOnce) {
        onay();
        grup();
    } else {
        grup();
        onay();
    }
}

// Empty parts are dropped before joining, so no stray separator appears: "Matematik" and an empty
// school give just "Matematik". The fallback bos is used only when nothing is left.
QString birlestir(const QStringList &parts, const QString &bos)
{
    QStringList dolu;
    for (const QString &p : parts) {
        if (!p.isEmpty())
            dolu << p;
    }
    return dolu.isEmpty() ? bos : dolu.join(QStringLiteral(" • "));
}

// Looks the code up among the options of the role's own form, so card and form share their labels.
// For an unknown code the flag decides: the teacher chip shows the code itself, the counsellor
// subtitle leaves it out.
QString kademeEtiketi(const PersonelFormu::RolTanimi &t, const QString &kod, bool bilinmeyenKendisi)
{
    for (const PersonelFormu::Alan &a : t.alanlar) {
        if (a.key == QLatin1String("kademe")) {
            if (const std::optional<QString> label = PersonelFormu::secenekEtiketi(a, kod))
                return *label;
        }
    }
    return bilinmeyenKendisi ? kod : QString();
}

// ---- teachers ----

QString ogretmenAltBaslik(const Json &row)
{
    // Gives branch and school, or one of them, and the plain role name when the row has neither.
    return birlestir({tCase(json::member(row, "brans")), tCase(json::member(row, "okul_adi"))},
                     QStringLiteral("Öğretmen"));
}

Cipler ogretmenCipleri(const Json &row)
{
    Cipler out;
    baslikli(out, row, "brans", Fa::school, 0xFF673AB7);
    if (const std::optional<QString> k = var(row, "kademe"))
        ekle(out,
             MaterialIcon::layers,
             kademeEtiketi(PersonelFormu::ogretmen(), *k, true),
             0xFF009688);
    cinsiyet(out, row, false);
    baslikli(out, row, "okul_adi", Fa::building, 0xFF607D8B);
    sayi(out, row, "ogrenci_sayisi", " Öğrenci", MaterialIcon::group, 0xFF2196F3);
    sayi(out, row, "sinif_sayisi", " Sınıf", MaterialIcon::class_, 0xFFFF9800);
    sayi(out, row, "deneyim_yili", " Yıl", Fa::award, 0xFFFFA000);
    yer(out, row);
    tarih(out, row, "dogum_tarihi", Fa::cakeCandles, 0xFF795548);
    duz(out, row, "tc_kimlik", Fa::idCard, 0xFF616161);
    baslikli(out, row, "mezun_oldugu_okul", Fa::buildingColumns, 0xFF7B1FA2);
    tarih(out, row, "ise_baslama_tarihi", Fa::clockRotateLeft, 0xFF0097A7);
    baslikli(out, row, "adres", Fa::house, 0xFF8D6E63, 40);
    tutar(out, row, "maas", Fa::moneyBill, 0xFF388E3C);
    iban(out, row, 0xFF455A64);
    grupVeOnay(out, row, false);
    return out;
}

// ---- parents ----

QString veliAltBaslik(const Json &row)
{
    const qint64 n = PersonelCip::toInt(json::member(row, "cocuk_sayisi"));
    // The child count becomes an empty text unless it is positive, and birlestir then drops it.
    return birlestir({tCase(json::member(row, "yakinlik")),
                      tCase(json::member(row, "meslek")),
                      n > 0 ? QString::number(n) + QStringLiteral(" Çocuk") : QString()},
                     QStringLiteral("Veli"));
}

Cipler veliCipleri(const Json &row)
{
    Cipler out;
    cinsiyet(out, row, false);
    baslikli(out, row, "cocuk_adi", Fa::child, 0xFFE91E63, 30);
    baslikli(out, row, "meslek", Fa::briefcase, 0xFF3F51B5);
    baslikli(out, row, "yakinlik", MaterialIcon::familyRestroom, 0xFF9C27B0);
    if (const std::optional<QString> v = var(row, "iletisim_tercihi")) {
        // The pointer is used after the loop, so the definition behind PersonelFormu::veli() has
        // to outlive the call; the role configuration relies on the same by storing its address.
        const PersonelFormu::Alan *alan = nullptr;
        for (const PersonelFormu::Alan &a : PersonelFormu::veli().alanlar) {
            if (a.key == QLatin1String("iletisim_tercihi"))
                alan = &a;
        }
        const std::optional<QString> label
            = alan ? PersonelFormu::secenekEtiketi(*alan, *v) : std::nullopt;
        IconGlyph icon = MaterialIcon::contactPhone;
        if (*v == QLatin1String("telefon"))
            icon = Fa::phone;
        else if (*v == QLatin1String("sms"))
            icon = Fa::commentSms;
        else if (*v == QLatin1String("email"))
            icon = Fa::envelope;
        else if (*v == QLatin1String("whatsapp"))
            icon = Fa::message;
        // A code the form doesn't know still gets a chip, with its own text in title case and the
        // general contact icon.
        ekle(out, icon, label ? *label : tCase(*v), 0xFF4CAF50);
    }
    yer(out, row);
    tarih(out, row, "dogum_tarihi", Fa::cakeCandles, 0xFF795548);
    duz(out, row, "tc_kimlik", Fa::idCard, 0xFF616161);
    baslikli(out, row, "adres", Fa::house, 0xFF009688, 40);
    sayi(out, row, "aktif_seans", " Aktif Seans", Fa::calendarCheck, 0xFF0097A7);
    sayi(out, row, "tamamlanan_seans", " Tamamlanan", Fa::circleCheck, 0xFF689F38);
    grupVeOnay(out, row, true);
    return out;
}

// ---- counsellors ----

// 1 or true is yes; a missing value shows nothing.
bool evet(const Json &row, std::string_view key)
{
    // Only a JSON true or a number equal to 1 counts; a text "1" does not.
    const Json &v = json::member(row, key);
    return (v.is_boolean() && v.get<bool>()) || (v.is_number() && v.get<double>() == 1.0);
}

QString danismanAltBaslik(const Json &row)
{
    const QString unvan = tCase(json::member(row, "unvan"));
    QString out = unvan.isEmpty() ? QStringLiteral("Rehber Öğretmen") : unvan;
    // The level is added only when the form has a label for it, so a raw code never reaches the
    // subtitle.
    const QString kademe
        = kademeEtiketi(PersonelFormu::danisman(), json::stringAt(row, "kademe"), false);
    if (!kademe.isEmpty())
        out += QStringLiteral(" • ") + kademe;
    return out;
}

Cipler danismanCipleri(const Json &row)
{
    Cipler out;
    cinsiyet(out, row, true);
    if (const std::optional<QString> v = var(row, "danisman_tipi"))
        ekle(out,
             Fa::briefcase,
             *v == QLatin1String("kurum") ? QStringLiteral("Kurum") : QStringLiteral("Bağımsız"),
             0xFF3F51B5);
    sayi(out, row, "deneyim_yili", " Yıl", Fa::award, 0xFFFFA000);
    sayi(out, row, "aktif_danisan_sayisi", " Danışan", Fa::users, 0xFF4CAF50);
    sayi(out, row, "tamamlanan_seans", " Seans", Fa::circleCheck, 0xFF009688);
    // One decimal is shown, so 4.67 reads "4.7"; a missing, unreadable or zero rating gives no
    // chip.
    if (const double r = PersonelCip::toDouble(json::member(row, "rating")); r > 0)
        ekle(out, Fa::star, QString::number(r, 'f', 1), 0xFFFF9800);
    sayi(out, row, "degerlendirme_sayisi", " Değ.", Fa::comments, 0xFFFF7043);
    if (evet(row, "online_gorusme"))
        ekle(out, Fa::video, QStringLiteral("Online"), 0xFF2196F3);
    if (evet(row, "yuzyuze_gorusme"))
        ekle(out, Fa::handshake, QStringLiteral("Yüz Yüze"), 0xFF9C27B0);
    yer(out, row);
    tarih(out, row, "dogum_tarihi", Fa::cakeCandles, 0xFF795548);
    duz(out, row, "tc_kimlik", Fa::idCard, 0xFF616161);
    // Only the first two comma-separated entries are shown, to keep the chip short: "kaygı, aile,
    // sınav" gives "Kaygı, Aile".
    if (const QString u = PersonelFormu::listeAlani(row, "uzmanlik_alanlari"); !u.isEmpty()) {
        QStringList parts;
        for (const QString &p : u.split(u',').mid(0, 2))
            parts << tCase(p.trimmed());
        ekle(out, Fa::brain, parts.join(QStringLiteral(", ")), 0xFF673AB7);
    }
    duz(out, row, "calisma_saatleri", Fa::clock, 0xFF0097A7);
    if (const QString d = PersonelFormu::listeAlani(row, "diller"); !d.isEmpty())
        ekle(out, Fa::language, tCase(d), 0xFF689F38);
    tutar(out, row, "seans_ucreti", Fa::moneyBillWave, 0xFF388E3C);
    tutar(out, row, "maas", Fa::moneyBill, 0xFF1B5E20);
    tutar(out, row, "aylik_kazanc", Fa::turkishLiraSign, 0xFF558B2F);
    tarih(out, row, "ise_baslama_tarihi", Fa::clockRotateLeft, 0xFF607D8B);
    // The address is cut but keeps its letter case, unlike the title-cased chips.
    if (const std::optional<QString> w = var(row, "web_sitesi"))
        ekle(out, Fa::globe, kes(*w, 24), 0xFF5C6BC0);
    iban(out, row, 0xFF455A64);
    baslikli(out, row, "adres", Fa::house, 0xFF8D6E63, 40);
    baslikli(out, row, "egitim_bilgileri", Fa::bookOpen, 0xFFAB47BC, 30);
    grupVeOnay(out, row, false);
    return out;
}
} // namespace

namespace PersonelCip {

// Reads a count that may come as a number or as text: 12 and "12" both give 12. A null, a
// fractional number, or a text that is no whole number or doesn't fit 64 bits gives 0, so callers
// can't tell these from a real zero.
qint64 toInt(const Json &value)
{
    if (value.is_null())
        return 0;
    if (value.is_number_integer())
        return value.get<qint64>();
    if (value.is_number_unsigned())
        return qint64(value.get<quint64>());
    if (value.is_number())
        return 0;
    bool ok = false;
    const qint64 n = json::toString(value).toLongLong(&ok);
    return ok ? n : 0;
}

double toDouble(const Json &value)
{
    if (value.is_null())
        return 0;
    if (value.is_number())
        return value.get<double>();
    bool ok = false;
    const double d = json::toString(value).toDouble(&ok);
    return ok ? d : 0;
}

} // namespace PersonelCip

QString PersonelRolKonfig::kucukBaslik() const
{
    return TurkishText::lower(baslik);
}

QString PersonelRolKonfig::tekil() const
{
    // Gets the singular by deleting the plural endings: "veliler" gives "veli", "danışmanlar"
    // gives "danışman". replace removes every occurrence, not just the last, so a role title must
    // not contain "ler" or "lar" inside its stem.
    QString s = kucukBaslik();
    s.replace(QStringLiteral("ler"), QString());
    s.replace(QStringLiteral("lar"), QString());
    return s;
}

PersonelRolKonfig PersonelRolKonfig::ogretmen()
{
    // The values are matched to the struct's fields by position, here and in the other two roles,
    // so a field added or moved there has to be followed in all three.
    return {&PersonelFormu::ogretmen(),
            QStringLiteral("ogretmen"),
            QStringLiteral("Öğretmenler"),
            Fa::chalkboardUser,
            QColor(0xFF6750A4),
            ogretmenAltBaslik,
            ogretmenCipleri};
}

PersonelRolKonfig PersonelRolKonfig::veli()
{
    return {&PersonelFormu::veli(),
            QStringLiteral("veli"),
            QStringLiteral("Veliler"),
            MaterialIcon::familyRestroom,
            QColor(0xFFE91E63),
            veliAltBaslik,
            veliCipleri};
}

PersonelRolKonfig PersonelRolKonfig::danisman()
{
    return {&PersonelFormu::danisman(),
            QStringLiteral("danisman"),
            QStringLiteral("Danışmanlar"),
            MaterialIcon::supportAgent,
            QColor(0xFF1E88E5),
            danismanAltBaslik,
            danismanCipleri};
}

// Any key other than "veli" and "danisman", an empty one included, gets the teacher configuration,
// so callers always receive a usable one.
PersonelRolKonfig PersonelRolKonfig::of(const QString &rol)
{
    if (rol == QLatin1String("veli"))
        return veli();
    if (rol == QLatin1String("danisman"))
        return danisman();
    return ogretmen();
}
