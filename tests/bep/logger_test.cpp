/*
 * Tests the bep logger and the LogController that shows its records, down to exact output lines,
 * list sizes and the time window for repeats. The logger is one shared object, so init() and
 * cleanup() both reset it, and time stands still until a test calls ilerle(). A new record is in
 * the logger's own list at once but reaches a controller through the event queue, so a test has to
 * run processEvents() before it can see it there.
 */
#include "support/test_main.h"

#include "core/clock.h"
#include "modules/bep/core/logger/app_logger.h"
#include "modules/bep/core/logger/log_controller.h"

#include <QSignalSpy>
#include <QTest>

using namespace bep;

class BepLoggerTest : public QObject
{
    Q_OBJECT
    QDateTime now;
    QStringList platform;
    QList<int> platformLevels;

    void ilerle(qint64 ms) { now = now.addMSecs(ms); }

private Q_SLOTS:
    void init()
    {
        // Single-digit parts make the zero padding visible: 9, 5, 3 and 7 come out as 09:05:03.007
        // in lineFormat().
        now = QDateTime(QDate(2025, 3, 14), QTime(9, 5, 3, 7));
        Clock::setSource([this] { return now; });
        platform.clear();
        platformLevels.clear();
        logger().resetForTests();
        logger().setPlatformLog([this](const QString &ad, int seviye, const QString &satir, const QString &, const QString &) {
            QCOMPARE(ad, QStringLiteral("BEP"));
            platform << satir;
            platformLevels << seviye;
        });
    }
    void cleanup()
    {
        logger().resetForTests();
        // The source captured this, so it must not stay behind once the test object is gone.
        Clock::setSource({});
    }

    void lineFormat()
    {
        logger().info(QStringLiteral("BepThemeController"), QStringLiteral("Tema yüklendi: Mavi"), LogKategori::sistem);
        QCOMPARE(logger().kayitlar().last().formatli(),
                 QString::fromUtf8("[09:05:03.007] ℹ️ BİLGİ  [SİSTEM] (BepThemeController) Tema yüklendi: Mavi"));
        logger().hata(QStringLiteral("YerelApi"), QStringLiteral("Yerel API hatası: x"), QStringLiteral("ApiHatasi(boş)"),
                      LogKategori::api);
        QCOMPARE(logger().kayitlar().last().formatli(),
                 QString::fromUtf8("[09:05:03.007] ❌ HATA   [API] (YerelApi) Yerel API hatası: x | hata=ApiHatasi(boş)"));
        QCOMPARE(platformLevels, QList<int>({200, 800}));
    }

    void dataMapIsShortened_data()
    {
        QTest::addColumn<int>("uzunluk");
        QTest::addColumn<QString>("beklenenSon");
        QTest::newRow("200 stays") << 200 << QString();
        QTest::newRow("201 is cut") << 201 << QString::fromUtf8("…");
    }
    void dataMapIsShortened()
    {
        QFETCH(int, uzunluk);
        QFETCH(QString, beklenenSon);
        // "{k: " + value + "}" = length of value + 5
        const QVariantMap veri{{QStringLiteral("k"), QString(uzunluk - 5, u'a')}};
        // For 201 the value has 196 letters; the text is one character over the limit and comes
        // back as 200 characters plus the ellipsis. That is 201 again, so the size alone can't
        // show the cut and the last character is checked too.
        const QString kisa = LogKayit::kisaVeri(veri);
        QCOMPARE(kisa.size(), beklenenSon.isEmpty() ? uzunluk : 201);
        QCOMPARE(kisa.endsWith(u'…'), !beklenenSon.isEmpty());
        logger().basarili(QStringLiteral("S"), QStringLiteral("m"), LogKategori::sistem, {});
        QVERIFY(!logger().kayitlar().last().formatli().contains(u"veri="));
    }

    void repeatsFoldWithinTheWindow()
    {
        // The calls fall at 0, 100 and so on up to 900 ms and each carries a different i, yet they
        // fold into one record: the data map does not count when records are compared.
        for (int i = 0; i < 10; ++i) {
            logger().basarili(QStringLiteral("S"), QStringLiteral("aynı"), LogKategori::bep, {{QStringLiteral("i"), i}});
            ilerle(100);
        }
        QCOMPARE(logger().kayitlar().size(), 1);
        QCOMPARE(platform.size(), 1);
        ilerle(2600); // 3.6 s after the first
        logger().basarili(QStringLiteral("S"), QStringLiteral("aynı"), LogKategori::bep);
        QCOMPARE(logger().kayitlar().size(), 2);

        // Every second for ten seconds: stored at 0 s, 4 s and 8 s.
        logger().resetForTests();
        logger().setPlatformLog([](auto &&...) {});
        QList<int> saniyeler;
        // If each repeat restarted the window, calls one second apart would fold for good. The
        // window runs from the last stored record instead: 1, 2 and 3 s fold into the one at 0 s,
        // 4 s is stored and starts the next window, and 8 s follows the same way.
        for (int s = 0; s <= 10; ++s) {
            const int once = int(logger().kayitlar().size());
            logger().uyari(QStringLiteral("S"), QStringLiteral("her saniye"), LogKategori::bep);
            if (logger().kayitlar().size() > once)
                saniyeler << s;
            ilerle(1000);
        }
        QCOMPARE(saniyeler, QList<int>({0, 4, 8}));
    }

    void ringKeepsTheNewest500AndStreamDelivers()
    {
        QCoreApplication::processEvents(); // deliveries still queued by earlier tests
        LogController controller;
        controller.init();
        // The clock does not move here, so equal texts would fold; the number keeps the records
        // apart.
        for (int i = 0; i < 501; ++i)
            logger().info(QStringLiteral("S"), QString::number(i), LogKategori::sistem);
        QCOMPARE(logger().kayitlar().size(), 500);
        // The logger's list runs from oldest to newest, and record "0" was dropped to make room
        // for the 501st.
        QCOMPARE(logger().kayitlar().first().mesaj, QStringLiteral("1"));
        QCOMPARE(controller.kayitlar().size(), 0); // delivered on a later turn
        QCoreApplication::processEvents();
        // The controller has its own, larger limit and the opposite order: it still holds all 501,
        // newest first.
        QCOMPARE(controller.kayitlar().size(), 501);
        QCOMPARE(controller.kayitlar().first().mesaj, QStringLiteral("500"));
        for (int i = 501; i < 1001; ++i)
            logger().info(QStringLiteral("S"), QString::number(i), LogKategori::sistem);
        QCoreApplication::processEvents();
        // 501 and 500 make 1001 deliveries; the list stops at 1000 and drops "0", so "1" is now
        // the last.
        QCOMPARE(controller.kayitlar().size(), 1000);
        QCOMPARE(controller.kayitlar().last().mesaj, QStringLiteral("1"));
        controller.close();
    }

    void recordWrittenBeforeListeningShowsOnce()
    {
        QCoreApplication::processEvents();
        logger().info(QStringLiteral("S"), QStringLiteral("önce"), LogKategori::sistem);
        LogController controller;
        controller.init(); // its snapshot holds the record whose announcement is still queued
        QCOMPARE(controller.kayitlar().size(), 1);
        QCoreApplication::processEvents();
        // The queued announcement has arrived by now and must be recognised as a record the
        // snapshot already holds, or the list would show it twice.
        QCOMPARE(controller.kayitlar().size(), 1);
        logger().info(QStringLiteral("S"), QStringLiteral("sonra"), LogKategori::sistem);
        QCoreApplication::processEvents();
        QCOMPARE(controller.kayitlar().size(), 2);
        QCOMPARE(controller.kayitlar().first().mesaj, QStringLiteral("sonra"));
        controller.close();
    }

    void minimumLevelLeavesNoTrace()
    {
        // The logger is shared and later tests expect info records, so they rely on
        // resetForTests() to undo this level.
        logger().setMinimumSeviye(LogLevel::warning);
        QSignalSpy akis(&logger(), &AppLogger::yeniKayit);
        logger().debug(QStringLiteral("S"), QStringLiteral("d"), LogKategori::sistem);
        logger().info(QStringLiteral("S"), QStringLiteral("i"), LogKategori::sistem);
        logger().basarili(QStringLiteral("S"), QStringLiteral("b"), LogKategori::sistem);
        QCoreApplication::processEvents();
        QCOMPARE(logger().kayitlar().size(), 0);
        QCOMPARE(akis.size(), 0);
        QCOMPARE(platform.size(), 0);
        QCOMPARE(logger().tekrarTablosuBoyutu(), 0);
    }

    // Critical and error records go to the developer channel only: nothing
    // reaches Qt's message handler as a critical message (the application's
    // own log takes those as uncaught Qt errors).
    void recordsStayOutOfTheApplicationLog()
    {
        // Qt takes a plain function pointer as handler, so the lambda cannot capture and the lists
        // have to be static. They outlive the call, hence the clear() before use.
        static QList<QtMsgType> turler;
        static QStringList kategoriler;
        turler.clear();
        kategoriler.clear();
        logger().setPlatformLog({});
        const QtMessageHandler onceki = qInstallMessageHandler(
            [](QtMsgType tur, const QMessageLogContext &c, const QString &) {
                turler << tur;
                kategoriler << QString::fromLatin1(c.category ? c.category : "");
            });
        logger().kritik(QStringLiteral("AppDatabase"),
                        QStringLiteral("Veritabanı başlatılamadı"),
                        QStringLiteral("x"),
                        LogKategori::veritabani);
        logger().hata(QStringLiteral("YerelApi"),
                      QStringLiteral("Yerel API hatası"),
                      QStringLiteral("y"),
                      LogKategori::api);
        // Restored before the checks, because a failing QVERIFY returns at once and would leave
        // the handler installed for the tests that follow.
        qInstallMessageHandler(onceki);
        QVERIFY(!turler.contains(QtCriticalMsg));
        QVERIFY(!turler.contains(QtFatalMsg));
        for (const QString &k : std::as_const(kategoriler))
            QCOMPARE(k, QStringLiteral("nuvela.dev"));
        QCOMPARE(logger().kayitlar().size(), 2);
    }

    // The search matches Turkish letters in either case ("istanbul" finds "İstanbul").
    void searchFollowsTurkishCase()
    {
        logger().info(QStringLiteral("OgrenciController"),
                      QStringLiteral("İstanbul okulu eklendi"),
                      LogKategori::ogrenci);
        logger().info(QStringLiteral("OgrenciController"),
                      QStringLiteral("ISPARTA okulu eklendi"),
                      LogKategori::ogrenci);
        QCoreApplication::processEvents();
        LogController controller;
        controller.init();
        controller.arama = QStringLiteral("istanbul");
        QCOMPARE(controller.filtreli().size(), 1);
        controller.arama = QStringLiteral("İSTANBUL");
        QCOMPARE(controller.filtreli().size(), 1);
        controller.arama = QStringLiteral("isparta");
        QCOMPARE(controller.filtreli().size(), 1);
        controller.close();
    }

    void controllerFilters()
    {
        logger().hata(QStringLiteral("BepController"), QStringLiteral("BEP kaydedilemedi"), QStringLiteral("x"), LogKategori::controller);
        logger().hata(QStringLiteral("YerelApi"), QStringLiteral("Yerel API hatası: bepKaydet"), QStringLiteral("x"), LogKategori::api);
        logger().info(QStringLiteral("BepController"), QStringLiteral("BEP listesi yükleniyor"), LogKategori::controller);
        LogController controller;
        controller.init();
        // Level and text apply together. The second record is an error but lacks the text, and the
        // third has it in its source but is info, which leaves the first. The source name is
        // searched too, without regard to case.
        controller.seviyeFiltresi = LogLevel::error;
        controller.arama = QStringLiteral("bepcontroller");
        QCOMPARE(controller.filtreli().size(), 1);
        controller.arama = QString();
        controller.kategoriFiltresi = LogKategori::api;
        QCOMPARE(controller.filtreli().size(), 1);
        // Clears the shared logger as well as the controller's own list.
        controller.temizle();
        QCOMPARE(controller.kayitlar().size(), 0);
        QCOMPARE(logger().kayitlar().size(), 0);
        controller.close();
    }
};

NUVELA_REGISTER_TEST(BepLoggerTest);
#include "logger_test.moc"
