/*
 * Checks how questions and their assignments to students are read from JSON, and how the enums for
 * kind, difficulty and source map to and from codes. Unknown or missing codes must end in a fixed
 * default instead of an error. The reader rows compare enums as int, and the other tests use
 * literal records.
 */
#include "support/test_main.h"

#include "models/soru/soru_models.h"

class SoruModelsTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void emptyObject()
    {
        const Soru s = Soru::fromJson(Json::object());
        QCOMPARE(s.id, 0);
        QCOMPARE(s.soruMetni, QString());
        QCOMPARE(s.tip, SoruTip::coktanSecmeli);
        QCOMPARE(s.zorluk, SoruZorluk::orta);
        QVERIFY(s.secenekler.isEmpty());
        QCOMPARE(s.yukleyenRol, QString());
        QCOMPARE(s.olusturmaKaynak, SoruKaynak::manuel);
        // The title is a real optional, unlike the question text above, which is just an empty
        // string when missing.
        QVERIFY(!s.baslik);
    }

    void readers_data()
    {
        QTest::addColumn<QString>("json");
        QTest::addColumn<qint64>("id");
        QTest::addColumn<int>("tip");
        QTest::addColumn<QStringList>("secenekler");
        // Options become texts whatever their JSON type, so 1 and 2.5 turn into "1" and "2.5".
        QTest::newRow("text id") << R"({"id":"42","tip":"acik_uclu","secenekler":[1,"b",2.5]})"
                                 << qint64(42) << int(SoruTip::acikUclu)
                                 << QStringList{"1", "b", "2.5"};
        // Three near misses fall back: the real 42.0 is no id, codes are case sensitive, and a
        // text that looks like a list is not parsed as one.
        QTest::newRow("real id") << R"({"id":42.0,"tip":"Acik_Uclu","secenekler":"[1]"})"
                                 << qint64(0) << int(SoruTip::coktanSecmeli) << QStringList{};
        QTest::newRow("real text id") << R"({"id":"42.5","tip":"bosluk_doldurma"})" << qint64(0)
                                      << int(SoruTip::boslukDoldurma) << QStringList{};
    }
    void readers()
    {
        QFETCH(QString, json);
        QFETCH(qint64, id);
        QFETCH(int, tip);
        QFETCH(QStringList, secenekler);
        const Soru s = Soru::fromJson(json::parse(json));
        QCOMPARE(s.id, id);
        QCOMPARE(int(s.tip), tip);
        QCOMPARE(s.secenekler, secenekler);
    }

    void ogrenciAtama()
    {
        // Without an id of its own the record takes atama_id, here 7. With both present, as in the
        // second record, id wins and gives 3.
        const OgrenciAtama onlyAtamaId = OgrenciAtama::fromJson(json::parse(QStringLiteral(
            R"({"atama_id":7,"alinan_puan":"7.5","toplam_puan":"x","son_tarih":"2024-05-01 14:30:00"})")));
        QCOMPARE(onlyAtamaId.id, 7);
        QCOMPARE(onlyAtamaId.alinanPuan, 7.5);
        QCOMPARE(onlyAtamaId.toplamPuan, 0.0);
        QCOMPARE(onlyAtamaId.durum, QStringLiteral("atandi"));
        QCOMPARE(onlyAtamaId.sonTarih, QDateTime(QDate(2024, 5, 1), QTime(14, 30)));
        const OgrenciAtama both = OgrenciAtama::fromJson(
            json::parse(QStringLiteral(R"({"id":3,"atama_id":7,"son_tarih":""})")));
        QCOMPARE(both.id, 3);
        // An empty date text gives no date at all, not an invalid QDateTime inside the optional.
        QVERIFY(!both.sonTarih);
    }

    void codes()
    {
        // toString gives the enum's qualified name, whereas kod gives the form used in the JSON,
        // such as "bosluk_doldurma".
        QCOMPARE(SoruTipKod::toString(SoruTip::acikUclu), QStringLiteral("SoruTip.acikUclu"));
        QCOMPARE(SoruTipKod::label(SoruTip::dogruYanlis), QStringLiteral("Doğru / Yanlış"));
        QCOMPARE(SoruTipKod::kod(SoruTip::boslukDoldurma), QStringLiteral("bosluk_doldurma"));
        QCOMPARE(SoruZorlukKod::parse(QStringLiteral("zor")), SoruZorluk::zor);
        QCOMPARE(SoruZorlukKod::parse(std::nullopt), SoruZorluk::orta);
        QCOMPARE(SoruKaynakKod::parse(QStringLiteral("kopya")), SoruKaynak::kopya);
        // An unknown source, or a known one in the wrong case, counts as entered by hand.
        QCOMPARE(SoruKaynakKod::parse(QStringLiteral("AI")), SoruKaynak::manuel);
        // The question and the student's answer share one flat object, so the nested question
        // takes its id from the same level.
        const AtamaSoru a = AtamaSoru::fromJson(json::parse(QStringLiteral(R"({"id":1,"ogrenci_cevap":"B"})")));
        QCOMPARE(a.soru.id, 1);
        QCOMPARE(a.ogrenciCevap, QStringLiteral("B"));
    }
};

NUVELA_REGISTER_TEST(SoruModelsTest);
#include "soru_models_test.moc"
