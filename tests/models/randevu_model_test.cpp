/*
 * Checks how an appointment is read from JSON, how its two sides are told apart and which short
 * texts are derived from it. The reading tests go through fromJson, while the time and room tests
 * set single fields on a default object, so that they do not depend on the reader. Slots ending in
 * _data supply the rows for the slot of the same name. The last test covers the label lookups,
 * which work on plain codes and need no appointment.
 */
#include "support/test_main.h"

#include "models/randevu/randevu.h"

class RandevuModelTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void reading_data()
    {
        QTest::addColumn<QString>("record");
        QTest::addColumn<qint64>("id");
        QTest::addColumn<qint64>("sure");
        QTest::addColumn<QString>("tur");
        QTest::addColumn<QString>("durum");
        // A missing score and a score of 0 look alike once value_or(0.0) is applied, so presence
        // has a column of its own.
        QTest::addColumn<bool>("puanVar");
        QTest::addColumn<double>("puan");
        QTest::newRow("defaults") << R"({})" << 0ll << 30ll << "online"
                                  << "bekliyor" << false << 0.0;
        QTest::newRow("text id") << R"({"id":"12","sure_dakika":"45","puan":4})" << 12ll << 45ll
                                 << "online"
                                 << "bekliyor" << true << 4.0;
        // Integers must not be written as reals here: 12.5 gives id 0, and even the whole 5.0
        // falls back to the default of 30 minutes. The score is a real field and is also read from
        // text.
        QTest::newRow("real id and duration")
            << R"({"id":12.5,"sure_dakika":5.0,"tur":"yuzyuze","durum":"iptal","puan":"3.5"})"
            << 0ll << 30ll << "yuzyuze"
            << "iptal" << true << 3.5;
        // An explicit null gets the same defaults as a missing key.
        QTest::newRow("null score and kinds")
            << R"({"id":3,"tur":null,"durum":null,"puan":null})" << 3ll << 30ll << "online"
            << "bekliyor" << false << 0.0;
        // A score that is not a number leaves the field empty, so it cannot pass for a rating of
        // 0.
        QTest::newRow("score not a number") << R"({"id":4,"puan":"iyi"})" << 4ll << 30ll << "online"
                                            << "bekliyor" << false << 0.0;
    }
    void reading()
    {
        QFETCH(QString, record);
        const Randevu r = Randevu::fromJson(json::parse(record));
        QTEST(r.id, "id");
        QTEST(r.sureDakika, "sure");
        QTEST(r.tur, "tur");
        QTEST(r.durum, "durum");
        QTEST(r.puan.has_value(), "puanVar");
        QTEST(r.puan.value_or(0.0), "puan");
    }

    void textFieldsTakeTheTextForm()
    {
        const Randevu r = Randevu::fromJson(
            json::parse(QByteArrayView(R"({"konu":42,"kisa_kod":"AB1","talep_eden_ad":null})")));
        QCOMPARE(r.konu, QStringLiteral("42"));
        QCOMPARE(r.kisaKod, QStringLiteral("AB1"));
        QCOMPARE(r.talepEdenAd, QString());
    }

    void shortTime_data()
    {
        QTest::addColumn<QString>("saat");
        QTest::addColumn<QString>("kisa");
        QTest::newRow("seconds") << "09:30:00"
                                 << "09:30";
        // The short form is the first five characters, which turns "09:30:00" into "09:30". A
        // shorter text comes back whole, without a leading zero.
        QTest::newRow("four characters") << "9:30"
                                         << "9:30";
        QTest::newRow("empty") << ""
                               << "";
    }
    void shortTime()
    {
        QFETCH(QString, saat);
        Randevu r;
        r.baslangicSaati = saat;
        QTEST(r.saatKisa(), "kisa");
    }

    // Both sides carry id 1 on purpose. Only role and id together identify a person, so a
    // comparison by id alone would fail here.
    void sides()
    {
        Randevu r = Randevu::fromJson(json::parse(QByteArrayView(
            R"({"talep_eden_id":1,"talep_eden_rol":"ogrenci","talep_eden_ad":"Zeynep",
                "hedef_id":1,"hedef_rol":"danisman","hedef_ad":"Elif"})")));
        QVERIFY(r.benTalepEttim(QStringLiteral("ogrenci"), 1));
        QVERIFY(!r.benTalepEttim(QStringLiteral("danisman"), 1));
        QCOMPARE(r.karsiTaraf(QStringLiteral("ogrenci"), 1).ad, QStringLiteral("Elif"));
        QCOMPARE(r.karsiTaraf(QStringLiteral("danisman"), 1).rol, QStringLiteral("ogrenci"));
        // For someone on neither side the requester is returned as the counterpart, so a caller
        // has to ask taraflardanMi first if that matters.
        QCOMPARE(r.karsiTaraf(QStringLiteral("veli"), 9).ad, QStringLiteral("Zeynep"));
        QVERIFY(r.taraflardanMi(QStringLiteral("danisman"), 1));
        QVERIFY(!r.taraflardanMi(QStringLiteral("danisman"), 2));
        QVERIFY(!r.taraflardanMi(QStringLiteral("veli"), 1));
        QVERIFY(!r.taraflardanMi(QString(), 0));
    }

    void roomKey_data()
    {
        QTest::addColumn<QString>("odaId");
        QTest::addColumn<QString>("anahtar");
        QTest::newRow("prefixed") << "nuvela-abc"
                                  << "abc";
        // Only the first "nuvela-" is removed, wherever it stands: "x-" + "nuvela-" + "nuvela-y"
        // becomes "x-nuvela-y".
        QTest::newRow("only the first") << "x-nuvela-nuvela-y"
                                        << "x-nuvela-y";
        // Without a room id the key is built from the appointment's own id, 42 here.
        QTest::newRow("none") << ""
                              << "randevu-42";
    }
    void roomKey()
    {
        QFETCH(QString, odaId);
        Randevu r;
        r.id = 42;
        r.odaId = odaId;
        QTEST(r.odaAnahtari(), "anahtar");
    }

    void labels()
    {
        QCOMPARE(RandevuEtiketleri::durum(QStringLiteral("onaylandi")),
                 QStringLiteral("Onaylandı"));
        // The label starts with a dotted capital İ, which plain upper-casing of "iptal" would not
        // give.
        QCOMPARE(RandevuEtiketleri::durum(QStringLiteral("iptal")), QStringLiteral("İptal"));
        // An unknown code is returned unchanged, so a new status still shows something. Roles do
        // the same with "admin" below.
        QCOMPARE(RandevuEtiketleri::durum(QStringLiteral("ertelendi")),
                 QStringLiteral("ertelendi"));
        QCOMPARE(RandevuEtiketleri::tur(QStringLiteral("yuzyuze")), QStringLiteral("Yüz yüze"));
        QCOMPARE(RandevuEtiketleri::rol(QStringLiteral("ogretmen")), QStringLiteral("Öğretmen"));
        QCOMPARE(RandevuEtiketleri::rol(QStringLiteral("admin")), QStringLiteral("admin"));
        // The list of roles is ordered, and the comparison fixes both its members and their order.
        QStringList sira;
        for (const auto &[kelime, etiket] : RandevuEtiketleri::roller())
            sira << kelime;
        QCOMPARE(sira, (QStringList{"ogrenci", "veli", "ogretmen", "danisman", "kurum"}));
    }
};

NUVELA_REGISTER_TEST(RandevuModelTest);
#include "randevu_model_test.moc"
