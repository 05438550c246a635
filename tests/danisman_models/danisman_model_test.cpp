/*
 * Checks how a DanismanModel is read from loosely typed JSON and what it writes back. Each row of
 * lenientReading_data holds a JSON text, a field name and the expected text; lenientReading builds
 * the record, and field turns the named member into text, so a single test covers numbers, flags,
 * lists and optional values. The remaining tests cover input that is not an object and the written
 * keys.
 */
#include "support/test_main.h"

#include "modules/ortak/models/danisman_model.h"

#include <QHash>

#include <functional>

namespace {
// The overloads are chosen by the member's type. "absent" keeps a missing value apart from a zero
// or an empty text, which the rows depend on.
QString opt(const std::optional<double> &v)
{
    return v ? QString::number(*v) : QStringLiteral("absent");
}
QString opt(const std::optional<QString> &v)
{
    return v ? *v : QStringLiteral("absent");
}
QString opt(const std::optional<qint64> &v)
{
    return v ? QString::number(*v) : QStringLiteral("absent");
}
// A map whose one member holds `text` (JSON written inside a text value).
QByteArray textIn(const char *key, const char *text)
{
    // dump escapes the inner quotes, so the member's value is a text that looks like a list, not a
    // list.
    return QByteArray::fromStdString(Json{{key, text}}.dump());
}

QString flag(bool b)
{
    return b ? QStringLiteral("true") : QStringLiteral("false");
}

// The field of `d` named `field`, as text.
QString field(const DanismanModel &d, const QString &name)
{
    // The table is built anew on each call, and its functions hold d by reference, so they must
    // not outlive the call.
    const QHash<QString, std::function<QString()>> fields{
        {"id",
         [&] {
             return QString::number(d.id);
         }},
        {"adSoyad",
         [&] {
             return d.adSoyad;
         }},
        {"cinsiyet",
         [&] {
             return d.cinsiyet;
         }},
        {"onayDurumu",
         [&] {
             return d.onayDurumu;
         }},
        {"telefon",
         [&] {
             return d.telefon;
         }},
        {"enlem",
         [&] {
             return opt(d.enlem);
         }},
        {"boylam",
         [&] {
             return opt(d.boylam);
         }},
        {"dogumTarihi",
         [&] {
             return opt(d.dogumTarihi);
         }},
        {"kayitTarihi",
         [&] {
             return opt(d.kayitTarihi);
         }},
        {"kurumId",
         [&] {
             return opt(d.kurumId);
         }},
        {"rating",
         [&] {
             // QString::number drops trailing zeros, so a rating of 4.0 reads "4" in the rows.
             return QString::number(d.rating);
         }},
        {"seansUcreti",
         [&] {
             return QString::number(d.seansUcreti);
         }},
        {"deneyimYili",
         [&] {
             return QString::number(d.deneyimYili);
         }},
        {"onlineGorusme",
         [&] {
             return flag(d.onlineGorusme);
         }},
        {"diller",
         [&] {
             // An empty list gives empty text, which is how the rows for refused lists show.
             return d.diller.join(u'|');
         }},
        {"uzmanlikAlanlari",
         [&] {
             return d.uzmanlikAlanlari.join(u'|');
         }},
        {"location",
         [&] {
             return d.location();
         }},
        {"hasLocation",
         [&] {
             return flag(d.hasLocation());
         }},
        {"tamamlanma",
         [&] {
             return QString::number(d.profilTamamlanmaYuzdesi());
         }},
    };
    // A name missing from the table gives "?", so a mistyped row fails its comparison instead of
    // calling an empty function.
    return fields.value(name, [] { return QStringLiteral("?"); })();
}
} // namespace

class DanismanModelTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void lenientReading_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        // Input bytes are read as UTF-8 because rows hold Turkish letters; field names are plain
        // ASCII.
        const auto row = [](const char *tag,
                            const QByteArray &input,
                            const char *name,
                            const QString &expected) {
            QTest::newRow(tag) << QString::fromUtf8(input) << QString::fromLatin1(name) << expected;
        };
        // The rows with "{}" fix the defaults: zero or empty for plain members, a set word for
        // gender and approval, and "absent" for optional ones.
        row("empty id", "{}", "id", "0");
        row("empty name", "{}", "adSoyad", "");
        row("empty gender", "{}", "cinsiyet", "belirtilmemis");
        row("empty approval", "{}", "onayDurumu", "beklemede");
        row("empty lists", "{}", "diller", "");
        row("empty flag", "{}", "onlineGorusme", "false");
        row("empty latitude", "{}", "enlem", "absent");
        row("empty birth date", "{}", "dogumTarihi", "absent");
        row("empty registration date", "{}", "kayitTarihi", "absent");
        row("empty institution", "{}", "kurumId", "absent");
        row("empty completion", "{}", "tamamlanma", "0");
        row("id as text", R"({"id":"12"})", "id", "12");
        row("id with blanks", R"({"id":" -3 "})", "id", "-3");
        // A real number is cut to 12, but the same kind of value as text, "12.0" below, is not a
        // whole number and gives 0.
        row("id as real", R"({"id":12.9})", "id", "12");
        row("id as real text", R"({"id":"12.0"})", "id", "0");
        row("id as word", R"({"id":"abc"})", "id", "0");
        row("id as flag", R"({"id":true})", "id", "0");
        row("phone as number", R"({"telefon":5321234567})", "telefon", "5321234567");
        // The fraction is kept when a real number becomes text: "5.0", not "5".
        row("text from real", R"({"ad_soyad":5.0})", "adSoyad", "5.0");
        row("text from flag", R"({"ad_soyad":true})", "adSoyad", "true");
        row("null gender", R"({"cinsiyet":null})", "cinsiyet", "belirtilmemis");
        row("institution null", R"({"kurum_id":null})", "kurumId", "absent");
        // Null leaves the institution absent, but an unreadable word counts as present and gives
        // 0. Latitude differs: unreadable values there stay absent.
        row("institution word", R"({"kurum_id":"x"})", "kurumId", "0");
        row("institution text", R"({"kurum_id":"7"})", "kurumId", "7");
        row("flag 1", R"({"online_gorusme":1})", "onlineGorusme", "true");
        row("flag 1.0", R"({"online_gorusme":1.0})", "onlineGorusme", "true");
        row("flag true", R"({"online_gorusme":true})", "onlineGorusme", "true");
        // Only the number 1 and a real true switch the flag on; the same values written as text do
        // not.
        row("flag text 1", R"({"online_gorusme":"1"})", "onlineGorusme", "false");
        row("flag text true", R"({"online_gorusme":"true"})", "onlineGorusme", "false");
        row("flag 0", R"({"online_gorusme":0})", "onlineGorusme", "false");
        row("rating text", R"({"rating":"4.5"})", "rating", "4.5");
        // A comma is no decimal sign here, and the text is refused whole rather than read as 4.
        row("rating comma", R"({"rating":"4,5"})", "rating", "0");
        row("rating integer", R"({"rating":4})", "rating", "4");
        row("fee list", R"({"seans_ucreti":[1]})", "seansUcreti", "0");
        row("latitude text", R"({"enlem":" 40.99 "})", "enlem", "40.99");
        row("latitude empty", R"({"enlem":""})", "enlem", "absent");
        row("latitude object", R"({"enlem":{}})", "enlem", "absent");
        row("experience real", R"({"deneyim_yili":7.6})", "deneyimYili", "7");
        // Numbers outside the 64-bit range are refused, never converted.
        row("experience too large", R"({"deneyim_yili":1e308})", "deneyimYili", "0");
        // The lowest 64-bit value is about -9.22e18, so -1e19 lies outside. The id in the next row
        // is the largest unsigned value, about twice the signed limit.
        row("experience too small", R"({"deneyim_yili":-1e19})", "deneyimYili", "0");
        row("id past signed range", R"({"id":18446744073709551615})", "id", "0");
        row("birth date text", R"({"dogum_tarihi":"1988-04-12"})", "dogumTarihi", "1988-04-12");
        // Entries are turned into text, not dropped, so 1 and null stay in the list as "1" and
        // "null".
        row("languages mixed", R"({"diller":["Türkçe",1,null]})", "diller", "Türkçe|1|null");
        // A list may also arrive as JSON inside a text. A plain word, an object or broken JSON
        // gives an empty list.
        row("languages json text", textIn("diller", "[\"a\",\"b\"]"), "diller", "a|b");
        row("languages word", R"({"diller":"Türkçe"})", "diller", "");
        // Unlike numbers in text, list text is not trimmed: with a blank before the bracket it is
        // not taken as a list.
        row("languages leading blank", textIn("diller", " [\"a\"]"), "diller", "");
        row("languages json object", textIn("diller", "{\"a\":1}"), "diller", "");
        row("fields broken json", textIn("uzmanlik_alanlari", "[1,"), "uzmanlikAlanlari", "");
        row("location both",
            R"({"sehir":"İstanbul","ilce":"Kadıköy"})",
            "location",
            QStringLiteral("Kadıköy, İstanbul"));
        // An empty district leaves no stray comma. Without a city the result is empty, even when a
        // district is given.
        row("location city", R"({"sehir":"Ankara","ilce":""})", "location", "Ankara");
        row("location no city", R"({"ilce":"Kadıköy"})", "location", "");
        row("has location", R"({"enlem":40.9,"boylam":"29.0"})", "hasLocation", "true");
        row("location one absent", R"({"enlem":40.9})", "hasLocation", "false");
        // A coordinate of 0 counts as not set, though both values are present.
        row("location zero", R"({"enlem":0.0,"boylam":29})", "hasLocation", "false");
        // Completion is a fraction from 0 to 1: three of the six fields filled gives 3 / 6 = 0.5.
        row("completion half",
            R"({"foto_url":"a","iban":"b","hakkinda":"c"})",
            "tamamlanma",
            "0.5");
        row("completion full",
            R"({"foto_url":"a","iban":"b","hakkinda":"c","egitim_bilgileri":"d","adli_sicil_kaydi":"e","mezuniyet_belgesi":"f"})",
            "tamamlanma",
            "1");
    }
    void lenientReading()
    {
        QFETCH(QString, input);
        QFETCH(QString, name);
        QFETCH(QString, expected);
        const Json map = json::parse(input);
        // Stops on a row whose own JSON is malformed, so it is not mistaken for a fault in the
        // reading.
        QVERIFY(!map.is_discarded());
        QCOMPARE(field(DanismanModel::fromJson(map), name), expected);
    }

    void notAnObjectGivesTheEmptyRecord()
    {
        // A list has no members to read, so the defaults are the same as for "{}".
        const DanismanModel d = DanismanModel::fromJson(Json::array({1, 2}));
        QCOMPARE(d.id, 0);
        QCOMPARE(d.onayDurumu, QStringLiteral("beklemede"));
    }

    void writesTheProfileKeys()
    {
        const Json in = json::parse(QByteArrayView(
            R"({"id":"4","ad_soyad":"Elif","enlem":"40.5","diller":["Türkçe"],"seans_ucreti":750,
                "online_gorusme":1,"rating":4.8,"kurum_id":3,"onay_durumu":"onaylandi"})"));
        const Json out = DanismanModel::fromJson(in).toJson();
        QStringList keys;
        for (auto it = out.begin(); it != out.end(); ++it)
            keys.append(QString::fromStdString(it.key()));
        // The input has nine keys and the output 24: members without a value are written too.
        QCOMPARE(keys.size(), 24);
        QCOMPARE(keys.first(), QStringLiteral("id"));
        QCOMPARE(keys.last(), QStringLiteral("uzmanlik_alanlari"));
        // Rating and institution are in the input and are read, but toJson leaves them out.
        QVERIFY(!keys.contains(QStringLiteral("rating")));
        QVERIFY(!keys.contains(QStringLiteral("kurum_id")));
        // The fee came in as 750 and must go out as a real number. The dumped text is searched
        // because Json compares 750 and 750.0 as equal.
        QCOMPARE(
            QString::fromStdString(out.dump()).contains(QStringLiteral("\"seans_ucreti\":750.0")),
            true);
        QVERIFY(out["id"].is_number_integer());
        // An absent coordinate is written as null; its key is not left out.
        QVERIFY(out["boylam"].is_null());
        QCOMPARE(out["enlem"].get<double>(), 40.5);
        // The input held the number 1; a Json number never equals a Json flag, so this proves that
        // a real true is written.
        QVERIFY(out["online_gorusme"] == Json(true));
        QVERIFY(out["diller"] == Json::array({"Türkçe"}));
    }
};

NUVELA_REGISTER_TEST(DanismanModelTest);
#include "danisman_model_test.moc"
