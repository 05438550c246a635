/*
 * Feeds small JSON records to VeliModel and VeliCocukVerisi and compares the parsed fields, the
 * shown texts and the written keys with literal values. Most checks come in pairs: a slot ending
 * in _data fills a table, and Qt Test runs the slot of the same name once for each row, fetching
 * the columns by name. The slots share no state, so a row or a slot can be added or run alone. The
 * class is registered with the test main at the end, and the .moc include is needed because the
 * QObject is declared in a .cpp file.
 */
#include "support/test_main.h"

#include "modules/veli/controllers/veli_cocuk_verisi.h"
#include "modules/veli/models/veli_model.h"

#include <QTest>

// The parent record as the service sends it, reduced to the linked child.
class VeliModelTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The columns have to be declared before the first row, and each row streams its values in
    // that order with the declared types. This is why the ids are wrapped in qint64 and the texts
    // in QString::fromUtf8.
    void linkedChild_data()
    {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<qint64>("id");
        // The check folds an empty optional to -1, so a row cannot tell a missing child from a
        // child id that is really -1.
        QTest::addColumn<qint64>("cocukId"); // -1: none
        QTest::addColumn<QString>("ad");
        QTest::addColumn<QString>("okul");
        QTest::addColumn<QString>("sinif");
        QTest::addColumn<bool>("linked");
        // An id of 0 counts as no id: the first list element supplies 7, and since the record has
        // no name either, also the name, school and class.
        QTest::newRow("first child when the id is 0 and no name") << QByteArray(
            R"({"id":42,"cocuk_id":0,"cocuklar":[{"id":7,"ad_soyad":"Ada","okul_adi":"Okul","sinif":"5"}]})")
                                                                  << qint64(42) << qint64(7)
                                                                  << QString::fromUtf8("Ada")
                                                                  << QString::fromUtf8("Okul")
                                                                  << QString::fromUtf8("5") << true;
        // Both ids arrive as text and are still read as numbers. The child is linked although its
        // name is empty, so the link rests on the id and not on the texts.
        QTest::newRow("id as text")
            << QByteArray(R"({"id":"42","cocuk_id":"15"})") << qint64(42) << qint64(15)
            << QString::fromUtf8("") << QString::fromUtf8("") << QString::fromUtf8("") << true;
        // "x" gives no number and the empty list offers no replacement, so the child stays unset.
        // The missing parent id reads as 0.
        QTest::newRow("unreadable id, no children")
            << QByteArray(R"({"cocuk_id":"x","cocuklar":[]})") << qint64(0) << qint64(-1)
            << QString::fromUtf8("") << QString::fromUtf8("") << QString::fromUtf8("") << false;
        // The record has its own id and name, so nothing of element 8 may be mixed in, neither its
        // school nor its class.
        QTest::newRow("own name kept over the list") << QByteArray(
            R"({"id":1,"cocuk_id":3,"cocuk_adi":"Can","cocuk_okulu":"A","cocuk_sinifi":"9","cocuklar":[{"id":8,"ad_soyad":"B","okul_adi":"C","sinif":"1"}]})")
                                                     << qint64(1) << qint64(3)
                                                     << QString::fromUtf8("Can")
                                                     << QString::fromUtf8("A")
                                                     << QString::fromUtf8("9") << true;
        // The three texts are replaced as a group: "Eski" gives way to "Yeni", and the class ends
        // empty because the element has none. The element has no id, so a name is shown while no
        // child is linked.
        QTest::newRow("empty name takes all three from the list") << QByteArray(
            R"({"id":1,"cocuk_adi":"","cocuk_okulu":"Eski","cocuklar":[{"ad_soyad":"B","okul_adi":"Yeni"}]})")
                                                                  << qint64(1) << qint64(-1)
                                                                  << QString::fromUtf8("B")
                                                                  << QString::fromUtf8("Yeni")
                                                                  << QString::fromUtf8("") << false;
        // 3 and "x" are skipped before the first child is taken, so the object with id 9 counts as
        // the first one.
        QTest::newRow("non-object elements dropped")
            << QByteArray(R"({"id":1,"cocuklar":[3,"x",{"id":9,"ad_soyad":"D"}]})") << qint64(1)
            << qint64(9) << QString::fromUtf8("D") << QString::fromUtf8("") << QString::fromUtf8("")
            << true;
        // Only an array is read as the list; the id 9 inside a plain object must not become the
        // child.
        QTest::newRow("list given as an object")
            << QByteArray(R"({"id":1,"cocuklar":{"id":9}})") << qint64(1) << qint64(-1)
            << QString::fromUtf8("") << QString::fromUtf8("") << QString::fromUtf8("") << false;
        // 12.0 is a real number in JSON, not an integer, and is not rounded to 12. The child id -4
        // is kept in the field, but linkedChild() gives nothing for it.
        QTest::newRow("real number id reads 0")
            << QByteArray(R"({"id":12.0,"cocuk_id":-4})") << qint64(0) << qint64(-4)
            << QString::fromUtf8("") << QString::fromUtf8("") << QString::fromUtf8("") << false;
        // The ad_soyad at the top level belongs to the parent and must not appear as the child's
        // name.
        QTest::newRow("record without a child")
            << QByteArray(R"({"id":5,"ad_soyad":"Veli"})") << qint64(5) << qint64(-1)
            << QString::fromUtf8("") << QString::fromUtf8("") << QString::fromUtf8("") << false;
    }
    void linkedChild()
    {
        QFETCH(QByteArray, record);
        QFETCH(qint64, id);
        QFETCH(qint64, cocukId);
        QFETCH(QString, ad);
        QFETCH(QString, okul);
        QFETCH(QString, sinif);
        QFETCH(bool, linked);
        const VeliModel m = VeliModel::fromJson(json::parse(QByteArrayView(record)));
        QCOMPARE(m.id, id);
        QCOMPARE(m.cocukId.value_or(-1), cocukId);
        QCOMPARE(m.cocukAdi, ad);
        QCOMPARE(m.cocukOkulu, okul);
        QCOMPARE(m.cocukSinifi, sinif);
        QCOMPARE(m.linkedChild().has_value(), linked);
        // The neighbouring id shows that isOwnChild() compares ids and does not merely ask whether
        // a child exists: with child 7 linked, 7 is accepted and 8 refused.
        if (linked) {
            QVERIFY(m.isOwnChild(cocukId));
            QVERIFY(!m.isOwnChild(cocukId + 1));
        }
    }

    void location_data()
    {
        QTest::addColumn<QString>("sehir");
        QTest::addColumn<QString>("ilce");
        QTest::addColumn<QString>("expected");
        QTest::newRow("both") << QString::fromUtf8("İstanbul") << QString::fromUtf8("Kadıköy")
                              << QString::fromUtf8("Kadıköy, İstanbul");
        QTest::newRow("city") << QString::fromUtf8("İstanbul") << QString::fromUtf8("")
                              << QString::fromUtf8("İstanbul");
        // A district without its city gives an empty text, not the district alone.
        QTest::newRow("no city") << QString::fromUtf8("") << QString::fromUtf8("Kadıköy")
                                 << QString::fromUtf8("");
    }
    void location()
    {
        QFETCH(QString, sehir);
        QFETCH(QString, ilce);
        QFETCH(QString, expected);
        // toStdString() yields UTF-8, the encoding JSON strings use, so letters such as İ and ı
        // survive the way through the model.
        const VeliModel m = VeliModel::fromJson(
            Json{{"sehir", sehir.toStdString()}, {"ilce", ilce.toStdString()}});
        QCOMPARE(m.location(), expected);
    }

    // The last-exam card: each field from its keys, the date from `tarih` alone.
    void lastExamFields_data()
    {
        QTest::addColumn<QByteArray>("exam");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("first keys")
            << QByteArray(R"({"sinav_adi":"TYT 3","puan":412.5,"tarih":"2026-11-02","net":88})")
            << QStringList{"TYT 3", "412.5", "2026-11-02", "88"};
        // A score sent as text passes through unchanged, and the missing date stays an empty text.
        QTest::newRow("second keys")
            << QByteArray(R"({"ad":"AYT","toplam_puan":"390","toplam_net":71.25})")
            << QStringList{"AYT", "390", "", "71.25"};
        // Each missing field has its own stand-by: "Deneme" for the name, "-" for the two figures
        // and an empty text for the date.
        QTest::newRow("date only under sinav_tarihi")
            << QByteArray(R"({"sinav_tarihi":"2026-11-02"})")
            << QStringList{"Deneme", "-", "", "-"};
    }
    void lastExamFields()
    {
        QFETCH(QByteArray, exam);
        QFETCH(QStringList, shown);
        const VeliCocukVerisi::SonDeneme d = VeliCocukVerisi::sonDenemeOf(Json::parse(exam.toStdString()));
        // The extra parentheses keep the commas inside the braces from being taken as separate
        // macro arguments.
        QCOMPARE((QStringList{d.ad, d.puan, d.tarih, d.net}), shown);
    }

    // An upcoming appointment's time in the Turkish date and time forms.
    void appointmentTime_data()
    {
        QTest::addColumn<QByteArray>("row");
        QTest::addColumn<QString>("shown");
        QTest::newRow("date and start")
            << QByteArray(R"({"tarih":"2026-12-20","baslangic_saati":"17:00:00"})")
            << "20 Aralık 2026 17:00";
        QTest::newRow("start without seconds")
            << QByteArray(R"({"tarih":"2026-03-05","baslangic_saati":"09:30"})")
            << "5 Mart 2026 09:30";
        // Without a start time the time comes from the stamp itself, so 17:00:00 after the date is
        // shown as 17:00.
        QTest::newRow("stamp in the date") << QByteArray(R"({"tarih":"2026-12-20 17:00:00"})")
                                           << "20 Aralık 2026 17:00";
        QTest::newRow("date alone") << QByteArray(R"({"tarih":"2026-12-20"})") << "20 Aralık 2026";
        // When neither part can be read, both are shown as received and joined by two blanks,
        // where readable parts are joined by one.
        QTest::newRow("unreadable stands as sent")
            << QByteArray(R"({"tarih":"20.12.2026","baslangic_saati":"akşam"})")
            << "20.12.2026  akşam";
    }
    void appointmentTime()
    {
        QFETCH(QByteArray, row);
        QFETCH(QString, shown);
        QCOMPARE(VeliCocukVerisi::randevuZamani(Json::parse(row.toStdString())), shown);
    }

    // The list comparison depends on order, so it fixes the order of the written keys as well as
    // their set. Keys the record lacks, such as email, are still written, while the institution,
    // the registration date and the child are left out.
    void toJsonWritesTheProfileKeysOnly()
    {
        const VeliModel m = VeliModel::fromJson(json::parse(QByteArrayView(
            R"({"id":3,"ad_soyad":"A","kurum_id":4,"kayit_tarihi":"2024","cocuk_id":2,"cocuklar":[{"id":2}]})")));
        const Json written = m.toJson();
        QStringList keys;
        for (const auto &item : written.items())
            keys.append(QString::fromStdString(item.key()));
        QCOMPARE(keys,
                 QStringList({"id",
                              "ad_soyad",
                              "email",
                              "telefon",
                              "foto_url",
                              "sehir",
                              "ilce",
                              "dogum_tarihi",
                              "meslek",
                              "yakinlik",
                              "adres",
                              "tc_kimlik",
                              "cinsiyet"}));
        // The model did read these two values, so their absence from the written keys is
        // toJson()'s choice and not a failed parse.
        QCOMPARE(m.kurumId, 4);
        QCOMPARE(m.kayitTarihi.value_or(QString()), QStringLiteral("2024"));
    }
};

NUVELA_REGISTER_TEST(VeliModelTest);
#include "veli_model_test.moc"
