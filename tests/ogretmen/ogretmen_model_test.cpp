/*
 * Checks that a teacher record is read from uneven JSON without failing and what survives being
 * written again. Each reading row goes through fromJson and is compared field by field; a wrong
 * kind of value becomes a default rather than an error. Writing is checked by its keys and by
 * reading the result back, and location is tested directly on a model built by hand.
 */
#include "support/test_main.h"

#include "modules/ogretmen/models/ogretmen_model.h"

#include <QTest>

// The teacher record read leniently and written back.
class OgretmenModelTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Rows hold raw bytes, so the parser is part of the test as well.
    void reading_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<qint64>("id");
        QTest::addColumn<QString>("name");
        QTest::addColumn<qint64>("kurum");
        QTest::addColumn<QStringList>("classes");
        // The text "42" is read as the number 42, a null name becomes an empty string, and 3.9 is
        // cut to 3, not rounded to 4.
        QTest::newRow("text id, null name, real institution")
            << QByteArray(R"({"id":"42","ad_soyad":null,"kurum_id":3.9})") << qint64(42)
            << QString() << qint64(3) << QStringList();
        // No element is dropped: 10 becomes "10" and null becomes the word "null", so the list
        // keeps its length of three.
        QTest::newRow("classes of mixed kinds")
            << QByteArray(R"({"id":7,"ad_soyad":"Ayşe","siniflar":["9-A",10,null]})") << qint64(7)
            << QStringLiteral("Ayşe") << qint64(0)
            << QStringList{QStringLiteral("9-A"), QStringLiteral("10"), QStringLiteral("null")};
        // The text "12.5" is not a whole number and gives 0, unlike the real number 3.9 above. A
        // list wrapped in a string is not parsed again, so the classes stay empty.
        QTest::newRow("classes as text")
            << QByteArray("{\"id\":\"12.5\",\"siniflar\":\"[\\\"9-A\\\"]\",\"ad_soyad\":5}") << qint64(0)
            << QStringLiteral("5") << qint64(0) << QStringList();
        QTest::newRow("empty object")
            << QByteArray("{}") << qint64(0) << QString() << qint64(0) << QStringList();
        // An array at the top level gives the same defaults as an empty object.
        QTest::newRow("not an object")
            << QByteArray("[1,2]") << qint64(0) << QString() << qint64(0) << QStringList();
    }
    void reading()
    {
        QFETCH(QByteArray, json);
        QFETCH(qint64, id);
        QFETCH(QString, name);
        QFETCH(qint64, kurum);
        QFETCH(QStringList, classes);
        const OgretmenModel m = OgretmenModel::fromJson(json::parse(QByteArrayView(json)));
        QCOMPARE(m.id, id);
        QCOMPARE(m.adSoyad, name);
        QCOMPARE(m.kurumId, kurum);
        QCOMPARE(m.siniflar, classes);
        // No row carries an email or a student count, so these two check the defaults every time.
        QCOMPARE(m.email, QString());
        QCOMPARE(m.ogrenciSayisi, 0);
    }

    // Reading and writing are not symmetric: ogrenci_sayisi and kurum_id are read but not written.
    void writingKeepsElevenKeysInOrder()
    {
        const OgretmenModel m = OgretmenModel::fromJson(Json{{"id", 3},
                                                             {"ad_soyad", "Ali"},
                                                             {"ogrenci_sayisi", 25},
                                                             {"kurum_id", 9},
                                                             {"siniflar", Json::array({"9-A"})},
                                                             {"deneyim_yili", "4"}});
        const Json out = m.toJson();
        QStringList keys;
        for (const auto &item : out.items())
            keys.append(QString::fromStdString(item.key()));
        // The order counts too. A Json type that sorted its keys would put ad_soyad before id and
        // fail here.
        QCOMPARE(keys,
                 QStringList({"id",
                              "ad_soyad",
                              "email",
                              "telefon",
                              "foto_url",
                              "okul_adi",
                              "brans",
                              "sehir",
                              "ilce",
                              "deneyim_yili",
                              "siniflar"}));
        const OgretmenModel back = OgretmenModel::fromJson(out);
        // 25 and 9 went in, but both come back as 0 because their keys were left out. The
        // experience given as the text "4" survives as the number 4.
        QCOMPARE(back.ogrenciSayisi, 0);
        QCOMPARE(back.kurumId, 0);
        QCOMPARE(back.deneyimYili, 4);
        QCOMPARE(back.siniflar, QStringList{QStringLiteral("9-A")});
    }

    // The city is the required part: with it alone the text is the city, while a district without
    // a city gives an empty text.
    void location_data()
    {
        QTest::addColumn<QString>("sehir");
        QTest::addColumn<QString>("ilce");
        QTest::addColumn<QString>("text");
        QTest::newRow("both") << "İstanbul"
                              << "Kadıköy"
                              << "Kadıköy, İstanbul";
        QTest::newRow("city") << "Ankara"
                              << ""
                              << "Ankara";
        QTest::newRow("district only") << ""
                                       << "Kadıköy"
                                       << "";
    }
    void location()
    {
        QFETCH(QString, sehir);
        QFETCH(QString, ilce);
        QFETCH(QString, text);
        OgretmenModel m;
        m.sehir = sehir;
        m.ilce = ilce;
        QCOMPARE(m.location(), text);
    }
};

NUVELA_REGISTER_TEST(OgretmenModelTest);
#include "ogretmen_model_test.moc"
