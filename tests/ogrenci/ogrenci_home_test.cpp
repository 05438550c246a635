/*
 * Runs the student home on a fake service and a fixed clock. A page test signs in first and then
 * opens the home at a width, which decides between the wide and the narrow layout. From there the
 * sign-in controller is the link: tests change its tab index or click a button, and read the
 * outcome from the shell and from the navigator's stack. The dashboard's counting rules and its
 * programme card are checked directly, without a home around them.
 */
#include "ogrenci_fixture.h"
#include "support/home_test_support.h"
#include "support/screenshots.h"
#include "support/test_main.h"

#include "core/navigation/ui_animations.h"
#include "modules/ortak/models/ogrenci_dashboard_kurallari.h"
#include "modules/ogrenci/views/dashboard/ogrenci_dashboard_view.h"
#include "modules/ogrenci/views/ogrenci_home_view.h"
#include "routes/app_pages.h"
#include "services/ders_programi_service.h"
#include "widgets/overlay/dialog_driver.h"
#include "widgets/shell/role_drawer.h"
#include "widgets/shell/role_home_shell.h"
#include "widgets/shell/role_top_bar.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QTest>
#include <QVBoxLayout>

namespace K = OgrenciDashboardKurallari;

// The student home's pages, back handling and dashboard figures.
class OgrenciHomeTest : public QObject
{
    Q_OBJECT
    OgrenciFixture f;
    // The clock source set in init reads this member on each call, so assigning it moves the time
    // for code that asks Clock.
    QDateTime m_now;

    // Puts a finished record into the controller instead of going through the login form, and
    // returns the controller that bul() hands out. Tests vary only kurumId: a positive number
    // makes the student a member of an institution, 0 does not.
    std::shared_ptr<OgrenciAuthController> signIn(qint64 kurumId = 1)
    {
        auto auth = OgrenciAuthController::bul();
        auth->signInWithRecord(Json{{"id", 1},
                                    {"ad_soyad", "Zeynep Arslan"},
                                    {"okul_adi", "Bilgi Koleji"},
                                    {"sinif", "12"},
                                    {"kurum_id", kurumId},
                                    {"not_ortalamasi", 84.6},
                                    {"hedef_universite", "Boğaziçi Üniversitesi"}});
        return auth;
    }

    // Call signIn() first: with nobody signed in the view leaves for the login route, as
    // aRouteArgumentSignsNobodyIn shows. Callers check the pointer before use, so a home that did
    // not open fails the test instead of being dereferenced.
    OgrenciHomeView *openHome(int width)
    {
        return HomeTestSupport::open<OgrenciHomeView>(
            *f.nav, QStringLiteral("/ogrenci/home"), width);
    }

private Q_SLOTS:
    void init()
    {
        f.setUpStudent(AppPages::pages());
        UiAnimations::setEnabled(false);
        // The weekday matters: todaysProgrammeAndFigures stores blocks with gun 1 and expects them
        // under Pazartesi, so another date here needs other blocks there.
        m_now = QDateTime(QDate(2026, 1, 5), QTime(10, 0)); // a Monday
        Clock::setSource([this] { return m_now; });
    }
    void cleanup()
    {
        // Windows are closed while the fixture is still up, because their pages work with its
        // navigator and fake service.
        HomeTestSupport::closeWindows();
        f.tearDownStudent();
    }

    // An empty title means that the row checks the page alone. At 500 the object names end in
    // Framed: index 9 gives danismanHaritaView at 1400 and danismanHaritaViewFramed at 500.
    void pagesAndTitlesOnBothLayouts_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("page");
        // Indexes 0 and 25 expect the same dashboard under different titles, so the title hangs on
        // the index and not on the page.
        const struct
        {
            int index;
            const char *title;
            const char *page;
        } rows[] = {{0, "Ana Sayfa", "ogrenciDashboardView"},
                    {1, "Danışmanlar", "danismanlarView"},
                    {4, "Profil", "ogrenciProfilView"},
                    {5, "Çalışma Planı", "ogrenciCalismaPlaniView"},
                    {7, "Mesajlar", "mesajlarView"},
                    {8, "Ayarlar", "ogrenciAyarlarView"},
                    {9, "Harita", "danismanHaritaView"},
                    {18, "Soru Bankası", "soruBankasi"},
                    {25, "Panel", "ogrenciDashboardView"}};
        for (const auto &r : rows)
            QTest::addRow("wide %d", r.index)
                << 1400 << r.index << QString::fromUtf8(r.title) << QString::fromLatin1(r.page);
        QTest::newRow("narrow 3") << 500 << 3 << QStringLiteral("Keşfet")
                                  << QStringLiteral("ogrenciKesfetViewFramed");
        QTest::newRow("narrow 9 keeps its page")
            << 500 << 9 << QString() << QStringLiteral("danismanHaritaViewFramed");
        QTest::newRow("narrow 18 keeps the question bank")
            << 500 << 18 << QString() << QStringLiteral("soruBankasiFramed");
    }
    void pagesAndTitlesOnBothLayouts()
    {
        QFETCH(int, width);
        QFETCH(int, index);
        QFETCH(QString, title);
        QFETCH(QString, page);
        auto auth = signIn();
        auto *home = openHome(width);
        QVERIFY(home);
        // The index goes to the controller, not through a button, and the shell has to follow
        // within this call: the page is read right after it with no wait.
        auth->changeTabDesktop(index);
        if (!title.isEmpty())
            QCOMPARE(home->shell()->pages().titleFor(index), title);
        QWidget *current = home->shell()->currentPage();
        QVERIFY(current);
        QCOMPARE(current->objectName(), page);
        TestSupport::saveScreenshot(home, QStringLiteral("ogrenci_home_%1").arg(index), width);
    }

    void backGoesHomeThenAsks_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("wide") << 1400;
        QTest::newRow("narrow") << 500;
    }
    // Starts away from the first tab so that the first back has a tab to leave. The shared helper
    // walks the steps, and the last check makes sure that being asked does not by itself sign the
    // student out.
    void backGoesHomeThenAsks()
    {
        QFETCH(int, width);
        auto auth = signIn();
        auto *home = openHome(width);
        QVERIFY(home);
        auth->changeTabDesktop(3);
        HomeTestSupport::backGoesHomeThenAsks(home->shell(), *auth);
        QVERIFY(auth->currentUser().has_value());
    }

    void aRouteArgumentSignsNobodyIn()
    {
        // Another student's record as the argument, nobody signed in: the login.
        f.nav->replaceAll(
            QStringLiteral("/ogrenci/home"),
            QVariant::fromValue(json::toVariant(Json{{"id", 99}, {"ad_soyad", "B"}})));
        new OgrenciHomeView; // the route's page
        // The user is checked at once but the stack is polled, since the move to the login may
        // come after the constructor has returned.
        QVERIFY(!OgrenciAuthController::bul()->currentUser());
        QVERIFY(f.waitUntil(
            [&] { return f.nav->stackNames() == QStringList{QStringLiteral("/ogrenci/login")}; }));
        // Signed in, the argument changes nothing.
        signIn();
        // The signed-in record has id 1 and the argument id 99, so the id read afterwards tells
        // which of the two was kept.
        f.nav->replaceAll(
            QStringLiteral("/ogrenci/home"),
            QVariant::fromValue(json::toVariant(Json{{"id", 99}, {"ad_soyad", "B"}})));
        QCOMPARE(OgrenciAuthController::bul()->currentUser()->id, 1);
    }

    void drawerShowsTheInstitutionOnlyToMembers_data()
    {
        QTest::addColumn<qint64>("kurumId");
        QTest::addColumn<bool>("shown");
        QTest::newRow("member") << qint64(7) << true;
        QTest::newRow("none") << qint64(0) << false;
    }
    // The two rows differ only in the record's kurum_id: 7 brings the KURUMUM section, 0 leaves it
    // out. The view is built directly here, so its size is set by hand to get the narrow layout.
    void drawerShowsTheInstitutionOnlyToMembers()
    {
        QFETCH(qint64, kurumId);
        QFETCH(bool, shown);
        signIn(kurumId);
        f.nav->replaceAll(QStringLiteral("/ogrenci/home"));
        auto *home = new OgrenciHomeView;
        home->resize(500, 900);
        home->show();
        // The drawer is opened only once the narrow layout stands, as the shell may take it up
        // after show() has returned.
        QVERIFY(
            f.waitUntil([&] { return home->shell()->layout() == RoleHomeShell::Layout::narrow; }));
        home->shell()->openDrawer(DrawerHost::Side::start);
        // findChild looks at descendants only, so a panel that is itself the RoleDrawer is not
        // found by it and needs the cast that follows.
        auto *drawer = home->shell()->openDrawerPanel()->findChild<RoleDrawer *>();
        if (!drawer)
            drawer = qobject_cast<RoleDrawer *>(home->shell()->openDrawerPanel());
        QVERIFY(drawer);
        QCOMPARE(drawer->sectionTitles().contains(QStringLiteral("KURUMUM")), shown);
        TestSupport::saveScreenshot(home, QStringLiteral("ogrenci_drawer_%1").arg(kurumId), 500);
    }

    // Whole 24-hour days are counted, not calendar dates. From 19 June 10:00 to the start of 20
    // June is 14 hours, so 0 days; from 18 June 23:00 it is 25 hours, so 1 day. The line splits
    // the days into weeks and a rest: 45 = 6 × 7 + 3.
    void countdownToTheExam_data()
    {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<qint64>("days");
        QTest::addColumn<QString>("line");
        QTest::newRow("last partial day")
            << QDateTime(QDate(2026, 6, 19), QTime(10, 0)) << qint64(0) << QString();
        QTest::newRow("one day") << QDateTime(QDate(2026, 6, 18), QTime(23, 0)) << qint64(1)
                                 << QStringLiteral("20 Haziran 2026 · 0 hafta 1 gün");
        QTest::newRow("45 days") << QDateTime(QDate(2026, 5, 6), QTime(0, 0)) << qint64(45)
                                 << QStringLiteral("20 Haziran 2026 · 6 hafta 3 gün");
    }
    void countdownToTheExam()
    {
        QFETCH(QDateTime, now);
        QFETCH(qint64, days);
        QFETCH(QString, line);
        QCOMPARE(K::kalanGun(now), days);
        // With 0 days left no line is compared, and the empty text in that row is only a filler.
        if (days > 0)
            QCOMPARE(K::geriSayimSatiri(days), line);
    }

    void todaysProgrammeAndFigures()
    {
        DersProgrami p;
        p.ogrenciId = 1;
        const auto blok = [](const char *id, int gun, const char *saat, const char *ders) {
            DersBlok b;
            b.id = QString::fromLatin1(id);
            b.gun = gun;
            b.saat = QString::fromLatin1(saat);
            b.ders = QString::fromUtf8(ders);
            b.konu = QStringLiteral("Konu");
            return b;
        };
        // Three blocks carry gun 1 and one carries gun 2, so on the Monday in m_now the card
        // counts 3 and leaves block d out.
        p.bloklar = {blok("b", 1, "10:00", "Fizik"),
                     blok("a", 1, "08:00", "Matematik"),
                     blok("c", 1, "12:00", "Kimya"),
                     blok("d", 2, "09:00", "Biyoloji")};
        p.guncelleme = m_now;
        // The save is run to its end before the card is built, because the card is asked for its
        // programme right after construction.
        f.run(DersProgramiService::kaydet(p));
        DersTakip t;
        t.ogrenciId = 1;
        // The entry names its student, block and date. With block a done on the clock's date, the
        // count line reads 1 tamamlandı out of the 3 blocks.
        t.blokId = QStringLiteral("a");
        t.tarih = m_now.date();
        t.tamamlandi = true;
        t.cozulen = 20;
        // 14 right, 4 wrong and 2 blank add up to the 20 solved. The share is 14 / 20 = 70%, and
        // the net is 14 - 4 / 4 = 13.0, a quarter point off for each wrong answer.
        t.dogru = 14;
        t.yanlis = 4;
        t.bos = 2;
        DersProgramiService::takipKaydet(t);

        BugunDersProgrami card(1);
        QVERIFY(card.hasProgram());
        QCOMPARE(card.title(), QStringLiteral("Bugünün Programı (Pazartesi)"));
        QCOMPARE(card.countLine(), QStringLiteral("3 blok · 1 tamamlandı"));
        const K::GunlukIstatistik s = K::istatistik(DersTakipOzet::hesapla({t}));
        QCOMPARE(s.yuzde, QStringLiteral("70% doğru"));
        QCOMPARE(s.net, QStringLiteral("13.0"));
        // The shares are those of a three-block day: one done gives orange, two give blue, and all
        // three give green.
        QCOMPARE(K::ilerlemeRengi(1.0 / 3), QColor::fromRgba(0xFFF58220));
        QCOMPARE(K::ilerlemeRengi(2.0 / 3), QColor::fromRgba(0xFF005DA9));
        QCOMPARE(K::ilerlemeRengi(1.0), QColor::fromRgba(0xFF4CAF50));

        signIn();
        // Built after signIn() and the saves above, so the pictures are taken with a signed-in
        // student who has a programme for the day.
        OgrenciDashboardView page(nullptr);
        for (int width : {500, 900, 1400})
            TestSupport::saveScreenshot(&page, QStringLiteral("ogrenci_dashboard"), width);
    }

    // A dashboard shortcut opens its page once: inside the home on wide
    // windows, over the window where the narrow layout stands.
    void shortcutOpensItsPageOnce_data()
    {
        // 900 still counts as wide here, so its stack keeps one entry; only 500 gets a second.
        // Comparing the whole stack also catches a page that was pushed twice.
        QTest::addColumn<int>("width");
        QTest::addColumn<QStringList>("stack");
        QTest::newRow("1400") << 1400 << QStringList{"/ogrenci/home"};
        QTest::newRow("900") << 900 << QStringList{"/ogrenci/home"};
        QTest::newRow("500") << 500 << QStringList{"/ogrenci/home", "/ogrenci/calisma-plani"};
    }
    void shortcutOpensItsPageOnce()
    {
        QFETCH(int, width);
        QFETCH(QStringList, stack);
        auto auth = signIn();
        auto *home = openHome(width);
        QVERIFY(home);
        // The number in the button's name is the tab index it selects: 5 is Çalışma Planı in the
        // rows of pagesAndTitlesOnBothLayouts_data.
        auto *plan = home->findChild<QAbstractButton *>(QStringLiteral("quick_5"));
        QVERIFY(plan);
        // Two lines of caption get their room.
        QVERIFY(plan->height() >= plan->sizeHint().height());
        plan->click();
        QCOMPARE(auth->currentIndex(), 5);
        // The index must change within the click, but the route may follow later, hence a plain
        // compare above and a retried one here.
        QTRY_COMPARE(f.nav->stackNames(), stack);
    }

    // The directory, the listings and the map ask for 20 rows each; none of
    // their lists asks for more.
    void counsellorListsAskForTwentyRows()
    {
        signIn();
        auto *home = openHome(1400);
        QVERIFY(home);
        auto auth = OgrenciAuthController::bul();
        // Each tab gets a turn of the event loop before the next one, so that its page has a
        // chance to be built and to send its requests.
        for (int index : {1, 2, 9}) {
            auth->changeTab(index);
            QCoreApplication::processEvents();
        }
        QStringList limits;
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                // The lambda runs again on every retry and reads the full request log, so the list
                // has to start empty or earlier requests would be counted twice.
                limits.clear();
                for (const FakeService::Request &r : f.service->requests()) {
                    if (r.path.contains(QStringLiteral("danisman")) && r.method == "GET"
                        && !r.queryValue(QStringLiteral("limit")).isEmpty())
                        limits.append(r.path + QLatin1Char('=') + r.queryValue(QStringLiteral("limit")));
                }
                // At least two limits must have been seen, or the loop below would pass on an
                // empty list.
                return limits.size() >= 2;
            }(),
            3000);
        // The equals sign is part of the match: a limit of 120 ends in 20 but not in =20. The path
        // in front of it names the endpoint in the failure message.
        for (const QString &limit : std::as_const(limits))
            QVERIFY2(limit.endsWith(QStringLiteral("=20")), qPrintable(limit));
    }

    void noProgrammeTakesNoRoom()
    {
        // The id differs from student 1, for whom todaysProgrammeAndFigures saves a programme, so
        // the order of the tests does not matter.
        BugunDersProgrami card(42);
        QVERIFY(!card.hasProgram());
        QVERIFY(card.isHidden());
    }

    // A saved profile shows its whole name in the top bar the home built
    // before the save.
    void topBarShowsTheSavedName()
    {
        auto auth = signIn();
        auto *home = openHome(1400);
        QVERIFY(home);
        QCOMPARE(HomeTestSupport::topBarName(home->shell()), QStringLiteral("Zeynep Arslan"));
        const QString saved = QStringLiteral("Zeynep Yılmaz Karadenizli");
        // GET returns the record with the new name and other methods a bare success, so a read
        // after the save agrees with what was saved. The lambda holds its own copy of the name, as
        // the service calls it later.
        f.service->respond(f.kPath, [saved](const FakeService::Request &r) {
            if (r.method == "GET")
                return OrtakFixture::data(
                    Json{{"id", 1}, {"ad_soyad", saved.toStdString()}, {"kurum_id", 1}});
            return FakeService::json(Json{{"success", true}});
        });
        f.nav->push(QStringLiteral("/ogrenci/profil-duzenle"));
        auth->editNameField = saved;
        f.run(auth->updateProfile());
        // The controller's user must carry the new name as soon as updateProfile has run, while
        // the bar is given time to follow.
        QCOMPARE(auth->currentUser()->adSoyad, saved);
        QTRY_COMPARE(HomeTestSupport::topBarName(home->shell()), saved);
        TestSupport::saveScreenshot(home->shell()->topBar(), QStringLiteral("ogrenci_top_bar"));
    }
};

// The class has Q_OBJECT in a .cpp file, so the moc include has to stay below it: the generated
// code needs the full class definition.
NUVELA_REGISTER_TEST(OgrenciHomeTest);
#include "ogrenci_home_test.moc"
