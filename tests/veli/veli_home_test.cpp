/*
 * Opens the parent's home with the application's real route table and checks which page each tab
 * shows, how back behaves, what the dashboard asks of the service, and how the settings and the
 * child's pages keep up with the data. Tests sign in through the controller found by bul(), change
 * tabs or the record on it, and watch the home follow. The clock is fixed by init, so days and
 * month limits can be written out as constants. Work that goes through the event loop is awaited
 * and not read at once.
 */
#include "support/home_test_support.h"
#include "support/screenshots.h"
#include "support/test_main.h"
#include "veli_fixture.h"

#include "core/navigation/ui_animations.h"
#include "modules/ortak/views/ders_programi/ders_programi_parcalari.h"
#include "modules/veli/controllers/veli_bildirim_tercihleri.h"
#include "modules/veli/views/pages/veli_ayarlar_view.h"
#include "modules/veli/views/pages/veli_cocuk_sayfalari.h"
#include "modules/veli/views/veli_home_view.h"
#include "routes/app_pages.h"
#include "services/ders_programi_service.h"
#include "widgets/custom_bottom_nav.h"
#include "widgets/overlay/dialog_driver.h"
#include "widgets/shell/role_drawer.h"
#include "widgets/shell/role_home_shell.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QPushButton>
#include <QTest>

// The parent home's pages, back handling, dashboard requests and settings.
class VeliHomeTest : public QObject
{
    Q_OBJECT
    VeliFixture f;
    // Read by the clock source at each call, so changing it in a test would move the time for the
    // code under test as well.
    QDateTime m_now;

    // Must run before openHome: a home built with nobody signed in leaves for the login page.
    std::shared_ptr<VeliAuthController> signIn(const Json &cocukId = 7)
    {
        auto auth = VeliAuthController::bul();
        auth->signInWithRecord(VeliFixture::parent(5, cocukId));
        return auth;
    }

    // The width picks the layout: 500 gives the narrow one with a bottom bar, 1400 the wide one.
    VeliHomeView *openHome(int width)
    {
        return HomeTestSupport::open<VeliHomeView>(*f.nav, QStringLiteral("/veli/home"), width);
    }

private Q_SLOTS:
    void init()
    {
        f.setUpParent(AppPages::pages());
        UiAnimations::setEnabled(false);
        m_now = QDateTime(QDate(2028, 2, 10), QTime(10, 0)); // a Thursday in a leap February
        Clock::setSource([this] { return m_now; });
    }
    void cleanup()
    {
        // The windows go first, while the preferences and the fixture behind them still exist. The
        // programme and its records are kept in the preferences, so they are removed by key lest
        // the next test find them.
        HomeTestSupport::closeWindows();
        Preferences::instance().remove(DersProgramiService::kProgramKey);
        Preferences::instance().remove(DersProgramiService::kTakipKey);
        f.tearDownParent();
    }

    // The child's programme with a block today (Thursday) done and one on
    // Monday, stored on this device; and a record a week back.
    void storeChildProgramme()
    {
        // Days are numbered from Monday as 1, so 4 is the Thursday of the fixed clock. The order
        // matters to the tests, which read the cards of a day from left to right as t1, then t2.
        DersProgrami p;
        p.ogrenciId = 7;
        const struct
        {
            const char *id;
            int gun;
            const char *saat;
            const char *ders;
        } blocks[] = {{"t1", 4, "16:00 - 16:50", "Matematik"},
                      {"t2", 4, "17:00 - 17:50", "Fizik"},
                      {"m1", 1, "16:00 - 16:50", "Kimya"}};
        for (const auto &b : blocks) {
            DersBlok blok;
            blok.id = QString::fromLatin1(b.id);
            blok.gun = b.gun;
            blok.saat = QString::fromLatin1(b.saat);
            blok.ders = QString::fromUtf8(b.ders);
            blok.konu = QStringLiteral("Konu tekrarı");
            blok.hedefSoru = 20;
            p.bloklar.append(blok);
        }
        QVERIFY(f.run(DersProgramiService::kaydet(p)));
        // The wrong answers are what remains of those solved: 20 solved with 16 right gives 4
        // wrong. The block id ties a record to its block, and the date says on which day it was
        // done.
        const auto record = [](const char *blok, const QDate &day, int cozulen, int dogru) {
            DersTakip t;
            t.ogrenciId = 7;
            t.blokId = QString::fromLatin1(blok);
            t.tarih = day;
            t.ders = QStringLiteral("Matematik");
            t.cozulen = cozulen;
            t.dogru = dogru;
            t.yanlis = cozulen - dogru;
            t.hedefSoru = 20;
            t.tamamlandi = true;
            return t;
        };
        QVERIFY(DersProgramiService::takipKaydet(record("t1", m_now.date(), 20, 16)));
        // Dated 3 February, one day before the seven-day period that ends on the 10th. With it the
        // totals are 20 + 10 = 30 solved and 16 + 5 = 21 right; without it, 20 and 16.
        QVERIFY(DersProgramiService::takipKaydet(record("m1", m_now.date().addDays(-7), 10, 5)));
    }

    void childScheduleMarksOnlyTodaysDoneBlocks()
    {
        signIn();
        storeChildProgramme();
        auto *page = new VeliCocukDersProgramiView;
        page->resize(900, 900);
        page->show();
        // Nothing chose a day yet: the page opens on today's weekday as the fixed clock has it.
        QCOMPARE(page->seciliGun(), 4);
        // Writes one sign for each card, "x" for done, so "x-" means that t1 is done and t2 is
        // not. The cards are looked up again on each call because choosing another day changes
        // which ones exist.
        const auto done = [page] {
            QStringList marked;
            for (auto *card : page->findChildren<DersBlokKarti *>())
                marked.append(card->tamamlandi() ? QStringLiteral("x") : QStringLiteral("-"));
            return marked.join(QString());
        };
        QCOMPARE(done(), QStringLiteral("x-"));
        for (int width : {500, 900, 1400})
            TestSupport::saveScreenshot(page, QStringLiteral("veli_cocuk_program"), width);
        // Monday's block was done a week ago: only today's records count.
        page->setSeciliGun(1);
        QCOMPARE(done(), QStringLiteral("-"));
        // Going back to Thursday must bring its mark back, so visiting another day may not clear
        // it.
        page->setSeciliGun(4);
        QCOMPARE(done(), QStringLiteral("x-"));
    }

    // The programme holds one record of today and one from seven days ago. The seven-day period
    // runs from 4 to 10 February and misses the older one by a day; thirty days take in both.
    void childStatisticsCountThePeriodOnly()
    {
        signIn();
        storeChildProgramme();
        auto *page = new VeliCocukIstatistikView;
        page->resize(900, 900);
        page->show();
        QCOMPARE(page->gunSayisi(), 7);
        // "Hafta" is today and the six days before: last week's record is out.
        QVERIFY(page->ozet());
        QCOMPARE(page->ozet()->toplamCozulen, 20);
        for (int width : {500, 900, 1400})
            TestSupport::saveScreenshot(page, QStringLiteral("veli_cocuk_istatistik"), width);
        page->setGunSayisi(30);
        QCOMPARE(page->ozet()->toplamCozulen, 30);
        QCOMPARE(page->ozet()->toplamDogru, 21);
    }

    void settingsFollowTheRecord()
    {
        auto auth = signIn();
        VeliHomeView *home = openHome(1400);
        QVERIFY(home);
        auth->changeTab(VeliAuthController::kAyarlarTab);
        auto *page = home->findChild<VeliAyarlarView *>();
        QVERIFY(page);
        QCOMPARE(page->subtitleOf(QStringLiteral("Telefon Numarası")),
                 QStringLiteral("5423334455"));
        // A saved profile or a new photo reads the record again.
        Json changed = VeliFixture::parent(5);
        changed["telefon"] = "5420000000";
        auth->currentUser = VeliModel::fromJson(changed);
        // The page is searched for again on each try. A changed record may replace the settings
        // page, and the pointer taken above could then point to a deleted widget.
        QVERIFY(f.waitUntil([&] {
            auto *now = home->findChild<VeliAyarlarView *>();
            return now
                   && now->subtitleOf(QStringLiteral("Telefon Numarası"))
                          == QStringLiteral("5420000000");
        }));
    }

    // The settings page is kept across switches on both layouts: each visit
    // reads the absence choices again, and a changed record while away
    // builds it anew.
    void keptSettingsStayFresh_data()
    {
        // One width on each side of 600, where the layout changes.
        QTest::addColumn<int>("width");
        QTest::newRow("wide") << 1400;
        QTest::newRow("narrow") << 500;
    }
    void keptSettingsStayFresh()
    {
        QFETCH(int, width);
        int reads = 0;
        // The dashboard asks the same endpoint for absences, so only the read of the choices is
        // counted and the rest get an empty list. The first read gives SMS off and later ones on,
        // which lets the value on the page tell which read it came from.
        f.service->respond(f.kDevamsizlik, [&](const FakeService::Request &r) {
            const QPair<QString, QString> read{QStringLiteral("action"),
                                               QStringLiteral("bildirim_tercihleri")};
            if (!r.query.contains(read))
                return VeliFixture::data(Json::array());
            ++reads;
            return VeliFixture::data(
                Json{{"devamsizlik_sms", reads == 1 ? 0 : 1}, {"devamsizlik_push", 0}});
        });
        auto auth = signIn();
        VeliHomeView *home = openHome(width);
        QVERIFY(home);
        auth->changeTab(VeliAuthController::kAyarlarTab);
        // A QPointer turns null when its widget is destroyed; the wait for the old page's removal
        // further down relies on that.
        const QPointer<VeliAyarlarView> page = home->findChild<VeliAyarlarView *>();
        QVERIFY(page);
        // The counter rises when the request arrives, before the page has its answer. Waiting for
        // the loading flag as well makes sure that the value checked next comes from this read.
        QVERIFY(f.waitUntil([&] { return reads == 1 && !page->tercihler()->yukleniyor(); }));
        QVERIFY(!page->tercihler()->devamsizlikSms());
        auth->changeTab(VeliAuthController::kDashboardTab);
        auth->changeTab(VeliAuthController::kAyarlarTab);
        // The very same widget must be found: the second visit refreshes the kept page and does
        // not build another.
        QCOMPARE(home->findChild<VeliAyarlarView *>(), page.data());
        QVERIFY(f.waitUntil([&] { return reads == 2 && !page->tercihler()->yukleniyor(); }));
        QVERIFY(page->tercihler()->devamsizlikSms());

        auth->changeTab(VeliAuthController::kDashboardTab);
        Json changed = VeliFixture::parent(5);
        changed["telefon"] = "5420000000";
        auth->currentUser = VeliModel::fromJson(changed);
        // The outdated page goes while the dashboard is showing, without waiting for a visit. It
        // is polled because the removal may need a turn of the event loop.
        QTRY_VERIFY(!page);
        auth->changeTab(VeliAuthController::kAyarlarTab);
        auto *fresh = home->findChild<VeliAyarlarView *>();
        QVERIFY(fresh);
        QCOMPARE(fresh->subtitleOf(QStringLiteral("Telefon Numarası")),
                 QStringLiteral("5420000000"));
    }

    // Each of the twelve tabs is opened at three widths, which makes 36 rows. A row names the
    // title the shell must give the tab and the object name of the page it must show.
    void pagesOnBothLayouts_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("page");
        const struct
        {
            int index;
            const char *title;
            const char *page;
        } rows[] = {{0, "Ana Sayfa", "veliDashboardView"},
                    {1, "Danışmanlar", "danismanlar"},
                    {4, "Profil", "veliProfilView"},
                    {8, "Deneme Sonuçları", "denemeSonuc"},
                    {9, "Çocuğumun Ders Programı", "cocukDersProgrami"},
                    {10, "Çocuğumun İstatistikleri", "cocukIstatistik"},
                    {11, "Çocuğumun Devamsızlıkları", "cocukDevamsizlik"},
                    {12, "Randevularım", "randevuView"},
                    {13, "Mesajlar", "mesajlarView"},
                    {14, "Ayarlar", "veliAyarlarView"},
                    {20, "Kurumum", "kurumModuluHub"},
                    {18, "Panel", "veliYakinda"}};
        for (int width : {500, 900, 1400}) {
            for (const auto &r : rows)
                QTest::addRow("%d at %d", r.index, width)
                    << width << r.index << QString::fromUtf8(r.title)
                    << QString::fromLatin1(r.page);
        }
    }
    void pagesOnBothLayouts()
    {
        QFETCH(int, width);
        QFETCH(int, index);
        QFETCH(QString, title);
        QFETCH(QString, page);
        auto auth = signIn();
        VeliHomeView *home = openHome(width);
        QVERIFY(home);
        auth->changeTab(index);
        QCOMPARE(auth->currentIndex(), index);
        QCOMPARE(home->shell()->pages().titleFor(index), title);
        QWidget *current = home->shell()->currentPage();
        QVERIFY(current);
        // The narrow layout puts a header above every page but the dashboard.
        const bool framed = width < 600 && index != 0;
        // At 500, tab 4 is expected as "veliProfilViewFramed", while tab 0 stays
        // "veliDashboardView". At 900 and 1400 no name gets the suffix.
        QCOMPARE(current->objectName(), framed ? page + QStringLiteral("Framed") : page);
        // Lets pending layout and painting run before the picture is taken.
        QTest::qWait(50);
        TestSupport::saveScreenshot(home, QStringLiteral("veli_home_%1").arg(index), width);
    }

    // The bar's entry 3 leads to the child's schedule, a tab with no entry of its own, so the bar
    // then marks nothing and reports -1. Entry 4 has the same number as its tab and is marked as
    // usual.
    void bottomBarChildEntryOpensTheSchedule()
    {
        auto auth = signIn();
        VeliHomeView *home = openHome(500);
        QVERIFY(home);
        CustomBottomNav *bar = home->shell()->bottomNav();
        QVERIFY(bar);
        // The signal is emitted directly, which tests the link from bar to controller without
        // depending on where the button lies.
        Q_EMIT bar->tapped(3);
        QCOMPARE(auth->currentIndex(), int(VeliAuthController::kDersProgramiTab));
        QCOMPARE(bar->currentIndex(), -1);
        Q_EMIT bar->tapped(4);
        QCOMPARE(auth->currentIndex(), 4);
        QCOMPARE(bar->currentIndex(), 4);
    }

    void backPopsThenGoesHomeThenAsks_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("wide") << 1400;
        QTest::newRow("narrow") << 500;
    }
    void backPopsThenGoesHomeThenAsks()
    {
        QFETCH(int, width);
        auto auth = signIn();
        VeliHomeView *home = openHome(width);
        QVERIFY(home);
        // Starts away from the dashboard, so that the first step back has a tab to leave.
        auth->changeTab(VeliAuthController::kMesajlarTab);
        HomeTestSupport::backGoesHomeThenAsks(home->shell(), *auth);
        // Asking alone must not sign anybody out.
        QVERIFY(auth->currentUser().has_value());
    }

    // The route argument holds a complete parent record with id 99. It must not count as a
    // sign-in: with nobody signed in the home leaves for the login, and with parent 5 signed in
    // the id stays 5.
    void aRouteArgumentSignsNobodyIn()
    {
        f.nav->replaceAll(QStringLiteral("/veli/home"),
                          QVariant::fromValue(json::toVariant(VeliFixture::parent(99))));
        new VeliHomeView; // the route's page
        QVERIFY(!VeliAuthController::bul()->currentUser());
        // The home does not leave for the login within its constructor's call for certain, so the
        // stack is polled and not compared once.
        QVERIFY(f.waitUntil(
            [&] { return f.nav->stackNames() == QStringList{QStringLiteral("/veli/login")}; }));
        // Signed in, the argument changes nothing.
        signIn();
        f.nav->replaceAll(QStringLiteral("/veli/home"),
                          QVariant::fromValue(json::toVariant(VeliFixture::parent(99))));
        QCOMPARE(VeliAuthController::bul()->currentUser()->id, 5);
    }

    // The fixture's record belongs to institution 1, so both rows set their own value; 0 stands
    // for no membership.
    void institutionSectionOnlyForMembers_data()
    {
        QTest::addColumn<qint64>("kurumId");
        QTest::addColumn<bool>("shown");
        QTest::newRow("member") << qint64(5) << true;
        QTest::newRow("none") << qint64(0) << false;
    }
    void institutionSectionOnlyForMembers()
    {
        QFETCH(qint64, kurumId);
        QFETCH(bool, shown);
        Json record = VeliFixture::parent(5);
        record["kurum_id"] = kurumId;
        // Signs in here and not through signIn(), which can vary only the child.
        VeliAuthController::bul()->signInWithRecord(record);
        VeliHomeView *home = openHome(500);
        QVERIFY(home);
        home->shell()->openDrawer(DrawerHost::Side::start);
        // findChild looks at descendants only. The cast after it covers the case where the open
        // panel is itself the drawer.
        auto *drawer = home->shell()->openDrawerPanel()->findChild<RoleDrawer *>();
        if (!drawer)
            drawer = qobject_cast<RoleDrawer *>(home->shell()->openDrawerPanel());
        QVERIFY(drawer);
        QCOMPARE(drawer->sectionTitles().contains(QStringLiteral("KURUMUM")), shown);
        // The account section is expected in both rows. It shows that the drawer was filled, so
        // the missing institution section is not just the result of an empty drawer.
        QVERIFY(drawer->sectionTitles().contains(QStringLiteral("HESABIM")));
        TestSupport::saveScreenshot(home, QStringLiteral("veli_drawer_%1").arg(kurumId), 500);
    }

    void dashboardAsksForTheWholeMonth()
    {
        signIn();
        VeliHomeView *home = openHome(1400);
        QVERIFY(home);
        // Nothing but opening the home is needed: the dashboard sends this request by itself, some
        // time after it is built.
        QVERIFY(f.waitUntil([&] {
            return !f.actions(f.kDevamsizlik, QStringLiteral("cocuk_devamsizliklari")).isEmpty();
        }));
        const auto asked
            = f.actions(f.kDevamsizlik, QStringLiteral("cocuk_devamsizliklari")).first();
        // The range is the whole calendar month and does not end today, the 10th. The leap year
        // makes the last day the 29th, so an end fixed at 28 would show up here.
        QCOMPARE(asked.queryValue(QStringLiteral("baslangic")), QStringLiteral("2028-02-01"));
        QCOMPARE(asked.queryValue(QStringLiteral("bitis")), QStringLiteral("2028-02-29"));
        QCOMPARE(asked.queryValue(QStringLiteral("veli_id")), QStringLiteral("5"));
        QCOMPARE(asked.queryValue(QStringLiteral("ogrenci_id")), QStringLiteral("7"));
    }

    // The greeting stands once at every width, with the child's line under it.
    void theGreetingStandsOnce_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("500") << 500;
        QTest::newRow("900") << 900;
        QTest::newRow("1400") << 1400;
    }
    void theGreetingStandsOnce()
    {
        QFETCH(int, width);
        signIn();
        VeliHomeView *home = openHome(width);
        QVERIFY(home);
        QWidget *dashboard = home->shell()->currentPage();
        QVERIFY(dashboard);
        // The greeting block may come only after the page is opened, so the labels are not counted
        // before it exists.
        QTRY_VERIFY(dashboard->findChild<QWidget *>(QStringLiteral("veliHero")));
        QStringList greetings;
        QStringList childLines;
        for (QLabel *label : dashboard->findChildren<QLabel *>()) {
            // Hidden labels are passed over, so a copy kept for another width does not count as a
            // second greeting. The test is against the dashboard, not against the state of the
            // window around it.
            if (!label->isVisibleTo(dashboard))
                continue;
            if (label->text().contains(QStringLiteral("Merhaba")))
                greetings << label->text();
            // Put together from the record's child fields: the class "12" becomes "12. Sınıf"
            // between the name and the school.
            if (label->text() == u"Zeynep Arslan · 12. Sınıf · Bilgi Koleji")
                childLines << label->text();
        }
        QCOMPARE(greetings.size(), 1);
        QCOMPARE(childLines.size(), 1);
        TestSupport::saveScreenshot(home, QStringLiteral("veli_selam"), width);
    }

    // With a cocuk_id of 0 there is nobody to ask about, so no absence request may leave and an
    // information strip is shown.
    void dashboardWithoutAChildAsksNothingOfIt()
    {
        signIn(0);
        VeliHomeView *home = openHome(1400);
        QVERIFY(home);
        // There is no event to wait for when something must not happen, so the dashboard gets a
        // fixed time in which a request could have left.
        QTest::qWait(100);
        QVERIFY(f.actions(f.kDevamsizlik, QStringLiteral("cocuk_devamsizliklari")).isEmpty());
        QVERIFY(home->findChild<QWidget *>(QStringLiteral("bilgiSerit")));
    }

    void preferencesAreSavedOnlyAfterARead()
    {
        int reads = 0;
        // The first read fails through "success": false with a normal status, and later ones
        // succeed. One page can thus be taken from the failed state to the loaded one.
        f.service->respond(f.kDevamsizlik, [&](const FakeService::Request &r) {
            if (r.method == "GET") {
                if (++reads == 1)
                    return FakeService::json(
                        Json{{"success", false}, {"message", "Tercihler okunamadı"}});
                return VeliFixture::data(Json{{"devamsizlik_sms", 1}, {"devamsizlik_push", 0}});
            }
            return FakeService::json(Json{{"success", true}});
        });
        signIn();
        auto *page = new VeliAyarlarView;
        page->resize(900, 900);
        page->show();
        VeliBildirimTercihleri *t = page->tercihler();
        QVERIFY(t);
        QVERIFY(f.waitUntil([&] { return !t->yukleniyor(); }));
        QVERIFY(!t->hata().isEmpty());
        // Until a read succeeds the page does not know the stored choices, and saving would
        // replace them with its defaults.
        QVERIFY(!t->kaydedilebilir());
        auto *save = page->findChild<QPushButton *>(QStringLiteral("tercihleriKaydet"));
        QVERIFY(save);
        QVERIFY(!save->isEnabled());
        // Calls the save directly, past the disabled button: the refusal has to hold in the code
        // behind it too.
        f.run(t->kaydet());
        QVERIFY(f.actions(f.kDevamsizlik, QStringLiteral("bildirim_tercih_set")).isEmpty());

        // The second read brings SMS on and push off. Only now does the button open, and only push
        // is changed before saving.
        f.run(t->yukle());
        QVERIFY(t->okundu());
        QVERIFY(t->devamsizlikSms());
        QVERIFY(!t->devamsizlikPush());
        QVERIFY(save->isEnabled());
        t->devamsizlikPush = true;
        f.run(t->kaydet());
        const auto sets = f.actions(f.kDevamsizlik, QStringLiteral("bildirim_tercih_set"));
        QCOMPARE(sets.size(), 1);
        QCOMPARE(json::intAt(sets.first().json, "veli_id"), 5);
        QCOMPARE(json::intAt(sets.first().json, "ogrenci_id"), 7);
        // Both choices are sent, the untouched one included, and as JSON booleans although they
        // were read as 1 and 0. A number would not compare equal to Json(true).
        QVERIFY(json::member(sets.first().json, "devamsizlik_sms") == Json(true));
        QVERIFY(json::member(sets.first().json, "devamsizlik_push") == Json(true));
        QCOMPARE(f.lastSnackbarText(), QStringLiteral("Başarılı ✅|Bildirim tercihleri kaydedildi"));
        TestSupport::saveScreenshot(page, QStringLiteral("veli_ayarlar"), 900);
    }

    // A saved profile shows its whole name in the top bar the home built
    // before the save.
    void topBarShowsTheSavedName()
    {
        auto auth = signIn();
        VeliHomeView *home = openHome(1400);
        QVERIFY(home);
        QCOMPARE(HomeTestSupport::topBarName(home->shell()), QStringLiteral("Hülya Arslan"));
        Json saved = VeliFixture::parent(5);
        saved["ad_soyad"] = "Hülya Arslan Karadenizli";
        // A read gives the new name and the save itself only reports success. The record is
        // captured by value, so the answer does not depend on the test's local variable.
        f.service->respond(f.kPath, [saved](const FakeService::Request &r) {
            return r.method == "GET" ? VeliFixture::data(saved)
                                     : FakeService::json(Json{{"success", true}});
        });
        // Pushed on top, the edit page leaves the home alive beneath it, so the same shell can be
        // asked for its name after the save.
        f.nav->push(VeliAuthController::kProfilDuzenleRoute);
        auth->editAdSoyadController = QStringLiteral("Hülya Arslan Karadenizli");
        f.run(auth->updateProfile());
        // Polled, since the top bar may take up the new name only after the save has returned.
        QTRY_COMPARE(HomeTestSupport::topBarName(home->shell()),
                     QStringLiteral("Hülya Arslan Karadenizli"));
    }
};

NUVELA_REGISTER_TEST(VeliHomeTest);
#include "veli_home_test.moc"
