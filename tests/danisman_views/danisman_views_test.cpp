/*
 * Drives the counsellor's home, dashboard, appointment table, statistics, reviews, settings,
 * academy and drawers, and compares the texts, layouts and routes they end up with against fixed
 * expectations. Data reaches the widgets in two ways: server replies are scripted as JSON before
 * anything asks for them, and the counsellor is assigned directly to the shared auth controller,
 * whose state the views follow. What the widgets send back is read from the recorded requests.
 * Dialogs are answered by DialogDriver, which has to be told its answer before the step that opens
 * the dialog. Width picks the layout, so tests set the size first and then look for sidebars,
 * tables or pages.
 */
#include "ortak_controllers/ortak_fixture.h"
#include "support/recording_notifier.h"

#include "core/clock.h"
#include "support/scenario_service.h"
#include "support/screenshots.h"
#include "support/test_main.h"

#include "core/di.h"
#include "core/guarded.h"
#include "core/navigation/app_navigator.h"
#include "core/navigation/ui_animations.h"
#include "core/settings/ayarlar_controller.h"
#include "modules/danisman/controllers/danisman_auth_controller.h"
#include "modules/danisman/controllers/danisman_dashboard_controller.h"
#include "modules/danisman/controllers/danisman_mesaj_controller.h"
#include "modules/danisman/views/danisman_home_view.h"
#include "modules/danisman/views/dashboard/danisman_dashboard_view.h"
#include "modules/danisman/views/dashboard/randevu_table.h"
#include "modules/danisman/views/drawers/danisman_notifications_drawer.h"
#include "modules/ortak/views/ayarlar_view.h"
#include "modules/danisman/views/pages/degerlendirmeler_view.h"
#include "modules/danisman/views/pages/istatistikler_view.h"
#include "modules/ortak/views/akademi/akademi_yonetim_view.h"
#include "routes/app_pages.h"
#include "theme/app_theme.h"
#include "theme/theme_controller.h"
#include "widgets/overlay/dialog_driver.h"
#include "widgets/shell/role_drawer.h"
#include "widgets/shell/role_home_shell.h"
#include "widgets/shell/role_sidebar.h"
#include "widgets/shell/role_top_bar.h"

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <QVBoxLayout>

namespace {
// Serves both as the key for scripted replies and as the filter for recorded requests, because
// loading the dashboard and changing an appointment's status go to the same endpoint.
const QString kDashboard = QStringLiteral("danisman/danisman_dashboard.php");

Json elif (const Json &kurumId = 1)
{
    return Json{{"id", 1},
                {"ad_soyad", "Elif Yıldırım"},
                {"email", "elif.yildirim@bilgikoleji.k12.tr"},
                {"telefon", "5321234567"},
                {"sehir", "İstanbul"},
                {"hakkinda", "Lise öğrencileriyle çalışıyorum."},
                {"uzmanlik_alanlari", Json::array({"Sınav Kaygısı"})},
                {"rating", 4.8},
                {"degerlendirme_sayisi", 37},
                {"aktif_danisan_sayisi", 24},
                {"tamamlanan_seans", 412},
                {"aylik_kazanc", 18750.6},
                {"seans_ucreti", 750.0},
                {"deneyim_yili", 12},
                {"kurum_id", kurumId}};
}

// Ids start at 1 and the statuses repeat every four rows, so 12 rows hold three of each and 6 of
// them are waiting or approved. The rows carry only the formatted day and no "tarih", so a filter
// on the date has nothing to drop them by.
Json appointments(int count)
{
    static const char *codes[] = {"bekliyor", "onaylandi", "tamamlandi", "iptal"};
    Json rows = Json::array();
    for (int i = 0; i < count; ++i)
        rows.push_back(Json{{"id", i + 1},
                            {"danisan_adi", "Danışan " + std::to_string(i + 1)},
                            {"tarih_formatted", "15.12.2026"},
                            {"saat", "10:00"},
                            {"tur_text", i % 2 ? "Yüz yüze" : "Online"},
                            {"durum_text", "Durum"},
                            {"durum", codes[i % 4]}});
    return rows;
}
} // namespace

// moc needs QObject to be the first base. Qt Test runs each private slot as a test, feeds it the
// rows of the slot with the same name plus "_data", and calls init() and cleanup() around every
// row, so rows do not share a navigator.
class DanismanViewsTest : public QObject, public OrtakFixture
{
    Q_OBJECT

    std::unique_ptr<AppNavigator> nav;
    // Created before the navigator and released after it; the tests only keep it alive and never
    // call it.
    std::unique_ptr<RecordingNotifier> notifier;

    // Parses the record and writes it straight into currentUser, so no login request has to be
    // scripted. Views that already exist react to the assignment, which the loading, reviews and
    // statistics tests depend on. The returned controller is the one the views use, so a test can
    // read or set the current tab through it.
    std::shared_ptr<DanismanAuthController> signIn(const Json &record = elif ())
    {
        auto auth = DanismanAuthController::bul();
        auth->currentUser = DanismanModel::fromJson(record);
        return auth;
    }
    // Has to run before the controller loads. One reply carries all the dashboard's parts; only
    // the number of appointments varies, while the activity and the three weekday counts stay the
    // same.
    void answerDashboard(int rows)
    {
        service->script(
            kDashboard,
            FakeService::json(Json{{"success", true},
                                   {"randevular", appointments(rows)},
                                   {"aktiviteler",
                                    Json::array({Json{{"aktivite_tipi", "mesaj"},
                                                      {"baslik", "Zeynep mesaj gönderdi"},
                                                      {"zaman_once", "5 dk önce"}}})},
                                   {"haftalik_stats",
                                    Json::array({Json{{"gun", "Pzt"}, {"sayi", 0}},
                                                 Json{{"gun", "Sal"}, {"sayi", 4}},
                                                 Json{{"gun", "Çar"}, {"sayi", 2}}})}}));
    }

private Q_SLOTS:
    // The fixture is set up before the navigator is built. Starting with a single route on the
    // stack gives the tests that count its depth a known base.
    void init()
    {
        // Without animations, a change of layout or panel can be checked right after the call that
        // causes it.
        UiAnimations::setEnabled(false);
        setUpAll();
        notifier = std::make_unique<RecordingNotifier>();
        nav = std::make_unique<AppNavigator>(AppPages::pages());
        nav->replaceAll(QStringLiteral("/role-selection"));
    }

    // An appointment row at rest is kept as drawn: a changed row or width
    // draws it again, as a list that never showed the old one.
    void anAppointmentRowIsDrawnAgainWhenItsDataOrWidthChanges_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("width");
        // Each row changes one thing against the first drawing, "Danışan Bir" at 900: either the
        // name or the width.
        QTest::newRow("name") << "Danışan İki" << 900;
        QTest::newRow("width") << "Danışan Bir" << 640;
    }
    // Takes pictures and compares pixels. Two shots of the unchanged list must match, the shot
    // after the change must differ, and it must equal the shot of a new list built with the
    // changed data. The last comparison is the strict one: in the width row the pictures differ by
    // size alone, so a row still drawn for 900 would pass the second check but not the third.
    void anAppointmentRowIsDrawnAgainWhenItsDataOrWidthChanges()
    {
        QFETCH(QString, name);
        QFETCH(int, width);
        const auto rows = [](const QString &first) {
            return QList<Json>{Json{{"id", 1},
                                    {"danisan_adi", first.toStdString()},
                                    {"tarih_formatted", "15.12.2026"},
                                    {"saat", "10:00"},
                                    {"tur_text", "Online"},
                                    {"durum_text", "Bekliyor"},
                                    {"durum", "bekliyor"}}};
        };
        // A page with a list of one appointment, built the same way both times so that the
        // pictures can be compared. The page owns the list and the list owns the delegate; the
        // model is a plain member, because setModel() does not take ownership.
        struct Liste
        {
            QWidget page;
            RandevuTableModel model;
            QListView *list = new QListView(&page);
            // The frame and the focus are switched off so that only the row itself can change the
            // picture; a focus mark in one window and not in the other would make equal rows look
            // different.
            Liste(int width, const QList<Json> &rows)
            {
                page.setAutoFillBackground(true);
                list->setFrameShape(QFrame::NoFrame);
                list->setFocusPolicy(Qt::NoFocus);
                list->setModel(&model);
                list->setItemDelegate(new RandevuRowDelegate(list));
                resize(width);
                model.setRows(rows);
                page.show();
            }
            // The list is in no layout, so it has to be sized together with the page.
            void resize(int width)
            {
                page.resize(width, 160);
                list->setGeometry(0, 0, width, 160);
            }
            // Pending events are delivered and the item layout is forced before the grab;
            // otherwise the picture could still show the rows or the width from before the change.
            QImage shot()
            {
                QCoreApplication::processEvents();
                list->doItemsLayout();
                return page.grab().toImage();
            }
        };
        Liste shown(900, rows(QStringLiteral("Danışan Bir")));
        QVERIFY(QTest::qWaitForWindowExposed(&shown.page));
        const QImage first = shown.shot();
        QCOMPARE(shown.shot(), first);
        shown.model.setRows(rows(name));
        shown.resize(width);
        const QImage changed = shown.shot();
        QVERIFY(changed != first);
        Liste fresh(width, rows(name));
        QVERIFY(QTest::qWaitForWindowExposed(&fresh.page));
        QCOMPARE(changed, fresh.shot());
    }
    // Qt Test calls this even when a check failed and the test returned early. The test's local
    // widgets are gone by then, so the navigator and notifier can be released before the fixture.
    void cleanup()
    {
        nav.reset();
        notifier.reset();
        tearDownAll();
    }

    void dashboardLayoutAtBreakpoints_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("layout");
        // The widths sit on both sides of each limit: 599 is the last mobile width, 600 the first
        // tablet one, 1023 the last tablet one and 1024 the first desktop one.
        QTest::newRow("599 mobile") << 599 << int(DanismanDashboardView::Layout::mobile);
        QTest::newRow("600 tablet") << 600 << int(DanismanDashboardView::Layout::tablet);
        QTest::newRow("1023 tablet") << 1023 << int(DanismanDashboardView::Layout::tablet);
        QTest::newRow("1024 desktop") << 1024 << int(DanismanDashboardView::Layout::desktop);
        QTest::newRow("1440 desktop") << 1440 << int(DanismanDashboardView::Layout::desktop);
    }
    void dashboardLayoutAtBreakpoints()
    {
        QFETCH(int, width);
        QFETCH(int, layout);
        signIn();
        DanismanDashboardView view(nullptr);
        view.resize(width, 900);
        view.show();
        QCOMPARE(int(view.layoutShown()), layout);
        // The appointment table exists in the desktop layout alone; in the others table() returns
        // null, so callers must check the layout or the pointer first.
        QCOMPARE(view.table() != nullptr, layout == int(DanismanDashboardView::Layout::desktop));
    }

    // The view is built and sized before anyone signs in and is never shown. At 1400 the desktop
    // layout would fit, so the missing counsellor is the only reason for the loading state, and
    // signing in must replace it without a new view or a resize.
    void dashboardWithoutCounsellorShowsLoading()
    {
        DanismanDashboardView view(nullptr);
        view.resize(1400, 900);
        QCOMPARE(view.layoutShown(), DanismanDashboardView::Layout::loading);
        signIn();
        QCOMPARE(view.layoutShown(), DanismanDashboardView::Layout::desktop);
    }

    // The route is opened with a complete counsellor record as its argument, once signed out and
    // once signed in. The institution ids tell the records apart: 7 comes from the argument and 3
    // from the sign-in, so finding 3 at the end shows that the argument did not overwrite the
    // user.
    void aRouteArgumentSignsNobodyIn()
    {
        const QVariant other = QVariant::fromValue(json::toVariant(elif (7)));
        nav->replaceAll(QStringLiteral("/danisman/home"), other);
        QVERIFY(!DanismanAuthController::bul()->currentUser());
        // Signed in, the argument changes nothing.
        signIn(elif (3));
        nav->replaceAll(QStringLiteral("/danisman/home"), other);
        QCOMPARE(DanismanAuthController::bul()->currentUser()->kurumId, std::optional<qint64>(3));
    }

    void shortcutsFollowTheWindowWidth_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("depth");
        // Opening the home leaves one route on the stack. At 599 the shortcut adds a second; at
        // 600 the tab changes inside the home and the depth stays 1.
        QTest::newRow("narrow pushes the route") << 599 << 2;
        QTest::newRow("wide only switches") << 600 << 1;
    }
    void shortcutsFollowTheWindowWidth()
    {
        QFETCH(int, width);
        QFETCH(int, depth);
        auto auth = signIn();
        nav->replaceAll(QStringLiteral("/danisman/home"));
        // The shortcut asks the home, whose layout decides the path.
        DanismanHomeView home;
        home.resize(width, 900);
        home.show();
        // The shell must have chosen its layout before the shortcut is used, because that choice
        // decides between pushing a route and switching the tab.
        QVERIFY(home.shell()->layout() != RoleHomeShell::Layout::none);
        auto *view = home.findChild<DanismanDashboardView *>();
        QVERIFY(view);
        view->navigateToTab(9);
        // The index changes at both widths; only the route stack tells the two paths apart.
        QCOMPARE(auth->currentIndex(), 9);
        QCOMPARE(nav->depth(), depth);
        if (depth == 2)
            QCOMPARE(nav->stackNames().last(), QStringLiteral("/danisman/istatistikler"));
    }

    // The dashboard's card gives the completion the profile editor shows
    // (photo, about, education, two documents, IBAN), whatever else is filled.
    void profileScore_data()
    {
        QTest::addColumn<QStringList>("empty");
        QTest::addColumn<int>("score");
        // Six parts count equally and the result is cut, not rounded: five of six is 83.3 and
        // gives 83, four of six is 66.7 and gives 66. The last row keeps name, phone and city
        // filled and still scores 0, because those are not among the six.
        QTest::newRow("complete") << QStringList{} << 100;
        QTest::newRow("no IBAN") << QStringList{QStringLiteral("iban")} << 83;
        QTest::newRow("no documents")
            << QStringList{QStringLiteral("adli_sicil_kaydi"), QStringLiteral("mezuniyet_belgesi")}
            << 66;
        QTest::newRow("name, phone and city only")
            << QStringList{QStringLiteral("foto_url"),
                           QStringLiteral("hakkinda"),
                           QStringLiteral("egitim_bilgileri"),
                           QStringLiteral("adli_sicil_kaydi"),
                           QStringLiteral("mezuniyet_belgesi"),
                           QStringLiteral("iban")}
            << 0;
    }
    // elif() already has the about text, so the other five parts are added here and the record
    // starts at 100. The listed keys are then set to empty text instead of being removed, so an
    // empty value must count as missing.
    void profileScore()
    {
        QFETCH(QStringList, empty);
        QFETCH(int, score);
        Json record = elif ();
        record["foto_url"] = "https://ornek.test/f.png";
        record["egitim_bilgileri"] = "Boğaziçi Üniversitesi";
        record["adli_sicil_kaydi"] = "https://ornek.test/sicil.pdf";
        record["mezuniyet_belgesi"] = "https://ornek.test/diploma.pdf";
        record["iban"] = "TR33 0006 1005 1978 6457 8413 26";
        for (const QString &key : empty)
            record[key.toStdString()] = "";
        QCOMPARE(DanismanDashboardView::profileScore(DanismanModel::fromJson(record)), score);
    }

    // A change to dark mode restyles the home already shown (the top bar's
    // name, the page texts); the counsellor's pages are photographed in it,
    // against the scenario, and the way back to light restores them.
    void darkModeRestylesTheShownHome()
    {
        // Declared before the home so that it is destroyed after it, and attached before any page
        // is built, so that the pages find its replies when they load.
        ScenarioService scenario;
        QString error;
        QVERIFY2(scenario.load(QStringLiteral(NUVELA_SCENARIO_DIR), &error), qPrintable(error));
        scenario.attach(*service);
        auto auth = signIn();
        auto theme = Di::instance().put(makeController<ThemeController>());
        // Light is set explicitly before the application follows the controller, so the later
        // switch to dark is a real change.
        theme->setThemeMode(ThemeMode::light);
        AppTheme::follow(*theme);
        nav->replaceAll(QStringLiteral("/danisman/home"));
        DanismanHomeView home;
        home.resize(1400, 900);
        home.show();
        QLabel *name = nullptr;
        // This pointer is kept through both theme changes, so the home has to restyle this very
        // label; replacing the top bar would leave the pointer dangling.
        QTRY_VERIFY((name = home.findChild<QLabel *>(QStringLiteral("topBarProfileName"))));
        theme->setThemeMode(ThemeMode::dark);
        QVERIFY(name->styleSheet().contains(AppTheme::css(AppColors::dark().textPrimary)));
        QVERIFY(!name->styleSheet().contains(AppTheme::css(AppColors::light().textPrimary)));
        for (int page : {0, 7, 9, 10, 6, 1}) {
            auth->currentIndex = page;
            // The pages load after the tab changes, so they get time to fill before the pictures
            // are taken.
            QTest::qWait(300);
            for (int width : {500, 900, 1400})
                TestSupport::saveScreenshot(
                    &home, QStringLiteral("dark_home_%1").arg(page), width, 900);
        }
        theme->setThemeMode(ThemeMode::light);
        QVERIFY(name->styleSheet().contains(AppTheme::css(AppColors::light().textPrimary)));
        auth->currentIndex = 10;
        QTest::qWait(200);
        TestSupport::saveScreenshot(&home, QStringLiteral("light_again_settings"), 900, 900);
        Di::instance().remove<ThemeController>();
        // The theme applies to the whole application and not just to this home, so light is put
        // back for the tests that follow.
        AppTheme::apply(AppTheme::lightTheme());
    }

    // The dashboard and the statistics write whole liras without grouping.
    void amounts_data()
    {
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("text");
        // 12500.6 rounds up to 12501 and 1250000.4 rounds down to 1250000, neither with a
        // thousands separator. For a negative amount the minus comes before the currency sign.
        QTest::newRow("rounded up, no grouping") << 12500.6 << QStringLiteral("₺12501");
        QTest::newRow("zero") << 0.0 << QStringLiteral("₺0");
        QTest::newRow("million") << 1250000.4 << QStringLiteral("₺1250000");
        QTest::newRow("negative") << -1500.0 << QStringLiteral("-₺1500");
    }
    // The dashboard and the statistics view each have their own lira(), and every row goes through
    // both so that the two cannot drift apart. The income chart's value is written differently,
    // with grouping.
    void amounts()
    {
        QFETCH(double, amount);
        QFETCH(QString, text);
        QCOMPARE(DanismanDashboardView::lira(amount), text);
        QCOMPARE(IstatistiklerView::lira(amount), text);
    }

    // The reply is scripted and the counsellor signed in before the controller and the view exist,
    // so whichever of them starts the load finds both in place. Of the 12 appointments, three are
    // completed and three cancelled; the footer must count the 6 that are shown, not the 12
    // received.
    void tableRowsAndFooter()
    {
        answerDashboard(12);
        signIn();
        Di::instance().put(makeController<DanismanDashboardController>());
        DanismanDashboardView view(nullptr);
        view.resize(1400, 900);
        view.show();
        // The reply arrives asynchronously, so the row count means nothing until the table reports
        // that it shows rows.
        QVERIFY(waitUntil([&] { return view.table()->state() == QStringLiteral("rows"); }));
        // The completed and cancelled half is not "Yaklaşan".
        QCOMPARE(view.table()->model()->rowCount(), 6);
        QCOMPARE(view.table()->footerText(), QStringLiteral("6 randevu gösteriliyor"));
        TestSupport::saveScreenshot(&view, QStringLiteral("danisman_dashboard"), 1400, 2000);
    }

    // "Yaklaşan Randevular" lists what is still to come.
    void upcomingLeavesOutPastAndFinished()
    {
        // With 10 December as today, 1 lies ahead and 4 is today; its hour does not matter. 5 has
        // no date and is kept, since nothing says it is past. 2 is past, while 3 and 6 lie ahead
        // but are completed and cancelled. The order of the input is kept.
        const QList<Json> rows{
            Json{{"id", 1}, {"tarih", "2026-12-12"}, {"durum", "bekliyor"}},
            Json{{"id", 2}, {"tarih", "2026-12-01"}, {"durum", "onaylandi"}},
            Json{{"id", 3}, {"tarih", "2026-12-20"}, {"durum", "tamamlandi"}},
            Json{{"id", 4}, {"tarih", "2026-12-10 09:00:00"}, {"durum", "onaylandi"}},
            Json{{"id", 5}, {"durum", "bekliyor"}},
            Json{{"id", 6}, {"tarih", "2026-12-30"}, {"durum", "iptal"}}};
        QList<qint64> ids;
        for (const Json &r : RandevuTable::yaklasanlar(rows, QDate(2026, 12, 10)))
            ids << json::intAt(r, "id");
        QCOMPARE(ids, (QList<qint64>{1, 4, 5}));
    }

    void rowValues_data()
    {
        QTest::addColumn<QByteArray>("row");
        QTest::addColumn<QString>("tarih");
        QTest::addColumn<QString>("tur");
        QTest::addColumn<QString>("durum");
        QTest::addColumn<qint64>("id");
        // The first row has both dates, and the formatted one wins; its id comes as text and is
        // still read as 17. A missing type becomes "Online" and a missing status "bekliyor".
        QTest::newRow("formatted day wins")
            << QByteArray(R"({"tarih_formatted":"7 Mart","tarih":"2026-03-07","id":"17"})")
            << "7 Mart"
            << "Online"
            << "bekliyor" << qint64(17);
        // Without a formatted day, the plain date is written out in Turkish, so 2026-03-07 becomes
        // "7 Mart 2026".
        QTest::newRow("plain day") << QByteArray(
            R"({"tarih":"2026-03-07","tur_text":"Yüz yüze","durum":"onaylandi","id":3})")
                                   << "7 Mart 2026"
                                   << "Yüz yüze"
                                   << "onaylandi" << qint64(3);
        // Text that is no number gives id 0 instead of an error, and a row without any date gets
        // an empty day.
        QTest::newRow("bad id") << QByteArray(R"({"id":"x"})") << ""
                                << "Online"
                                << "bekliyor" << qint64(0);
    }
    void rowValues()
    {
        QFETCH(QByteArray, row);
        QFETCH(QString, tarih);
        QFETCH(QString, tur);
        QFETCH(QString, durum);
        QFETCH(qint64, id);
        const RandevuSatiri r = RandevuSatiri::fromJson(json::parse(QByteArrayView(row)));
        QCOMPARE(r.tarih, tarih);
        QCOMPARE(r.tur, tur);
        QCOMPARE(r.durum, durum);
        QCOMPARE(r.id, id);
    }

    void menuEntries_data()
    {
        QTest::addColumn<QString>("durum");
        QTest::addColumn<QStringList>("labels");
        // The entries depend on the status alone. A waiting appointment can be approved, completed
        // or cancelled, and an approved one no longer offers approval. Completed and cancelled
        // ones get a single entry saying that nothing can be done, so the menu is not empty. A
        // status outside these four, such as "reddedildi", offers cancelling only.
        QTest::newRow("bekliyor") << "bekliyor" << QStringList{"Onayla", "Tamamla", "İptal Et"};
        QTest::newRow("onaylandi") << "onaylandi" << QStringList{"Tamamla", "İptal Et"};
        QTest::newRow("tamamlandi") << "tamamlandi" << QStringList{"İşlem yapılamaz"};
        QTest::newRow("iptal") << "iptal" << QStringList{"İşlem yapılamaz"};
        QTest::newRow("reddedildi") << "reddedildi" << QStringList{"İptal Et"};
    }
    void menuEntries()
    {
        QFETCH(QString, durum);
        QFETCH(QStringList, labels);
        QStringList shown;
        for (const RandevuEylemi &e : RandevuTable::actionsFor(durum))
            shown.append(e.label);
        QCOMPARE(shown, labels);
    }

    // The same choice is made twice, first refused and then confirmed. Since the refused one must
    // send nothing, the first status request found at the end belongs to the confirmed one.
    void cancellingAsksFirst()
    {
        answerDashboard(1);
        signIn();
        Di::instance().put(makeController<DanismanDashboardController>());
        RandevuTable table({});
        QVERIFY(waitUntil([&] { return table.state() == QStringLiteral("rows"); }));
        DialogDriver::instance().rejectNext();
        table.choose(table.model()->rowAt(0).id, QStringLiteral("iptal"));
        // pending() drops to 0 once the dialog has taken its answer. The short wait after it gives
        // a wrongly sent request time to appear; without it, the check for no request could pass
        // too early.
        QTRY_COMPARE(DialogDriver::instance().pending(), 0);
        QTest::qWait(50);
        QVERIFY(actions(kDashboard, QStringLiteral("randevu_durum")).isEmpty());
        DialogDriver::instance().acceptNext();
        table.choose(table.model()->rowAt(0).id, QStringLiteral("iptal"));
        QVERIFY(waitUntil(
            [&] { return !actions(kDashboard, QStringLiteral("randevu_durum")).isEmpty(); }));
        QCOMPARE(json::stringAt(actions(kDashboard, QStringLiteral("randevu_durum")).first().json,
                                "durum"),
                 QStringLiteral("iptal"));
    }

    // A reload while a row's menu is open puts another appointment at that
    // row; the entry chosen afterwards still acts on the one the menu was opened for.
    void menuKeepsItsAppointmentAcrossReload()
    {
        answerDashboard(2);
        signIn();
        // Kept in a variable because the test starts the second load itself.
        auto ctrl = makeController<DanismanDashboardController>();
        Di::instance().put(ctrl);
        RandevuTable table({});
        QVERIFY(waitUntil([&] { return table.state() == QStringLiteral("rows"); }));
        QCOMPARE(table.model()->rowAt(0).id, qint64(1));
        QMenu *menu = table.openMenu(0, QPoint(10, 10));
        QVERIFY(menu);
        // Becomes null if the reload deletes the menu, so the later check can tell a closed menu
        // from an open one without touching freed memory.
        QPointer<QMenu> open(menu);

        Json reversed = appointments(2);
        std::swap(reversed[0], reversed[1]);
        // After the swap, row 0 holds appointment 2, which was approved. Setting it to waiting
        // makes both rows offer approval, so a menu that acted by row position would send id 2 and
        // be caught by the id check.
        reversed[0]["durum"] = "bekliyor";
        service->script(kDashboard,
                        FakeService::json(Json{{"success", true}, {"randevular", reversed}}));
        Guarded::start(ctrl->fetchDashboardData());
        // The table was already showing rows from the first load, so the state alone proves
        // nothing; id 2 at the top shows that the second reply has arrived.
        QVERIFY(waitUntil([&] {
            return table.state() == QStringLiteral("rows") && table.model()->rowAt(0).id == 2;
        }));
        QVERIFY(open);
        QAction *approve = nullptr;
        for (QAction *a : open->actions())
            if (a->text() == QStringLiteral("Onayla"))
                approve = a;
        QVERIFY(approve);
        approve->trigger();
        QVERIFY(waitUntil(
            [&] { return !actions(kDashboard, QStringLiteral("randevu_durum")).isEmpty(); }));
        const Json body = actions(kDashboard, QStringLiteral("randevu_durum")).first().json;
        QCOMPARE(json::intAt(body, "id"), qint64(1));
        QCOMPARE(json::stringAt(body, "durum"), QStringLiteral("onaylandi"));
        // Triggering an action from code does not close its menu, so it is closed by hand.
        open->close();
    }

    void reviewsOverview_data()
    {
        QTest::addColumn<double>("rating");
        QTest::addColumn<int>("stars");
        // The stars are rounded to the nearest whole: 4.5 fills five and 4.4 fills four.
        QTest::newRow("4.5") << 4.5 << 5;
        QTest::newRow("4.4") << 4.4 << 4;
    }
    void reviewsOverview()
    {
        QFETCH(double, rating);
        QFETCH(int, stars);
        // Built before the sign-in, so the first checks see the empty figures; the same view must
        // then take over the counsellor's values.
        DegerlendirmelerView view(false);
        QCOMPARE(view.ratingText(), QStringLiteral("0.0"));
        QCOMPARE(view.countText(), QStringLiteral("0 değerlendirme"));
        QCOMPARE(view.filledStars(), 0);
        Json record = elif ();
        record["rating"] = rating;
        signIn(record);
        QCOMPARE(view.filledStars(), stars);
        QCOMPARE(view.countText(), QStringLiteral("37 değerlendirme"));
    }

    // The figures start at zero and fill in on the open view once a counsellor signs in. 18750.6
    // is shown as ₺18751, and the grid goes from two columns at 500 to four at 1000.
    void statisticsFigures()
    {
        IstatistiklerView view(false);
        view.resize(500, 900);
        view.show();
        QCOMPARE(view.figureTexts(), (QStringList{"0", "0", "₺0", "0.0"}));
        QCOMPARE(view.gridColumns(), 2);
        signIn();
        QCOMPARE(view.figureTexts(), (QStringList{"24", "412", "₺18751", "4.8"}));
        view.resize(1000, 900);
        QCOMPARE(view.gridColumns(), 4);
    }

    // The charts show the week the dashboard loaded, today's bar marked: the
    // sessions chart its count, the income chart that count at the fee.
    void statisticsChartsShowTheWeek()
    {
        // The marked bar depends on today's weekday, so the clock is fixed; on any other day the
        // expected values would differ.
        Clock::setSource([] { return QDateTime(QDate(2026, 12, 11), QTime(10, 0)); }); // Friday
        Json record = elif ();
        record["seans_ucreti"] = 750;
        signIn(record);
        auto dashboard = makeController<DanismanDashboardController>();
        Di::instance().put(dashboard);
        IstatistiklerView view(false);
        // Reads the labels anew on each call, so the same helper serves before and after the load.
        // The sessions chart comes first, then the income chart.
        const auto shown = [&] {
            QStringList texts;
            for (auto *card : view.findChildren<QWidget *>(QStringLiteral("chartCard")))
                texts << card->findChild<QLabel *>(QStringLiteral("highlightedValue"))->text();
            return texts;
        };
        QCOMPARE(shown(), (QStringList{"0", "₺0"})); // nothing loaded yet
        DanismanDashboardController::Rows week;
        const char *days[] = {"Pzt", "Sal", "Çar", "Per", "Cum", "Cmt", "Paz"};
        // The counts run from 1 on Monday to 7 on Sunday, so the value shown tells which day was
        // picked: Friday gives 5, and 5 sessions at a fee of 750 give ₺3.750.
        for (int i = 0; i < 7; ++i)
            week.append(Json{{"gun", days[i]}, {"sayi", i + 1}});
        dashboard->haftalikStats = week;
        QCOMPARE(shown(), (QStringList{"5", "₺3.750"}));
        // The clock's source is shared by the whole process, so it is cleared to keep the fixed
        // Friday out of later tests.
        Clock::setSource({});
    }

    void settingsRows()
    {
        {
            // With nobody signed in, the phone row shows a dash and the switches show their
            // defaults. The block ends this view before the signed-in one is built.
            AyarlarView view(false);
            QCOMPARE(view.subtitleOf(QStringLiteral("Telefon Numarası")), QStringLiteral("-"));
            QVERIFY(view.switchOf(QStringLiteral("Push Bildirimler"))->isChecked());
            QVERIFY(!view.switchOf(QStringLiteral("SMS Bildirimleri"))->isChecked());
            QVERIFY(!view.switchOf(QStringLiteral("Konum Paylaşımı"))->isChecked());
            QVERIFY(view.switchOf(QStringLiteral("Çevrimiçi Durumu"))->isChecked());
        }
        auto auth = signIn();
        AyarlarView view(false);
        QCOMPARE(view.subtitleOf(QStringLiteral("E-posta Adresi")),
                 QStringLiteral("elif.yildirim@bilgikoleji.k12.tr"));
        // Flipping the switch must reach the shared settings object, not just change the widget.
        view.switchOf(QStringLiteral("Push Bildirimler"))->setChecked(false);
        QVERIFY(!AyarlarView::ayarlar()->pushBildirim());
        // "İptal" keeps the counsellor signed in.
        DialogDriver::instance().rejectNext();
        view.askLogout();
        QTRY_COMPARE(DialogDriver::instance().pending(), 0);
        QVERIFY(auth->currentUser().has_value());
    }

    void sidebarAndTopBarByWidth()
    {
        auto auth = signIn();
        auto inbox = Di::instance().put(makeController<DanismanMesajController>());
        // Set before the home is built; the count must appear as the badge on the messages item.
        inbox->okunmamisSayisi = 3;
        nav->replaceAll(QStringLiteral("/danisman/home"));
        DanismanHomeView home;
        home.resize(1400, 900);
        home.show();
        // The casts to the sidebar and top bar are unchecked and rely on this home giving its
        // shell exactly these types.
        auto *sidebar = static_cast<RoleSidebar *>(home.shell()->sidebar());
        QVERIFY(sidebar->isExpanded());
        QCOMPARE(sidebar->sectionTitles(), (QStringList{"YAPAY ZEKA", "MENÜ", "YÖNETİM", "HESAP"}));
        QCOMPARE(sidebar->item(QStringLiteral("Mesajlar"))->badge(), QStringLiteral("3"));
        // "Video Ekle" has no tab of its own: it opens the academy at index 16, so "Akademi" is
        // the item that becomes selected and the title shown.
        sidebar->item(QStringLiteral("Video Ekle"))->click();
        QCOMPARE(auth->currentIndex(), 16);
        QVERIFY(sidebar->item(QStringLiteral("Akademi"))->isSelected());
        auto *top = static_cast<RoleTopBar *>(home.shell()->topBar());
        QCOMPARE(top->title(), QStringLiteral("Akademi"));
        top->choose(QStringLiteral("settings"));
        QCOMPARE(top->title(), QStringLiteral("Ayarlar"));
        QCOMPARE(home.shell()->currentPage()->objectName(), QStringLiteral("ayarlarView"));
        home.resize(900, 900);
        // Fetched again, because the shell may hold another sidebar after the width changed. The
        // narrow one drops the section titles, the "Video Ekle" item and the text badge, so item()
        // returns null there for an entry that is not offered.
        sidebar = static_cast<RoleSidebar *>(home.shell()->sidebar());
        QVERIFY(!sidebar->isExpanded());
        QVERIFY(sidebar->sectionTitles().isEmpty());
        QVERIFY(!sidebar->item(QStringLiteral("Video Ekle")));
        QVERIFY(sidebar->item(QStringLiteral("Mesajlar"))->badge().isEmpty());
    }

    void notificationPanelItemChoosesTheTab()
    {
        auto auth = signIn();
        nav->replaceAll(QStringLiteral("/danisman/home"));
        DanismanHomeView home;
        home.resize(1400, 900);
        home.show();
        auth->toggleNotificationsPanel();
        QVERIFY(auth->isNotificationsPanelOpen());
        // Choosing a tab must also close the panel; the title then shows that the open home
        // followed the change.
        auth->changeTabDesktop(6);
        QVERIFY(!auth->isNotificationsPanelOpen());
        QCOMPARE(static_cast<RoleTopBar *>(home.shell()->topBar())->title(),
                 QStringLiteral("Randevularım"));
    }

    // Each opening of the academy builds a page of its own for the signed-in
    // counsellor, on the tab and with the form the opening asked for.
    void academyTab_data()
    {
        QTest::addColumn<QString>("tip");
        QTest::addColumn<bool>("autoOpen");
        QTest::addColumn<int>("sekme");
        QTest::addColumn<bool>("formOpen");
        // PDF is tab 1 and video tab 0. Opening without a type also lands on tab 0 but leaves the
        // form closed, so the tab alone cannot tell the last two rows apart.
        QTest::newRow("PDF Ekle") << "pdf" << true << 1 << true;
        QTest::newRow("Video Ekle") << "video" << true << 0 << true;
        QTest::newRow("İçeriklerim") << "" << false << 0 << false;
    }
    void academyTab()
    {
        QFETCH(QString, tip);
        QFETCH(bool, autoOpen);
        QFETCH(int, sekme);
        QFETCH(bool, formOpen);
        auto auth = signIn();
        nav->replaceAll(QStringLiteral("/danisman/home"));
        DanismanHomeView home;
        home.resize(1400, 900);
        home.show();
        // The data column cannot leave the type out, so empty text stands for none.
        const std::optional<QString> type = tip.isEmpty() ? std::nullopt : std::optional(tip);
        // The second round asks for the same tab while index 16 is already current. The page name
        // carries the opening's number, so "akademi-2" proves that a new page was built although
        // the index did not change.
        for (int opening = 1; opening <= 2; ++opening) {
            auth->akademiAc(type, autoOpen);
            QCOMPARE(auth->currentIndex(), 16);
            auto *page = qobject_cast<AkademiYonetimView *>(home.shell()->currentPage());
            QVERIFY(page);
            QCOMPARE(page->objectName(), QStringLiteral("akademi-%1").arg(opening));
            const auto &p = page->state().parametreler();
            QCOMPARE(p.yukleyenRol, AkademiYukleyenRol::danisman);
            QCOMPARE(p.yukleyenId, 1);
            QCOMPARE(p.yukleyenAd, QStringLiteral("Elif Yıldırım"));
            QCOMPARE(page->state().sekme(), sekme);
            QCOMPARE(page->state().acikTip().has_value(), formOpen);
            QCOMPARE(static_cast<RoleTopBar *>(home.shell()->topBar())->title(),
                     QStringLiteral("Akademi"));
        }
        // Signed out, the tab is an empty page.
        auth->currentUser = std::nullopt;
        QVERIFY(!qobject_cast<AkademiYonetimView *>(home.shell()->currentPage()));
        // Signing out swaps the page for an empty one without counting as an opening, so the name
        // stays that of the second.
        QCOMPARE(home.shell()->currentPage()->objectName(), QStringLiteral("akademi-2"));
    }

    // Closing the window the signed-in home stands in asks first; only
    // "Evet, Çık" lets it close. Tab and layout do not matter.
    void closingTheWindowAsks_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("tab");
        QTest::addColumn<bool>("confirm");
        QTest::newRow("wide, Hayır") << 1400 << 7 << false;
        QTest::newRow("narrow, Hayır") << 500 << 0 << false;
        QTest::newRow("wide, Evet, Çık") << 1400 << 7 << true;
        QTest::newRow("narrow, Evet, Çık") << 500 << 0 << true;
    }
    void closingTheWindowAsks()
    {
        QFETCH(int, width);
        QFETCH(int, tab);
        QFETCH(bool, confirm);
        auto auth = signIn();
        auth->changeTabDesktop(tab);
        nav->replaceAll(QStringLiteral("/danisman/home"));
        QWidget window;
        auto *column = new QVBoxLayout(&window);
        // The home sits inside a plain window, so it has to catch the closing of the window around
        // it and not just its own. Adding it to the layout makes the window its owner.
        auto *home = new DanismanHomeView;
        column->addWidget(home);
        window.resize(width, 900);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QString asked;
        // Set before close(), because the dialog is answered from this callback. It notes the
        // dialog's name and adds a mark for each label with the question, so the exact comparison
        // later also proves that the question appears once.
        DialogDriver::instance().onNextDialog([&](QDialog *dialog) {
            asked = dialog->objectName();
            for (const QLabel *label : dialog->findChildren<QLabel *>())
                if (label->text()
                    == QStringLiteral("Uygulamadan çıkmak istediğinize emin misiniz?"))
                    asked += QStringLiteral(": sorulan");
            confirm ? dialog->accept() : dialog->reject();
        });
        // The first close is refused whatever the answer will be. The answer comes later, and only
        // a yes then closes the window, hence the waiting check on its visibility.
        QVERIFY(!window.close());
        QVERIFY(window.isVisible());
        QTRY_COMPARE(asked, QStringLiteral("exitDialog: sorulan"));
        QTRY_COMPARE(window.isVisible(), !confirm);
        // The tab and the sign-in are as they were.
        QCOMPARE(auth->currentIndex(), tab);
        QVERIFY(auth->currentUser().has_value());
    }

    void drawerInstitutionSection_data()
    {
        QTest::addColumn<int>("kurumId");
        QTest::addColumn<bool>("shown");
        QTest::newRow("none") << 0 << false;
        QTest::newRow("12") << 12 << true;
    }
    void drawerInstitutionSection()
    {
        QFETCH(int, kurumId);
        QFETCH(bool, shown);
        // 0 in the data means no institution and is passed as null, so the record has no id
        // instead of an id of 0.
        auto auth = signIn(elif (kurumId ? Json(kurumId) : Json()));
        nav->replaceAll(QStringLiteral("/danisman/home"));
        DanismanHomeView home;
        home.resize(500, 900);
        home.show();
        QVERIFY(DrawerHost::open(home.shell(), DrawerHost::Side::start));
        auto *drawer = qobject_cast<RoleDrawer *>(home.shell()->openDrawerPanel());
        QVERIFY(drawer);
        QCOMPARE(drawer->sectionTitles().contains(QStringLiteral("KURUMUM")), shown);
        // The narrow layout reaches every page the sidebar offers.
        QVERIFY(drawer->rowLabels().contains(QStringLiteral("Psikolojik Testler")));
        QVERIFY(drawer->rowLabels().contains(QStringLiteral("Nuvela AI")));
        if (!shown) {
            // In the narrow layout a drawer row opens a route of its own, so the stack changes
            // while the tab index stays 0.
            QVERIFY(drawer->tap(QStringLiteral("Mesajlar")));
            QCOMPARE(nav->stackNames().last(), QStringLiteral("/danisman/mesajlar-sayfa"));
            QCOMPARE(auth->currentIndex(), 0);
            return;
        }
        QVERIFY(drawer->tap(QStringLiteral("Duyurular")));
        QCOMPARE(nav->stackNames().last(), QStringLiteral("/kurum-modulu/duyurular"));
        // The institution pages get their context from the route's arguments, so the id and the
        // counsellor's name must travel with the tap.
        const QVariantMap args = nav->currentArguments().toMap();
        QCOMPARE(args.value(QStringLiteral("kurumId")).toLongLong(), 12);
        QCOMPARE(args.value(QStringLiteral("kullaniciAd")).toString(),
                 QStringLiteral("Elif Yıldırım"));
        // The tap also has to close the drawer, which may take a moment after the route has
        // changed.
        QTRY_VERIFY(!home.shell()->openDrawerPanel());
    }

    void notificationsDrawerCounts()
    {
        // Nobody is signed in and no dashboard reply is scripted here, so the counts must stand
        // without either.
        DanismanNotificationsDrawer drawer;
        QCOMPARE(drawer.badgeText(), QStringLiteral("2 Yeni"));
        QCOMPARE(drawer.totalText(), QStringLiteral("Toplam 3"));
    }

    // Every page of the home at the three widths, for looking at.
    void screenshots()
    {
        // Skipped unless the variable is set, since the pictures are there to be looked at and
        // hardly anything is checked.
        if (qEnvironmentVariableIsEmpty("NUVELA_SCREENSHOTS"))
            QSKIP("NUVELA_SCREENSHOTS not set");
        answerDashboard(6);
        auto auth = signIn();
        nav->replaceAll(QStringLiteral("/danisman/home"));
        for (int width : {500, 900, 1400}) {
            for (int index : {0, 7, 8, 9, 10, 5, 16}) {
                auth->changeTabDesktop(index);
                // A new home for each tab and width, so no picture depends on the state left by
                // the one before; three widths and seven tabs give 21 pictures.
                DanismanHomeView home;
                TestSupport::saveScreenshot(
                    &home, QStringLiteral("danisman_home_tab%1").arg(index), width, 900);
            }
        }
        auth->changeTabDesktop(0);
        DanismanHomeView home;
        home.resize(500, 900);
        home.show();
        DrawerHost::open(home.shell(), DrawerHost::Side::start);
        TestSupport::saveScreenshot(&home, QStringLiteral("danisman_drawer"));
        // The first drawer is closed before the other side opens, so that each picture shows one
        // of them.
        home.shell()->closeDrawer();
        DrawerHost::open(home.shell(), DrawerHost::Side::end);
        TestSupport::saveScreenshot(&home, QStringLiteral("danisman_notifications_drawer"));
        home.shell()->closeDrawer();
        home.resize(1400, 900);
        auth->toggleNotificationsPanel();
        TestSupport::saveScreenshot(&home, QStringLiteral("danisman_panel"));
        auth->closeNotificationsPanel();
        // Set before the back request that opens the exit dialog. The picture is taken while the
        // dialog is open, and rejecting it keeps the home in place.
        DialogDriver::instance().onNextDialog([](QDialog *dialog) {
            TestSupport::saveScreenshot(dialog, QStringLiteral("danisman_exit_dialog"));
            dialog->reject();
        });
        home.shell()->requestBack();
        // Waits until the dialog is gone, so that it is not still open when the home is destroyed
        // at the end of the test.
        QTRY_VERIFY(!home.findChild<QDialog *>(QStringLiteral("exitDialog")));
    }
};

// The moc output is included below the class because a Q_OBJECT class defined in a source file
// needs its meta-object code compiled in the same unit.
NUVELA_REGISTER_TEST(DanismanViewsTest);
#include "danisman_views_test.moc"
