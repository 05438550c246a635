/*
 * Pins down how the akademi and dudi models read loosely typed JSON, which defaults they fall back
 * to, and how they format colours, file sizes and durations. Where a slot has a partner ending in
 * _data, QtTest runs it once per row of that table. The tests share no state, since each builds
 * its models with fromJson() or by setting fields directly.
 */
#include "support/test_main.h"

#include "models/akademi/akademi_models.h"
#include "models/dudi/dudi_models.h"

class AkademiDudiModelsTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // An id may be a JSON integer or text holding a whole number, so "42" gives 42 while "4x"
    // gives 0. A missing or null sira also gives 0.
    void lenientReaders_data()
    {
        QTest::addColumn<QString>("json");
        QTest::addColumn<qint64>("id");
        QTest::addColumn<qint64>("sira");
        QTest::addColumn<bool>("aktif");
        QTest::newRow("text id") << R"({"id":"42","sira":3,"aktif":"1"})" << qint64(42) << qint64(3) << true;
        // 42.0 is a real number to the parser and is not converted, so the id becomes 0.
        QTest::newRow("real id") << R"({"id":42.0,"aktif":1})" << qint64(0) << qint64(0) << true;
        // The text "true" does not count as true, although the bare literal true, the number 1 and
        // the text "1" do.
        QTest::newRow("text true") << R"({"id":-7,"aktif":"true"})" << qint64(-7) << qint64(0) << false;
        QTest::newRow("junk") << R"({"id":"4x","sira":null,"aktif":true})" << qint64(0) << qint64(0) << true;
    }
    void lenientReaders()
    {
        QFETCH(QString, json);
        QFETCH(qint64, id);
        QFETCH(qint64, sira);
        QFETCH(bool, aktif);
        const DudiKart k = DudiKart::fromJson(json::parse(json));
        QCOMPARE(k.id, id);
        QCOMPARE(k.sira, sira);
        QCOMPARE(k.aktif, aktif);
        // The same records go through AkademiSeviye to show that both model families read ids
        // alike.
        QCOMPARE(AkademiSeviye::fromJson(json::parse(json)).id, id);
    }

    void kartDefaultsAndCacheForm()
    {
        const DudiKart empty = DudiKart::fromJson(Json::object());
        QCOMPARE(empty.sayfaKod, QStringLiteral("yks_ozel"));
        QCOMPARE(empty.ikon, QStringLiteral("clipboardCheck"));
        QCOMPARE(empty.color(), 0xFF1B4F72u);
        QVERIFY(empty.iconData() == DudiIkonHaritasi::cevir(QStringLiteral("clipboardCheck")));

        DudiKart k = DudiKart::fromJson(json::parse(QStringLiteral(
            "{\"id\":3,\"baslik\":\"B\",\"rozet\":\"guncellendi\",\"ikon\":\"bilinmez\",\"link\":\"https://l\"}")));
        QCOMPARE(k.rozet, DudiRozet::guncellendi);
        // An unknown icon name is kept as text and written back unchanged; only the glyph lookup
        // falls back.
        QCOMPARE(k.iconData().kod, char16_t(0xF46C));
        // toJson() writes the defaults out as well: the missing aciklama becomes null, sira 0 and
        // aktif false.
        const Json expected{{"id", 3}, {"sayfa_kod", "yks_ozel"}, {"baslik", "B"},
                            {"aciklama", nullptr}, {"ikon", "bilinmez"}, {"ikon_renk", "#1B4F72"},
                            {"link", "https://l"}, {"rozet", "guncellendi"}, {"sira", 0},
                            {"aktif", false}};
        QCOMPARE(json::dumpString(k.toJson()), json::dumpString(expected));
        QCOMPARE(DudiKart::fromJson(k.toJson()), k);
        // The id comes in as text and aktif as a number, so the round trip shows that the
        // normalised form reads back to an equal object.
        DudiPdf p = DudiPdf::fromJson(json::parse(QStringLiteral(R"({"id":"1","kart_id":2,"pdf_url":"u","aktif":1})")));
        QCOMPARE(DudiPdf::fromJson(p.toJson()), p);
        QCOMPARE(DudiIkonHaritasi::tumIkonlar().size(), 20);
        QCOMPARE(DudiIkonHaritasi::cevir(QStringLiteral("penToSquare")), (DudiIkon{0xF044, true}));
    }

    // Six digits get a full alpha byte and eight digits keep their own, here 80. Three digits are
    // not expanded to six: "#fff" stays 0xFFF with alpha zero. Text that is not hex gives the
    // default colour.
    void colours_data()
    {
        QTest::addColumn<QString>("renk");
        QTest::addColumn<quint32>("argb");
        QTest::newRow("short") << "#fff" << quint32(0x00000FFF);
        QTest::newRow("eight digits") << "80FF0000" << quint32(0x80FF0000);
        QTest::newRow("junk") << "zzz" << quint32(0xFF1B4F72);
        QTest::newRow("blanks") << "  #1b4f72 " << quint32(0xFF1B4F72);
    }
    void colours()
    {
        QFETCH(QString, renk);
        QFETCH(quint32, argb);
        DudiKart k;
        k.ikonRenk = renk;
        QCOMPARE(k.color(), argb);
    }

    void icerik()
    {
        const AkademiIcerik c = AkademiIcerik::fromJson(json::parse(QStringLiteral(
            "{\"id\":1,\"tip\":\"PDF\",\"video_kaynak\":\"vimeo\",\"youtube_url\":\"https://youtu.be/abcdefg\","
            "\"yukleyen_rol\":\"x\",\"ilerleme\":{\"izlenen_saniye\":\"30\",\"ilerleme_yuzde\":\"12.5\",\"tamamlandi\":\"1\"}}")));
        // Type names are matched by case, so "PDF" is not recognised and falls back to video.
        QCOMPARE(c.tip, AkademiTip::video);
        // An unknown source leaves the optional empty. That alone suppresses the thumbnail, since
        // youtubeId() below still finds an id in the address.
        QVERIFY(!c.videoKaynak);
        QCOMPARE(c.thumbnail(), QString());
        QCOMPARE(c.yukleyenRol, AkademiYukleyenRol::ogretmen);
        QCOMPARE(c.youtubeId(), QStringLiteral("abcdefg"));
        // The progress values arrive as text. Comparing with == is fine here because 12.5 has an
        // exact binary form.
        QVERIFY(c.ilerleme && c.ilerleme->tamamlandi && c.ilerleme->ilerlemeYuzde == 12.5);

        AkademiIcerik yt;
        yt.videoKaynak = AkademiVideoKaynak::youtube;
        // The id has to end at the ampersand, otherwise "&t=1" would land in the thumbnail
        // address.
        yt.youtubeUrl = QStringLiteral("https://www.youtube.com/watch?v=dQw4w9WgXcQ&t=1");
        QCOMPARE(yt.thumbnail(), QStringLiteral("https://img.youtube.com/vi/dQw4w9WgXcQ/hqdefault.jpg"));
        // Five characters are too short for an id, while the seven in "abcdefg" above were
        // accepted.
        yt.youtubeUrl = QStringLiteral("https://youtu.be/abcde");
        QVERIFY(!yt.youtubeId());
    }

    // One number serves as both bytes and seconds. For 3725 the size is 3725 / 1024 = 3.6, rounded
    // to 4 KB, and the duration is 1 h, 2 min and 5 s, so 1:02:05. Zero means unknown and gives an
    // empty size and dashes.
    void formats_data()
    {
        QTest::addColumn<qint64>("value");
        QTest::addColumn<QString>("boyut");
        QTest::addColumn<QString>("sure");
        QTest::newRow("0") << qint64(0) << "" << "--:--";
        QTest::newRow("59") << qint64(59) << "0 KB" << "00:59";
        QTest::newRow("61") << qint64(61) << "0 KB" << "01:01";
        QTest::newRow("2048") << qint64(2048) << "2 KB" << "34:08";
        QTest::newRow("3599") << qint64(3599) << "4 KB" << "59:59";
        QTest::newRow("3600") << qint64(3600) << "4 KB" << "1:00:00";
        QTest::newRow("3725") << qint64(3725) << "4 KB" << "1:02:05";
        // One byte below a megabyte is still shown in KB, and rounding takes it to 1024. The unit
        // changes at exactly 1048576.
        QTest::newRow("1048575") << qint64(1048575) << "1024 KB" << "291:16:15";
        QTest::newRow("1048576") << qint64(1048576) << "1.0 MB" << "291:16:16";
        QTest::newRow("5767168") << qint64(5767168) << "5.5 MB" << "1601:59:28";
    }
    void formats()
    {
        QFETCH(qint64, value);
        QFETCH(QString, boyut);
        QFETCH(QString, sure);
        AkademiIcerik c;
        c.dosyaBoyutu = value;
        c.sureSaniye = value;
        QCOMPARE(c.boyutFormatli(), boyut);
        QCOMPARE(c.sureFormatli(), sure);
    }

    // Seconds are shown only below one minute and are cut off above it: 3599 s is 59 full minutes,
    // and 3660 s is one hour and one minute.
    void totals_data()
    {
        QTest::addColumn<qint64>("secs");
        QTest::addColumn<QString>("text");
        QTest::newRow("59") << qint64(59) << "59s";
        QTest::newRow("60") << qint64(60) << "1 dk";
        QTest::newRow("3599") << qint64(3599) << "59 dk";
        QTest::newRow("3660") << qint64(3660) << "1 sa 1 dk";
    }
    void totals()
    {
        QFETCH(qint64, secs);
        QFETCH(QString, text);
        AkademiOgrenciIstatistik s;
        s.toplamSaniye = secs;
        QCOMPARE(s.toplamSureFormatli(), text);
    }
};

NUVELA_REGISTER_TEST(AkademiDudiModelsTest);
#include "akademi_dudi_models_test.moc"
