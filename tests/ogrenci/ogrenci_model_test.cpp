/*
 * Pins down how a student record is read from JSON and what is written back. The first test feeds
 * records with at most one key and compares six fields, so a row shows both how its own key is
 * read and that the others keep their defaults. The second reads a fuller record, checks which
 * keys toJson leaves out, and covers the location text.
 */
#include "support/test_main.h"

#include "modules/ogrenci/models/ogrenci_model.h"

#include <QTest>

// The student record as the service sends it: numbers in text form are
// taken, values of another type fall back to the default.
class OgrenciModelTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Whole numbers are taken from integers or from text holding one: "12" gives 12, but "12.5"
    // gives 0 and is not cut to 12. Null counts as absent.
    void readsLeniently_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<qint64>("id");
        QTest::addColumn<qint64>("kurumId");
        QTest::addColumn<double>("ortalama");
        QTest::addColumn<qint64>("sinav");
        QTest::addColumn<QString>("dogum");
        QTest::addColumn<QStringList>("ilgi");
        QTest::newRow("empty") << QByteArray("{}") << qint64(0) << qint64(0) << 0.0 << qint64(0)
                               << QString() << QStringList();
        QTest::newRow("id as text") << QByteArray(R"({"id":"12"})") << qint64(12) << qint64(0)
                                    << 0.0 << qint64(0) << QString() << QStringList();
        QTest::newRow("id null") << QByteArray(R"({"id":null})") << qint64(0) << qint64(0) << 0.0
                                 << qint64(0) << QString() << QStringList();
        QTest::newRow("kurum_id text")
            << QByteArray(R"({"kurum_id":"7"})") << qint64(0) << qint64(7) << 0.0 << qint64(0)
            << QString() << QStringList();
        // A real number is not accepted for an id even when it is whole: 7.0 gives 0, while the
        // text "7" in the row above gives 7.
        QTest::newRow("kurum_id real")
            << QByteArray(R"({"kurum_id":7.0})") << qint64(0) << qint64(0) << 0.0 << qint64(0)
            << QString() << QStringList();
        QTest::newRow("average text")
            << QByteArray(R"({"not_ortalamasi":"85.5"})") << qint64(0) << qint64(0) << 85.5
            << qint64(0) << QString() << QStringList();
        // Only a point works as the decimal sign. "85,5" gives 0.0, not 85, so the text is refused
        // as a whole.
        QTest::newRow("average comma")
            << QByteArray(R"({"not_ortalamasi":"85,5"})") << qint64(0) << qint64(0) << 0.0
            << qint64(0) << QString() << QStringList();
        QTest::newRow("average number")
            << QByteArray(R"({"not_ortalamasi":90})") << qint64(0) << qint64(0) << 90.0 << qint64(0)
            << QString() << QStringList();
        QTest::newRow("exams not whole")
            << QByteArray(R"({"toplam_sinav":"12.5"})") << qint64(0) << qint64(0) << 0.0
            << qint64(0) << QString() << QStringList();
        // Text fields are lenient the other way round: the number 2008 becomes the text "2008".
        QTest::newRow("birthday number")
            << QByteArray(R"({"dogum_gunu":2008})") << qint64(0) << qint64(0) << 0.0 << qint64(0)
            << QStringLiteral("2008") << QStringList();
        // A single text is not wrapped into a list of one; the interests stay empty.
        QTest::newRow("interests text")
            << QByteArray(R"({"ilgi_alanlari":"Fizik"})") << qint64(0) << qint64(0) << 0.0
            << qint64(0) << QString() << QStringList();
        QTest::newRow("interests list")
            << QByteArray(R"({"ilgi_alanlari":["Fizik","Yazılım"]})") << qint64(0) << qint64(0)
            << 0.0 << qint64(0) << QString()
            << QStringList{QStringLiteral("Fizik"), QStringLiteral("Yazılım")};
    }
    void readsLeniently()
    {
        QFETCH(QByteArray, json);
        // The local variable json does not get in the way of json::parse, because a name before ::
        // is looked up among namespaces and types only.
        const OgrenciModel m = OgrenciModel::fromJson(json::parse(QByteArrayView(json)));
        QTEST(m.id, "id");
        QTEST(m.kurumId, "kurumId");
        QTEST(m.notOrtalamasi, "ortalama");
        QTEST(m.toplamSinav, "sinav");
        QTEST(m.dogumGunu, "dogum");
        QTEST(m.ilgiAlanlari, "ilgi");
    }

    // The input has 6 keys and the output 19, so toJson also writes fields that were never sent. A
    // key added to or removed from toJson changes this count.
    void writesTheProfileKeysOnly()
    {
        const OgrenciModel m = OgrenciModel::fromJson(json::parse(QByteArrayView(
            R"({"id":3,"ad_soyad":"Ayşe","kurum_id":1,"kayit_tarihi":"2025-09-08","sehir":"İstanbul","ilce":"Kadıköy"})")));
        const Json out = m.toJson();
        QCOMPARE(out.size(), std::size_t(19));
        QVERIFY(!out.contains("kurum_id"));
        QVERIFY(!out.contains("kayit_tarihi"));
        // The registration date is read into the model even though it is not written back.
        QCOMPARE(m.kayitTarihi, std::optional<QString>(QStringLiteral("2025-09-08")));
        QCOMPARE(m.location(), QStringLiteral("Kadıköy, İstanbul"));
        // A district without a city gives an empty location, not the district alone.
        QCOMPARE(
            OgrenciModel::fromJson(json::parse(QByteArrayView(R"({"ilce":"Kadıköy"})"))).location(),
            QString());
    }
};

NUVELA_REGISTER_TEST(OgrenciModelTest);
#include "ogrenci_model_test.moc"
