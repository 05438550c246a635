#include "ogrenci_fixture.h"
#include "support/screenshots.h"
#include "support/test_main.h"

#include "modules/ogrenci/controllers/sinav_takip_ornegi.h"
#include "modules/ogrenci/views/pages/ogrenci_sinav_takip_view.h"

#include <QApplication>
#include <QLabel>

namespace O = SinavTakipOrnegi;

// Exam tracking: the sample's figures and what the student's record changes.
class SinavTakipTest : public QObject
{
    Q_OBJECT
    OgrenciFixture f;

    static QString metin(QWidget *page, const char *name)
    {
        return page->findChild<QLabel *>(QString::fromLatin1(name))->text();
    }

private Q_SLOTS:
    void init() { f.setUpStudent(); }
    void cleanup()
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            w->deleteLater();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        f.tearDownStudent();
    }

    void figures_data()
    {
        QTest::addColumn<QString>("deger");
        QTest::addColumn<QString>("beklenen");
        const auto &list = O::denemeler();
        QTest::newRow("best") << QString::number(O::enYuksek(list), 'f', 1) << "84.3";
        QTest::newRow("mean") << QString::number(O::ortalama(list), 'f', 1) << "67.2";
        QTest::newRow("empty best") << QString::number(O::enYuksek({}), 'f', 1) << "0.0";
        QTest::newRow("empty mean") << QString::number(O::ortalama({}), 'f', 1) << "0.0";
        QTest::newRow("rank 15420") << O::siralamaMetni(15420) << "15.4K";
        QTest::newRow("rank 28650") << O::siralamaMetni(28650) << "28.6K";
        QTest::newRow("rank 999") << O::siralamaMetni(999) << "999";
        QStringList bars;
        for (const O::Deneme &d : O::tytGelisimi(list))
            bars << O::kisaTarih(d.tarih) + u'=' + QString::number(d.toplam, 'f', 0);
        QTest::newRow("TYT bars, oldest first")
            << bars.join(u',') << "2 Mart=57,9 Mart=64,23 Mart=73,30 Mart=84";
        QTest::newRow("Türkçe mean")
            << QString::number(O::ortalamaNet(list, "turkce"), 'f', 1) << "23.9";
        QTest::newRow("Sosyal mean")
            << QString::number(O::ortalamaNet(list, "sosyal"), 'f', 1) << "12.9";
        QTest::newRow("Matematik mean TYT only")
            << QString::number(O::ortalamaNet(list, "matematik"), 'f', 1) << "20.6";
        QTest::newRow("Fen mean") << QString::number(O::ortalamaNet(list, "fen"), 'f', 1) << "12.1";
        QTest::newRow("AYT subject has no TYT mean")
            << QString::number(O::ortalamaNet(list, "fizik"), 'f', 1) << "0.0";
    }
    void figures()
    {
        QFETCH(QString, deger);
        QFETCH(QString, beklenen);
        QCOMPARE(deger, beklenen);
    }

    void pageWithoutAndWithRecord_data()
    {
        QTest::addColumn<bool>("girisli");
        QTest::addColumn<QString>("toplam");
        QTest::addColumn<QString>("uni");
        QTest::addColumn<QString>("bolum");
        QTest::newRow("nobody") << false << "5"
                                << "Henüz belirlenmedi"
                                << "";
        QTest::newRow("record") << true << "0"
                                << "Henüz belirlenmedi"
                                << "Bilgisayar Mühendisliği";
    }
    void pageWithoutAndWithRecord()
    {
        QFETCH(bool, girisli);
        QFETCH(QString, toplam);
        QFETCH(QString, uni);
        QFETCH(QString, bolum);
        if (girisli)
            f.controller()->signInWithRecord(Json{{"id", 7},
                                                  {"ad_soyad", "Zeynep Arslan"},
                                                  {"toplam_sinav", "0"},
                                                  {"hedef_bolum", "Bilgisayar Mühendisliği"}});
        auto *page = new OgrenciSinavTakipView(true);
        page->resize(900, 900);
        page->show();
        QCOMPARE(metin(page, "sinavTakipToplamDeger"), toplam);
        QCOMPARE(metin(page, "sinavTakipEnYuksekDeger"), QStringLiteral("84.3"));
        QCOMPARE(metin(page, "sinavTakipOrtalamaDeger"), QStringLiteral("67.2"));
        // Five cards whatever the record's count.
        QCOMPARE(page->findChildren<QWidget *>(QStringLiteral("sinavTakipKart")).size(), 5);
        const QList<QLabel *> siralar
            = page->findChildren<QLabel *>(QStringLiteral("sinavTakipKartSira"));
        QCOMPARE(siralar.at(2)->text(), QStringLiteral("Sıralama: 22.1K"));
        QCOMPARE(
            page->findChildren<QLabel *>(QStringLiteral("sinavTakipKartToplam")).first()->text(),
            QStringLiteral("Toplam: 84.25 net"));
        QVERIFY(page->findChild<QLabel *>(QStringLiteral("sinavTakipOrnekNotu"))->isVisible());
        page->sekmeSec(1);
        QCOMPARE(metin(page, "sinavTakipOrtalama_turkce"), QStringLiteral("23.9/40.0"));
        QCOMPARE(metin(page, "sinavTakipOrtalama_sosyal"), QStringLiteral("12.9/20.0"));
        page->sekmeSec(2);
        QCOMPARE(page->seciliSekme(), 2);
        QCOMPARE(metin(page, "sinavTakipHedefUni"), uni);
        QCOMPARE(metin(page, "sinavTakipHedefBolum"), bolum);
        QCOMPARE(page->findChild<QLabel *>(QStringLiteral("sinavTakipHedefBolum"))->isVisible(),
                 !bolum.isEmpty());
        QStringList oranlar;
        for (QLabel *l : page->findChildren<QLabel *>(QStringLiteral("sinavTakipHedefOran")))
            oranlar << l->text();
        QCOMPARE(oranlar, (QStringList{"32 / 40", "30 / 40", "16 / 20", "17 / 20", "95 / 120"}));
        if (girisli && !qEnvironmentVariable("NUVELA_SCREENSHOTS").isEmpty()) {
            for (int tab : {0, 1, 2}) {
                page->sekmeSec(tab);
                for (int w : {500, 900, 1400})
                    TestSupport::saveScreenshot(
                        page, QStringLiteral("sinav_takip_%1").arg(tab), w, 1000);
            }
        }
    }

    // The goals card follows the signed-in record.
    void goalsFollowTheRecord()
    {
        auto *page = new OgrenciSinavTakipView(false);
        page->show();
        page->sekmeSec(2);
        QCOMPARE(metin(page, "sinavTakipHedefUni"), QStringLiteral("Henüz belirlenmedi"));
        f.controller()->signInWithRecord(
            Json{{"id", 7}, {"ad_soyad", "Zeynep Arslan"}, {"hedef_universite", "ODTÜ"}});
        QCOMPARE(metin(page, "sinavTakipHedefUni"), QStringLiteral("ODTÜ"));
    }
};

NUVELA_REGISTER_TEST(SinavTakipTest);
#include "sinav_takip_test.moc"
