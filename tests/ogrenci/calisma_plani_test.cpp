/*
 * Drives the study plan page as a student would, clicking days and ticks and reading labels,
 * button properties and state back. The clock follows m_now, which a test must set before it
 * builds a page, because the page selects its opening day from it. Pages are created without a
 * parent and left to cleanup, which also covers a test that stops early at a failed check. Days
 * are numbered from 1 for Monday to 7 for Sunday.
 */
#include "ogrenci_fixture.h"
#include "support/screenshots.h"
#include "support/test_main.h"

#include "core/clock.h"
#include "modules/ogrenci/controllers/calisma_plani_state.h"
#include "modules/ogrenci/views/pages/ogrenci_calisma_plani_view.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>

// The study plan: the sample week, the strip of days and the ticks.
class CalismaPlaniTest : public QObject
{
    Q_OBJECT
    OgrenciFixture f;
    // Invalid until a test assigns it; sampleWeek does without it because it calls just the static
    // functions.
    QDateTime m_now;

    static QString metin(QWidget *page, const char *name)
    {
        return page->findChild<QLabel *>(QString::fromLatin1(name))->text();
    }
    // Takes the day number, 1 to 7, not a zero-based position.
    static QPushButton *gun(QWidget *page, int i)
    {
        return page->findChild<QPushButton *>(QStringLiteral("calismaPlaniGun%1").arg(i));
    }
    static void bekle() { QCoreApplication::processEvents(); }

private Q_SLOTS:
    void init()
    {
        f.setUpStudent();
        Clock::setSource([this] { return m_now; });
    }
    void cleanup()
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            w->deleteLater();
        // Destroys the queued pages now, while the clock source and the fixture they may use are
        // still in place.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The source captured this test object, so it is dropped before the object can go away.
        Clock::setSource({});
        f.tearDownStudent();
    }

    void sampleWeek()
    {
        QCOMPARE(CalismaPlaniState::toplamGorev(), 28);
        QList<int> gunler;
        for (int g = 1; g <= 7; ++g)
            gunler << int(CalismaPlaniState::gorevler(g).size());
        QCOMPARE(gunler, (QList<int>{5, 4, 5, 4, 4, 3, 3}));
        // A task key is the day times 100 plus the zero-based position: day 3, third task gives
        // 302. The ticks test relies on the same scheme.
        QCOMPARE(CalismaPlaniState::anahtar(3, 2), 302);
    }

    // One row ends its week on the selected day, the other crosses from June into July within the
    // strip. Neither may be a Monday, since the test later clicks day 1 to move away from today.
    void opensOnToday_data()
    {
        QTest::addColumn<QDate>("bugun");
        QTest::addColumn<int>("secili");
        QTest::addColumn<QString>("bugunDers");
        QTest::addColumn<QString>("baslik");
        QTest::addColumn<QStringList>("numaralar");
        QTest::addColumn<int>("bugunKutusu"); // 0: the selected box has no border
        QTest::newRow("sunday") << QDate(2026, 3, 29) << 7 << "3 ders"
                                << "Pazar · 3 ders"
                                << QStringList{"23", "24", "25", "26", "27", "28", "29"} << 0;
        QTest::newRow("month end")
            << QDate(2026, 7, 1) << 3 << "5 ders"
            << "Çarşamba · 5 ders" << QStringList{"29", "30", "1", "2", "3", "4", "5"} << 0;
    }
    void opensOnToday()
    {
        QFETCH(QDate, bugun);
        QFETCH(int, secili);
        QFETCH(QString, bugunDers);
        QFETCH(QString, baslik);
        QFETCH(QStringList, numaralar);
        QFETCH(int, bugunKutusu);
        m_now = QDateTime(bugun, QTime(9, 0));
        auto *page = new OgrenciCalismaPlaniView(true);
        page->resize(900, 900);
        page->show();
        QCOMPARE(page->state().seciliGun(), secili);
        QCOMPARE(metin(page, "calismaPlaniBuHafta"), QStringLiteral("28 ders"));
        QCOMPARE(metin(page, "calismaPlaniBugun"), bugunDers);
        QCOMPARE(metin(page, "calismaPlaniGunBasligi"), baslik);
        QStringList gorulen;
        for (int i = 1; i <= 7; ++i) {
            // The day number follows the line break in the button text, so the first line is
            // skipped.
            gorulen << gun(page, i)->text().section(u'\n', 1);
            QCOMPARE(gun(page, i)->property("secili").toBool(), i == secili);
            // With bugunKutusu at 0 no day matches, so this expects the mark to be off for all
            // seven while today is the selected day.
            QCOMPARE(gun(page, i)->property("bugun").toBool(), i == bugunKutusu);
        }
        QCOMPARE(gorulen, numaralar);
        // Another day: today's box gets its border, the figures stay.
        gun(page, 1)->click();
        bekle();
        QCOMPARE(metin(page, "calismaPlaniGunBasligi"), QStringLiteral("Pazartesi · 5 ders"));
        // Today's box is marked once another day is selected, while the count for today still
        // refers to the real date and not to the selection.
        QVERIFY(gun(page, secili)->property("bugun").toBool());
        QCOMPARE(metin(page, "calismaPlaniBugun"), bugunDers);
        // Runs when the variable is set and not empty. The row's tag goes into the file name so
        // the two rows do not overwrite each other.
        if (!qEnvironmentVariable("NUVELA_SCREENSHOTS").isEmpty())
            for (int w : {500, 900, 1400})
                TestSupport::saveScreenshot(
                    page, QStringLiteral("calisma_plani_") + QTest::currentDataTag(), w, 1000);
    }

    void ticksCountAndStay()
    {
        m_now = QDateTime(QDate(2026, 3, 23), QTime(9, 0)); // a Monday
        auto *page = new OgrenciCalismaPlaniView(false);
        page->resize(500, 900);
        page->show();
        // Looks the ticks up again on each call, because the list follows the selected day and
        // pointers from an earlier day may no longer apply.
        const auto tik = [&](int sira) {
            page->findChildren<QPushButton *>(QStringLiteral("calismaPlaniTik")).at(sira)->click();
            bekle();
        };
        tik(0);
        gun(page, 2)->click();
        bekle();
        tik(1);
        // First task of day 1 and second task of day 2: 1 x 100 + 0 and 2 x 100 + 1.
        QCOMPARE(page->state().tamamlananlar(), (QSet<int>{100, 201}));
        QCOMPARE(metin(page, "calismaPlaniTamamlanan"), QStringLiteral("2"));
        gun(page, 1)->click();
        bekle();
        const QLabel *ilk
            = page->findChildren<QLabel *>(QStringLiteral("calismaPlaniDers")).first();
        // Coming back to Monday must show the earlier tick again, both as a struck-out title and
        // as a checked button.
        QVERIFY(ilk->font().strikeOut());
        QVERIFY(page->findChildren<QPushButton *>(QStringLiteral("calismaPlaniTik"))
                    .first()
                    ->isChecked());
        // A second click on the same tick takes its key out and leaves the other day's tick alone.
        tik(0);
        QCOMPARE(page->state().tamamlananlar(), (QSet<int>{201}));
        QCOMPARE(metin(page, "calismaPlaniTamamlanan"), QStringLiteral("1"));
        // A new page starts without ticks.
        auto *yeni = new OgrenciCalismaPlaniView(false);
        // Ticks belong to the state of one page, so 201, still ticked on the first page, must not
        // appear here.
        QVERIFY(yeni->state().tamamlananlar().isEmpty());
        delete yeni;
    }
};

NUVELA_REGISTER_TEST(CalismaPlaniTest);
#include "calisma_plani_test.moc"
