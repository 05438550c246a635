/*
 * Checks how notification and messaging models turn loosely typed JSON into fields, and how they
 * derive labels, colours and short time texts from them. The table tests read the expected values
 * with QTEST, which compares against the column of the given name, so those names must match the
 * ones added in the _data slot. Flags are not read alike in the two families: Bildirim accepts the
 * text "1" as true, Mesaj does not.
 */
#include "support/test_main.h"

#include "models/bildirim/bildirim.h"
#include "models/mesaj/mesaj_models.h"

namespace {
// The view takes the literal up to its terminating zero, so the bytes reach the parser as they are
// in the source, without a detour through QString.
Json j(const char *text)
{
    return json::parse(QByteArrayView(text));
}
} // namespace

class BildirimMesajModelsTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // A missing kategori reads as "sistem". The read flag is true for 1, "1" and true, while other
    // text such as "evet" counts as unread.
    void bildirimReading_data()
    {
        QTest::addColumn<QString>("record");
        QTest::addColumn<qint64>("id");
        QTest::addColumn<bool>("okundu");
        QTest::addColumn<QString>("kategori");
        QTest::newRow("number and 1")
            << R"({"id":12,"okundu":1,"kategori":"odev"})" << 12ll << true << "odev";
        QTest::newRow("text and text one")
            << R"({"id":"12","okundu":"1"})" << 12ll << true << "sistem";
        QTest::newRow("true reads as read")
            << R"({"id":3,"okundu":true})" << 3ll << true << "sistem";
        // As a real number 3.0 is not accepted as an id and gives 0, although the text "12" above
        // is converted.
        QTest::newRow("real id is 0") << R"({"id":3.0,"okundu":0})" << 0ll << false << "sistem";
        QTest::newRow("missing") << R"({})" << 0ll << false << "sistem";
        QTest::newRow("garbage") << R"({"id":"x","okundu":"evet"})" << 0ll << false << "sistem";
    }
    void bildirimReading()
    {
        QFETCH(QString, record);
        const Bildirim b = Bildirim::fromJson(json::parse(record));
        QTEST(b.id, "id");
        QTEST(b.okundu, "okundu");
        QTEST(b.kategori, "kategori");
        // okunduMu() works on the raw record, and must agree with the parsed field for each row.
        QCOMPARE(Bildirim::okunduMu(json::parse(record)), b.okundu);
    }

    // Only a hash followed by six hex digits is taken as a colour. The other rows end at the same
    // fallback, 0xFFFFC107, here with the category "odev".
    void renk_data()
    {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QRgb>("renk");
        QTest::newRow("hex") << "#1e88e5" << QRgb(0xFF1E88E5);
        QTest::newRow("no hash") << "1e88e5" << QRgb(0xFFFFC107);
        QTest::newRow("five digits") << "#1e88e" << QRgb(0xFFFFC107);
        QTest::newRow("not hex") << "#zzzzzz" << QRgb(0xFFFFC107);
    }
    void renk()
    {
        QFETCH(QString, kod);
        Bildirim b = Bildirim::fromJson(Json{{"kategori", "odev"}, {"renk", kod.toStdString()}});
        QTEST(b.renk().rgba(), "renk");
    }

    // The numbers are ages in seconds, so -300 puts the creation time five minutes ahead, which
    // still reads as now. Units are cut off, not rounded: 61 minutes is one hour.
    void zamanKisa_data()
    {
        QTest::addColumn<qint64>("saniye");
        QTest::addColumn<QString>("metin");
        QTest::newRow("59 s") << 59ll << "şimdi";
        QTest::newRow("future") << -300ll << "şimdi";
        QTest::newRow("5 min") << 300ll << "5 dk önce";
        QTest::newRow("61 min") << 61ll * 60 << "1 sa önce";
        QTest::newRow("3 days") << 3ll * 86400 + 5 << "3 gün önce";
        // More than a week back the text turns into a date without leading zeros; eight days
        // before 15 July is 7 July.
        QTest::newRow("8 days") << 8ll * 86400 << "7/7/2025";
    }
    void zamanKisa()
    {
        QFETCH(qint64, saniye);
        // The reference time is passed in, so the results do not depend on the real clock.
        const QDateTime now(QDate(2025, 7, 15), QTime(12, 0));
        Bildirim b;
        b.createdAt = now.addSecs(-saniye);
        QTEST(b.zamanKisa(now), "metin");
        // Without a creation time there is no text at all.
        QCOMPARE(Bildirim().zamanKisa(now), QString());
    }

    void unknownCategoryIsSistem()
    {
        const Bildirim b = Bildirim::fromJson(j(R"({"kategori":"yok_boyle"})"));
        QCOMPARE(b.kategoriEtiketi(), QStringLiteral("Sistem"));
        QCOMPARE(BildirimKategoriler::of(QStringLiteral("degerlendirme")).etiket,
                 QStringLiteral("Değerlendirme"));
    }

    // Both models read the same record and ignore the key they do not know. silindi is true for 1
    // and true but not for the text "1"; okunmamis takes the text "3" but reads the real 3.0 as 0.
    void mesajFlagsAndIntegers_data()
    {
        QTest::addColumn<QString>("record");
        QTest::addColumn<bool>("silindi");
        QTest::addColumn<qint64>("okunmamis");
        QTest::newRow("1 and number") << R"({"silindi":1,"okunmamis":3})" << true << 3ll;
        QTest::newRow("true and text") << R"({"silindi":true,"okunmamis":"3"})" << true << 3ll;
        QTest::newRow("text one and real") << R"({"silindi":"1","okunmamis":3.0})" << false << 0ll;
    }
    void mesajFlagsAndIntegers()
    {
        QFETCH(QString, record);
        QTEST(Mesaj::fromJson(json::parse(record)).silindi, "silindi");
        QTEST(MesajSohbet::fromJson(json::parse(record)).okunmamis, "okunmamis");
    }

    void mesajCacheFormRoundTrips()
    {
        const Mesaj m = Mesaj::fromJson(j(
            R"({"id":7,"sohbet_id":3,"gonderen_rol":"veli","gonderen_id":9, "icerik":"Merhaba","mesaj_tipi":"ses","dosya_url":"x/a.m4a","ses_sure_sn":"12", "created_at":"2025-01-02 10:11:12","rol_renk":"E65100"})"));
        QCOMPARE(m.tip, MesajTipi::ses);
        QCOMPARE(m.sesSureSn.value_or(0), 12ll);
        QCOMPARE(m.createdAt, QDateTime(QDate(2025, 1, 2), QTime(10, 11, 12)));
        const Json cached = m.toJsonForCache();
        // The input has a blank between date and time; the cache form uses a T and adds
        // milliseconds.
        QCOMPARE(json::stringAt(cached, "created_at"), QStringLiteral("2025-01-02T10:11:12.000"));
        // An absent optional field is left out of the cache form instead of being written as null.
        QVERIFY(!cached.contains("dosya_adi"));
        const Mesaj back = Mesaj::fromJson(cached);
        // Reading the cached form and writing it again must change nothing, otherwise a message
        // would drift with each pass through the cache.
        QVERIFY(back.toJsonForCache() == cached);
        QVERIFY(back.gonderenKendisiMi(QStringLiteral("veli"), 9));
        // Ids are only unique within a role, so the same id 9 under another role is a different
        // sender.
        QVERIFY(!back.gonderenKendisiMi(QStringLiteral("ogrenci"), 9));
    }

    void sohbetReading()
    {
        const MesajSohbet s = MesajSohbet::fromJson(j(
            R"({"sohbet_id":5,"id":9,"son_mesaj_tipi":"gif", "karsi_taraf":[{"rol":"danisman","id":"4","ad_soyad":"Ayşe"}, 3, "x"]})"));
        // sohbet_id wins over id when both are there; the second record below has only id and uses
        // it.
        QCOMPARE(s.id, 5);
        // A type that is present but unknown becomes metin, while a missing one leaves the
        // optional empty, as checked for the second record.
        QVERIFY(s.sonMesajTipi == MesajTipi::metin);
        // The list entries 3 and "x" are not objects and are skipped. A karsi_taraf that is no
        // list at all gives an empty list.
        QCOMPARE(s.karsiTaraf.size(), 1);
        QCOMPARE(s.gorunenAd(), QStringLiteral("Ayşe"));
        const MesajSohbet bos = MesajSohbet::fromJson(j(R"({"id":9,"karsi_taraf":"yok"})"));
        QCOMPARE(bos.id, 9);
        QVERIFY(!bos.sonMesajTipi);
        QVERIFY(bos.karsiTaraf.isEmpty());
        // With no other party to take a name from, the generic title is used.
        QCOMPARE(bos.gorunenAd(), QStringLiteral("Sohbet"));
    }

    // Roles outside the table get a dash as label and a grey colour, and an empty role gets the
    // same grey.
    void rolTable()
    {
        QCOMPARE(MesajlasmaRol::etiketOf(QStringLiteral("ogretmen")), QStringLiteral("Öğretmen"));
        QCOMPARE(MesajlasmaRol::renkOf(QStringLiteral("veli")).rgba(), QRgb(0xFFE65100));
        QCOMPARE(MesajlasmaRol::etiketOf(QStringLiteral("misafir")), QStringLiteral("—"));
        QCOMPARE(MesajlasmaRol::renkOf({}).rgba(), QRgb(0xFF6B7280));
        // Type names are matched by case, so the capitalised form falls back to metin.
        QCOMPARE(mesajTipiParse(QStringLiteral("Resim")), MesajTipi::metin);
    }
};

NUVELA_REGISTER_TEST(BildirimMesajModelsTest);
#include "bildirim_mesaj_models_test.moc"
