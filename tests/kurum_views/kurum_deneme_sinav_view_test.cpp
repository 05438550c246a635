#include "kurum_sayfa_fixture.h"
#include "support/recording_platform.h"
#include "support/screenshots.h"
#include "support/test_main.h"

#include "modules/kurum/controllers/kurum_deneme_sinav_controller.h"
#include "modules/kurum/views/deneme_sinavlari/kurum_deneme_sinav_view.h"
#include "modules/kurum/views/ofis/ofis_kart_listesi.h"
#include "modules/kurum/views/ofis/ofis_kart_model.h"
#include "widgets/busy_button.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// The trial-exam upload page against the scenario: the exams, their cards
// and menus, the results of a tapped exam, the upload's report, and the
// cards of the results.
class KurumDenemeSinavViewTest : public QObject
{
    Q_OBJECT
    KurumSayfaFixture f;

    static OfisKartListesi *liste(QWidget &w, const char *ad)
    {
        return w.findChild<OfisKartListesi *>(QString::fromLatin1(ad));
    }

private Q_SLOTS:
    void init() { f.setUpSignedIn(); }
    void cleanup() { f.tearDownPages(); }

    void showsTheExamsAndTheTappedExamsResults()
    {
        RecordingFileDialogs dialogs;
        KurumDenemeSinavView page;
        page.resize(900, 900);
        page.show();
        auto c = KurumDenemeSinavController::bul();
        OfisKartListesi *sinavlar = liste(page, "sinavListesi");
        QVERIFY(QTest::qWaitFor([&] { return sinavlar->model()->rowCount() == 4; }, 3000));
        QCOMPARE(sinavlar->kartModeli()->kart(0).baslik, QStringLiteral("TYT Kurum Geneli Deneme 5"));
        QStringList menu;
        for (const auto &e : sinavlar->kartModeli()->kart(0).menu)
            menu << e.etiket;
        QCOMPARE(menu, (QStringList{"Sonuçları Gör", "Sil"}));
        QVERIFY(!page.findChild<QWidget *>(QStringLiteral("sonucListesi"))->isVisibleTo(&page));
        Q_EMIT sinavlar->dokunuldu(2); // "TYT Genel Deneme 3"
        QVERIFY(QTest::qWaitFor([&] { return c->sonuclar().size() == 24; }, 3000));
        QVERIFY(liste(page, "sonucListesi")->isVisibleTo(&page));
        QCOMPARE(sinavlar->kartModeli()->kart(2).zemin.isValid(), true); // the chosen exam is tinted
        QCOMPARE(sinavlar->kartModeli()->kart(0).zemin.isValid(), false);
        const Ofis::Kart first = liste(page, "sonucListesi")->kartModeli()->kart(0);
        QCOMPARE(first.baslik, QStringLiteral("Ömer Turan"));
        QCOMPARE(first.kutuUst, QStringLiteral("1"));
        QCOMPARE(first.deger, QStringLiteral("474.50"));
        QVERIFY(!first.cipler.isEmpty());
        for (int w : {500, 900, 1400})
            TestSupport::saveScreenshot(&page, QStringLiteral("kurum_deneme_sinav_%1").arg(w), w, 1100);

        // The upload fills its report box and lists the new exam.
        dialogs.setNextOpen({QStringLiteral(NUVELA_SCENARIO_DIR "/uploads/denemeler/tyt-genel-deneme-3.pdf")});
        page.findChild<QPushButton *>(QStringLiteral("pdfSec"))->click();
        QCOMPARE(page.findChild<QLineEdit *>(QStringLiteral("sinavAdi"))->text(), QStringLiteral("tyt-genel-deneme-3"));
        page.findChild<QPushButton *>(QStringLiteral("yukle"))->click();
        QVERIFY(QTest::qWaitFor([&] { return c->uploadResult().has_value(); }, 10000));
        QVERIFY(page.findChild<QWidget *>(QStringLiteral("yuklemeSonucu"))->isVisibleTo(&page));
        QVERIFY(QTest::qWaitFor([&] { return sinavlar->model()->rowCount() == 5; }, 3000));
        QVERIFY(page.findChild<QLineEdit *>(QStringLiteral("sinavAdi"))->text().isEmpty());
        TestSupport::saveScreenshot(&page, QStringLiteral("kurum_deneme_sinav_yuklendi"), 900, 1100);
    }

    void resultCardMarksThePlaces_data()
    {
        QTest::addColumn<int>("place");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("gold") << 1 << QColor::fromRgb(0xFFFFD700);
        QTest::newRow("silver") << 2 << QColor::fromRgb(0xFFC0C0C0);
        QTest::newRow("bronze") << 3 << QColor::fromRgb(0xFFCD7F32);
        QTest::newRow("grey") << 4 << QColor::fromRgb(0xFF8A8678);
    }
    void resultCardMarksThePlaces()
    {
        QFETCH(int, place);
        QFETCH(QColor, colour);
        const Json row = json::parse(QByteArrayView(
            R"({"ad_soyad":"Ece","puan":"300","toplam_net":61.25,"siralama_sinif":2,"tyt_mat_net":"12.5","tyt_mat_dogru":14,"tyt_mat_yanlis":6})"));
        const Ofis::Kart k = KurumDenemeSinavView::sonucKarti(row, place);
        QCOMPARE(k.rozetRenk, colour);
        QCOMPARE(k.deger, QStringLiteral("0.00")); // a score as text counts as 0
        QCOMPARE(k.degerAlt, QStringLiteral("61.3 net"));
        QCOMPARE(k.cipler.value(0).metin, QStringLiteral("Mat: 14/6 (12.5)"));
        QCOMPARE(k.satirlar.back().parcalar.front().metin,
                 QStringLiteral("Sıra — Sınıf: 2 | Şube: - | Kurum: - | Genel: -"));
    }
};

NUVELA_REGISTER_TEST(KurumDenemeSinavViewTest);
#include "kurum_deneme_sinav_view_test.moc"
