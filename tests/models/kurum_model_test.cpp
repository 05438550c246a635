/*
 * Checks how institution records, their attributes and their photos are read from JSON, which
 * texts are derived from them and what is written back. Most checks are table driven: a slot
 * ending in _data lists raw JSON next to the expected values, and Qt Test runs the slot of the
 * same name once per row. That slot parses the JSON, builds a model with fromJson and compares it
 * with the row's columns. The other slots build their input themselves. No model is shared between
 * rows or slots, so none depends on the order of the others.
 */
#include "support/test_main.h"

#include "models/kurum/kurum_model.h"

#include <QTest>

class KurumModelTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void lenientReading_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<qint64>("id");
        QTest::addColumn<QString>("kurumTuru");
        QTest::addColumn<QVariant>("enlem");
        QTest::addColumn<QVariant>("boylam");
        QTest::addColumn<QVariant>("kurulusYili");
        QTest::addColumn<double>("rating");
        QTest::addColumn<QString>("telefon");
        // An invalid QVariant stands for an optional that must be empty. It differs from a
        // QVariant holding 0, which demands a value that happens to be zero.
        const QVariant none;
        QTest::newRow("empty map")
            << QByteArray("{}") << qint64(0) << "okul" << none << none << none << 0.0 << "";
        QTest::newRow("id text") << QByteArray(R"({"id":"12"})") << qint64(12) << "okul" << none
                                 << none << none << 0.0 << "";
        // Real ids are cut toward zero, not rounded or floored: 12.9 gives 12, and -3.7 in the
        // next row gives -3 where flooring would give -4.
        QTest::newRow("id real truncates") << QByteArray(R"({"id":12.9})") << qint64(12) << "okul"
                                           << none << none << none << 0.0 << "";
        QTest::newRow("id negative real") << QByteArray(R"({"id":-3.7})") << qint64(-3) << "okul"
                                          << none << none << none << 0.0 << "";
        // A text id counts only if the whole text is an integer. "12" gives 12, but "12.9" falls
        // back to 0 and is not cut to 12 as the number 12.9 is.
        QTest::newRow("id text with fraction") << QByteArray(R"({"id":"12.9"})") << qint64(0)
                                               << "okul" << none << none << none << 0.0 << "";
        // 1e300 does not fit in a qint64, and casting such a double is undefined in C++, so the
        // reader has to catch the range and give 0.
        QTest::newRow("id huge real") << QByteArray(R"({"id":1e300})") << qint64(0) << "okul"
                                      << none << none << none << 0.0 << "";
        // A coordinate text is parsed as a number, and one that cannot be parsed leaves the field
        // empty. A 0 there would be a real place on the map.
        QTest::newRow("coordinates as texts")
            << QByteArray(R"({"enlem":"41.0","boylam":"x"})") << qint64(0) << "okul"
            << QVariant(41.0) << none << none << 0.0 << "";
        // Unlike a coordinate, an unreadable year is present with the value 0. Only null, in the
        // next row, or a missing key leaves it empty.
        QTest::newRow("founding year text")
            << QByteArray(R"({"kurulus_yili":"abc"})") << qint64(0) << "okul" << none << none
            << QVariant(qint64(0)) << 0.0 << "";
        QTest::newRow("founding year null") << QByteArray(R"({"kurulus_yili":null})") << qint64(0)
                                            << "okul" << none << none << none << 0.0 << "";
        // The phone number arrives as a JSON number and must become its digits. A null kurum_turu
        // gets the same default as a missing one, and the rating is read from text.
        QTest::newRow("texts of other kinds")
            << QByteArray(R"({"telefon":5321234567,"kurum_turu":null,"rating":"4.5"})") << qint64(0)
            << "okul" << none << none << none << 4.5 << "5321234567";
    }
    void lenientReading()
    {
        QFETCH(QByteArray, json);
        const KurumModel k = KurumModel::fromJson(json::parse(QByteArrayView(json)));
        QTEST(k.id, "id");
        QTEST(k.kurumTuru, "kurumTuru");
        QFETCH(QVariant, enlem);
        QFETCH(QVariant, boylam);
        QFETCH(QVariant, kurulusYili);
        // Presence is compared before the value. A failed QCOMPARE leaves the slot, so the
        // dereference that follows compares only where both sides agree that a value exists.
        QCOMPARE(k.enlem.has_value(), enlem.isValid());
        if (k.enlem)
            QCOMPARE(*k.enlem, enlem.toDouble());
        QCOMPARE(k.boylam.has_value(), boylam.isValid());
        QCOMPARE(k.kurulusYili.has_value(), kurulusYili.isValid());
        if (k.kurulusYili)
            QCOMPARE(*k.kurulusYili, kurulusYili.toLongLong());
        QTEST(k.rating, "rating");
        QTEST(k.telefon, "telefon");
    }

    void emptyRecordDefaults()
    {
        const KurumModel k = KurumModel::fromJson(Json::object());
        QCOMPARE(k.egitimDili, QStringLiteral("Türkçe"));
        QCOMPARE(k.kurumTuruText(), QStringLiteral("Okul"));
        QCOMPARE(k.location(), QString());
        QCOMPARE(k.profilTamamlanmaYuzdesi(), 0.0);
        // A root that is not an object reads as a default record instead of failing.
        QCOMPARE(KurumModel::fromJson(Json::array()).id, 0);
    }

    void derivedTexts_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("turText");
        QTest::addColumn<QString>("location");
        QTest::addColumn<bool>("sosyal");
        QTest::addColumn<QString>("logo");
        QTest::addColumn<double>("share");
        // The type code is case sensitive. "Okul" is not the known code "okul", so the general
        // label "Kurum" appears, while a record without a type gets "Okul".
        QTest::newRow("capital code") << QByteArray(R"({"kurum_turu":"Okul"})") << "Kurum"
                                      << "" << false << "" << 0.0;
        QTest::newRow("etud") << QByteArray(R"({"kurum_turu":"etud_merkezi","sehir":"İzmir"})")
                              << "Etüt Merkezi"
                              << "İzmir" << false << "" << 0.0;
        // The district comes before the city, and the comma appears only when both are set, as the
        // row above shows. Two social accounts meet one completeness criterion, and the place
        // fields meet none, hence 1 of 14.
        QTest::newRow("two social")
            << QByteArray(R"({"instagram":"a","facebook":"b","ilce":"Kadıköy","sehir":"İstanbul"})")
            << "Okul"
            << "Kadıköy, İstanbul" << true << "" << 1.0 / 14;
        // A whatsapp number is not a social account and adds nothing to the share. The 1/14 here
        // comes from the photo, which also serves as the logo when logo_url is missing.
        QTest::newRow("whatsapp only")
            << QByteArray(R"({"whatsapp":"5","foto_url":"f.jpg"})") << "Okul"
            << "" << false << "f.jpg" << 1.0 / 14;
        // The logo wins over the photo for display, and the two together still meet a single
        // criterion.
        QTest::newRow("logo first")
            << QByteArray(R"({"logo_url":"l.png","foto_url":"f.jpg"})") << "Okul"
            << "" << false << "l.png" << 1.0 / 14;
        // The 14 keys here meet one criterion each, which gives 14/14. A new criterion in the
        // model changes this row and the 1/14 shares above.
        QTest::newRow("all criteria")
            << QByteArray(R"({"foto_url":"f","hakkinda":"h","adres":"a","web_sitesi":"w",
                 "vergi_no":"1","yetkili_ad_soyad":"y","email":"e","telefon":"t",
                 "kapak_foto_url":"k","tanitim_yazisi":"t","kisa_aciklama":"k","slogan":"s",
                 "instagram":"i","kurulus_yili":1998})")
            << "Okul"
            << "" << true << "f" << 1.0;
        // A year of 0 is present but does not count as filled in. An unreadable year text, which
        // also reads as 0, therefore does not raise the share.
        QTest::newRow("year zero fails") << QByteArray(R"({"kurulus_yili":0})") << "Okul"
                                         << "" << false << "" << 0.0;
    }
    void derivedTexts()
    {
        QFETCH(QByteArray, json);
        const KurumModel k = KurumModel::fromJson(json::parse(QByteArrayView(json)));
        QTEST(k.kurumTuruText(), "turText");
        QTEST(k.location(), "location");
        QTEST(k.hasSosyalMedya(), "sosyal");
        QTEST(k.displayLogo(), "logo");
        QFETCH(double, share);
        // 1/14 has no exact binary form, so a small absolute tolerance is used. It also works for
        // the rows that expect 0.0, where a relative tolerance would have no scale.
        QVERIFY(qAbs(k.profilTamamlanmaYuzdesi() - share) < 1e-9);
    }

    // The student, adviser, teacher and parent counts and the rating are read but not sent back.
    // The graduate count, mezun_sayisi, is an ordinary field and survives the round trip.
    void writtenMapReadsBackWithoutCounts()
    {
        const Json source = json::parse(QByteArrayView(
            R"({"id":7,"kurum_adi":"Bilgi Koleji","enlem":40.99,"kurulus_yili":1998,
                "ogrenci_sayisi":642,"danisman_sayisi":6,"ogretmen_sayisi":48,"veli_sayisi":515,
                "rating":4.6,"mezun_sayisi":900})"));
        const KurumModel k = KurumModel::fromJson(source);
        const Json written = k.toJson();
        // The number of keys is fixed however little the record holds: boylam was not in the
        // source, yet it is written as null rather than left out.
        QCOMPARE(written.size(), size_t(38));
        QVERIFY(!written.contains("ogrenci_sayisi"));
        QVERIFY(!written.contains("rating"));
        QVERIFY(written["boylam"].is_null());
        // This holds only if the map keeps insertion order. Sorted keys would put boylam before
        // id.
        QCOMPARE(written.begin().key(), std::string("id"));
        const KurumModel back = KurumModel::fromJson(written);
        QCOMPARE(back.kurumAdi, k.kurumAdi);
        QCOMPARE(*back.enlem, 40.99);
        QCOMPARE(*back.kurulusYili, 1998);
        QCOMPARE(back.mezunSayisi, 900);
        // The source had 642 students. The 0 shows that the count was lost on writing and that
        // reading fell back to its default.
        QCOMPARE(back.ogrenciSayisi, 0);
        QCOMPARE(back.veliSayisi, 0);
        QCOMPARE(back.rating, 0.0);
    }

    void attributes_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QStringList>("options");
        // This separate flag is needed because an empty list in the options column could mean
        // either no list or a list without entries.
        QTest::addColumn<bool>("hasOptions");
        QTest::newRow("active one, empty value")
            << QByteArray(R"({"aktif":1,"deger":""})") << false << QStringList() << false;
        // A missing deger does not keep an active attribute from being enabled.
        QTest::newRow("active true, no value")
            << QByteArray(R"({"aktif":true})") << true << QStringList() << false;
        // The text "1" is not accepted as active, even with a value beside it.
        QTest::newRow("active text one")
            << QByteArray(R"({"aktif":"1","deger":"x"})") << false << QStringList() << false;
        // The content of deger is not judged: "0" is a value like another and does not switch the
        // attribute off.
        QTest::newRow("zero counts as a value")
            << QByteArray(R"({"aktif":true,"deger":"0"})") << true << QStringList() << false;
        // Options come only from a JSON array. A comma separated text is not split and leaves the
        // optional empty, while the number 2 in the array of the next row becomes "2".
        QTest::newRow("options text")
            << QByteArray(R"({"secenekler":"a,b"})") << false << QStringList() << false;
        QTest::newRow("options list")
            << QByteArray(R"({"secenekler":["a",2]})") << false
            << QStringList{QStringLiteral("a"), QStringLiteral("2")} << true;
    }
    void attributes()
    {
        QFETCH(QByteArray, json);
        const KurumOzellikModel o = KurumOzellikModel::fromJson(json::parse(QByteArrayView(json)));
        QTEST(o.isEnabled(), "enabled");
        QFETCH(bool, hasOptions);
        QCOMPARE(o.secenekler.has_value(), hasOptions);
        if (hasOptions)
            QTEST(*o.secenekler, "options");
        // No row sets an icon or a data type, so these defaults must hold for each of them.
        QCOMPARE(o.ikon, QStringLiteral("star"));
        QCOMPARE(o.veriTipi, QStringLiteral("boolean"));
    }

    void attributeWritesThreeKeys()
    {
        KurumOzellikModel o;
        o.ozellikKodu = QStringLiteral("kutuphane");
        o.aktif = true;
        const Json j = o.toJson();
        // Comparing the whole text fixes the key order as well, and shows that an unset deger is
        // written as an empty text, not as null.
        QCOMPARE(json::dumpString(j),
                 QStringLiteral(R"({"ozellik_kodu":"kutuphane","deger":"","aktif":true})"));
    }

    void photos_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<qint64>("size");
        QTest::addColumn<QString>("sizeText");
        QTest::addColumn<QString>("type");
        QTest::newRow("text size")
            << QByteArray(R"({"dosya_boyutu":"2048"})") << qint64(2048) << "2.0 KB"
            << "Galeri";
        // Here a real number is not accepted, even a whole one: 2048.0 gives 0, though the text
        // "2048" is read. The institution's id is more lenient and cuts reals.
        QTest::newRow("real size is 0")
            << QByteArray(R"({"dosya_boyutu":2048.0})") << qint64(0) << "0 B"
            << "Galeri";
        // 1023 is the last size shown in plain bytes. From 1024 on the size is divided and gets
        // one decimal, so 1536 / 1024 gives "1.5 KB".
        QTest::newRow("bytes") << QByteArray(R"({"dosya_boyutu":1023,"foto_tipi":"diger"})")
                               << qint64(1023) << "1023 B"
                               << "Diğer";
        QTest::newRow("kilobytes") << QByteArray(R"({"dosya_boyutu":1536,"foto_tipi":"sinif"})")
                                   << qint64(1536) << "1.5 KB"
                                   << "Sınıf";
        // 1024 * 1024 bytes already switch the unit, giving "1.0 MB" and not "1024.0 KB".
        QTest::newRow("megabyte") << QByteArray(R"({"dosya_boyutu":1048576,"foto_tipi":"galeri"})")
                                  << qint64(1048576) << "1.0 MB"
                                  << "Galeri";
    }
    void photos()
    {
        QFETCH(QByteArray, json);
        const KurumFotografModel f
            = KurumFotografModel::fromJson(json::parse(QByteArrayView(json)));
        QTEST(f.dosyaBoyutu, "size");
        QTEST(f.dosyaBoyutuText(), "sizeText");
        QTEST(f.fotoTipiText(), "type");
    }
};

// The class is defined in a .cpp, so its moc output has to be included below, after the definition
// it refers to.
NUVELA_REGISTER_TEST(KurumModelTest);
#include "kurum_model_test.moc"
