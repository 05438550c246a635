/*
 * Drives the module's pages as a user would: routes are pushed on an AppNavigator, a NavigatorHost
 * shows them, and the tests act on the top page and check widgets, controllers and stored rows.
 * Controllers come from Di once a module route has been entered, so tests open a route before they
 * ask for one. The clock stands at 6 October 2025, 09:00, unless a test replaces it, and messages
 * land in a RecordingNotifier. Dialog answers are registered with DialogDriver before the step
 * that opens the dialog.
 */
#include "support/test_main.h"

#include "../bep/bep_test_support.h"
#include "../pdf/pdf_text.h"
#include "core/clock.h"
#include "core/di.h"
#include "core/navigation/app_navigator.h"
#include "core/navigation/ui_animations.h"
#include "core/preferences.h"
#include "modules/bep/controllers/bep_controller.h"
#include "modules/bep/controllers/ogrenci_controller.h"
#include "modules/bep/core/logger/log_controller.h"
#include "modules/bep/core/navigation/navigation_controller.h"
#include "modules/bep/core/navigation/root_navigator.h"
#include "modules/bep/core/theme/app_colors.h"
#include "modules/bep/core/theme/bep_theme_controller.h"
#include "modules/bep/data/database/app_database.h"
#include "modules/bep/presentation/bep_sayfalari.h"
#include "modules/bep/presentation/layouts/adaptive_scaffold.h"
#include "modules/bep/presentation/layouts/bottom_nav.h"
#include "modules/bep/presentation/layouts/gradient_app_bar.h"
#include "modules/bep/presentation/layouts/menu_drawer.h"
#include "modules/bep/presentation/layouts/notification_drawer.h"
#include "modules/bep/presentation/layouts/side_menu.h"
#include "modules/bep/presentation/pages/ayarlar/ayarlar_sayfasi.h"
#include "modules/bep/presentation/pages/bep/adimlar/adim1_genel_bilgi.h"
#include "modules/bep/presentation/pages/bep/adimlar/adim2_amac_secimi.h"
#include "modules/bep/presentation/pages/bep/adimlar/adim6_ozet.h"
#include "modules/bep/presentation/pages/bep/bep_detay.h"
#include "modules/bep/presentation/pages/bep/bep_liste_modeli.h"
#include "modules/bep/presentation/pages/bep/bep_listesi.h"
#include "modules/bep/presentation/pages/bep/bep_olustur.h"
#include "modules/bep/presentation/pages/bep/bep_olustur_state.h"
#include "modules/bep/presentation/pages/degerlendirme/degerlendirme_sayfasi.h"
#include "modules/bep/presentation/pages/ogrenci/ogrenci_detay.h"
#include "modules/bep/presentation/pages/raporlar/raporlar_sayfasi.h"
#include "support/recording_notifier.h"
#include "support/screenshots.h"
#include "widgets/busy_button.h"
#include "widgets/date_picker.h"
#include "widgets/navigation/navigator_host.h"
#include "widgets/overlay/dialog_driver.h"

#include "modules/bep/presentation/widgets/bep_ui.h"
#include "modules/bep/presentation/widgets/log_kayit_modeli.h"

#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QListView>
#include <QSqlQuery>
#include <QStandardItemModel>
#include <QTest>

using namespace bep;
using namespace Qt::StringLiterals;

namespace {
// Saves what a widget shows when NUVELA_SCREENSHOTS names a folder.
void resimKaydet(QWidget *w, const QString &ad)
{
    // An unset or empty variable ends the function here, so ordinary runs write no image files.
    const QString klasor = qEnvironmentVariable("NUVELA_SCREENSHOTS");
    if (klasor.isEmpty())
        return;
    QDir().mkpath(klasor);
    w->grab().save(QDir(klasor).filePath(ad + u".png"));
}

template<typename T>
T *ustSayfa(NavigatorHost &host)
{
    return host.findChild<T *>();
}
} // namespace

// host works on the raw pointer to nav, so nav has to be created before it and destroyed after it.
// init and cleanup keep that order by hand.
class BepPresentationTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<BepOrtam> ortam;
    std::unique_ptr<RecordingNotifier> notifier;
    std::unique_ptr<AppNavigator> nav;
    std::unique_ptr<NavigatorHost> host;

    // Resizes after the push, so the page is created at the host's previous size and then laid out
    // anew. The event loop runs once so that pending layout and update events are handled before
    // the caller looks at the page.
    void ac(const QString &rota, int genislik = 1400)
    {
        QVERIFY(nav->push(rota));
        host->resize(genislik, 900);
        QCoreApplication::processEvents();
    }
    // The pointer belongs to the host and is valid only while that page is on the stack; ask again
    // after each navigation.
    QWidget *ust() const { return host->topPage(); }

private Q_SLOTS:
    void init()
    {
        // With animations off, a page change does not have to be waited out before its widgets are
        // checked.
        UiAnimations::setEnabled(false);
        // Drops controllers left from before, so the module registers new ones that work on this
        // test's database.
        Di::instance().reset();
        ortam = std::make_unique<BepOrtam>();
        ortam->katalogYaz(2);
        notifier = std::make_unique<RecordingNotifier>();
        // A fixed date makes the proposed school year and date texts predictable: 6 October 2025
        // gives "2025 - 2026".
        Clock::setSource([] { return QDateTime(QDate(2025, 10, 6), QTime(9, 0)); });
        // A plain label stands in for the host application's home page; the module's own routes
        // are appended behind it.
        QList<RouteEntry> tablo{
            {u"/danisman/home"_s, [] { return new QLabel(u"ev"_s); }, {}, RouteTransition::fade}};
        tablo.append(modulRotalari());
        nav = std::make_unique<AppNavigator>(tablo);
        host = std::make_unique<NavigatorHost>(nav.get());
        host->resize(1400, 900);
        host->show();
        // Home lies at the bottom of the stack, which gives the module a page to return to.
        nav->push(u"/danisman/home"_s);
    }
    void cleanup()
    {
        // Teardown goes from the widgets down to the data: pages first, then the navigator, the
        // controllers, the database and finally the environment they all used.
        host.reset();
        nav.reset();
        RootNavigator::install(nullptr);
        Di::instance().reset();
        AppDatabase::instance()->kapat();
        notifier.reset();
        ortam.reset();
    }

    // Entering a second module page must find the same controller object, not a new one, and
    // leaving must remove both module pages from the stack at once.
    void enteringRegistersOnceAndReturnsToTheHost()
    {
        ac(u"/bep"_s);
        auto ogr = Di::instance().find<OgrenciController>();
        QVERIFY(ogr);
        ac(u"/bep/ogrenciler"_s);
        QCOMPARE(Di::instance().find<OgrenciController>(), ogr);
        Di::instance().find<NavigationController>()->nuvelayaDon();
        QCOMPARE(nav->stackNames(), QStringList{u"/danisman/home"_s});
        QVERIFY(Di::instance().find<OgrenciController>()); // the module's objects stay
    }

    void frameLayouts_data()
    {
        QTest::addColumn<int>("genislik");
        QTest::addColumn<int>("duzen");
        QTest::newRow("500 mobile") << 500 << int(DeviceType::mobile);
        QTest::newRow("900 tablet") << 900 << int(DeviceType::tablet);
        QTest::newRow("1400 desktop") << 1400 << int(DeviceType::desktop);
    }
    // Each width is checked for the parts its layout shows. Desktop has the side menu and
    // breadcrumb, the other two have a menu button with a drawer, and only mobile has the bottom
    // bar.
    void frameLayouts()
    {
        QFETCH(int, genislik);
        QFETCH(int, duzen);
        ac(u"/bep"_s, genislik);
        auto *iskele = ust()->findChild<AdaptiveScaffold *>();
        QVERIFY(iskele);
        QCOMPARE(int(iskele->duzen()), duzen);
        const bool masaustu = duzen == int(DeviceType::desktop);
        // isVisibleTo asks whether the widget would show if the scaffold did, so the answer does
        // not depend on the state of the window itself.
        QCOMPARE(iskele->yanMenu()->isVisibleTo(iskele), masaustu);
        QCOMPARE(iskele->appBar()->breadcrumb()->isVisibleTo(iskele), masaustu);
        QCOMPARE(iskele->appBar()->menuButonu()->isVisibleTo(iskele), !masaustu);
        QCOMPARE(iskele->altBar()->isVisibleTo(iskele), duzen == int(DeviceType::mobile));
        QCOMPARE(iskele->hasDrawer(DrawerHost::Side::start), !masaustu);
        if (!masaustu) {
            iskele->openDrawer(DrawerHost::Side::start);
            QVERIFY(iskele->menuCekmecesi());
            // The tablet groups the drawer's rows and mobile does not; the number of rows is the
            // same for both.
            QCOMPARE(iskele->menuCekmecesi()->gruplu(), duzen == int(DeviceType::tablet));
            // The grouped drawer lists every row once.
            QCOMPARE(iskele->menuCekmecesi()->satirlar().size(), 8);
            iskele->cekmeceleriKapat();
        }
        // Resizing swaps the layout.
        host->resize(masaustu ? 800 : 1100, 900);
        QCoreApplication::processEvents();
        // 800 px is too narrow for the desktop layout and 1100 px is wide enough, so the side
        // menu's visibility must be the reverse of what it was.
        QCOMPARE(iskele->yanMenu()->isVisibleTo(iskele), !masaustu);
    }

    // At 500 px the centre "+" sits in the bottom bar's notch, and the bar
    // marks the page shown, also after going back to it.
    void mobileBarFollowsThePageShown()
    {
        host->resize(500, 900); // the page opens in a narrow window
        QCoreApplication::processEvents();
        ac(u"/bep"_s, 500);
        auto *iskele = ust()->findChild<AdaptiveScaffold *>();
        QVERIFY(iskele);
        CenterCreateFab *arti = iskele->ortaButon();
        QVERIFY(arti->isVisible());
        // One pixel of tolerance covers the integer rounding of the two centres.
        QVERIFY(qAbs(arti->geometry().center().x() - iskele->width() / 2) <= 1);
        // Puts the middle of the button exactly on the top edge of the bar: the bar's height up
        // from the bottom, then half a button further.
        QCOMPARE(arti->y(), iskele->height() - BottomNav::yukseklik - CenterCreateFab::boyut / 2);
        QCOMPARE(iskele->altBar()->aktifOge(), 0);

        Di::instance().find<NavigationController>()->yolaGit(u"/bep/amaclar"_s);
        QCoreApplication::processEvents();
        // Each page brings its own scaffold, so the bar is looked up again after every navigation.
        QCOMPARE(ust()->findChild<AdaptiveScaffold *>()->altBar()->aktifOge(), 3);
        QVERIFY(nav->back());
        QCoreApplication::processEvents();
        // Going back must mark the first entry again, not the entry of the page just left.
        QCOMPARE(ust()->findChild<AdaptiveScaffold *>()->altBar()->aktifOge(), 0);
    }

    // A click opens the date picker once the click is over, not from inside
    // the mouse handler; cancelling keeps the date.
    void datePickerOpensAfterTheClick()
    {
        const QDate today(2025, 10, 6);
        std::unique_ptr<DatePicker> owned(
            ui::tarihAlani(u"Başlangıç"_s, today, today.addYears(-1), today.addYears(1), [today] {
                return today;
            }));
        // The field has no parent widget, so owned deletes it at the end of the test; alan is only
        // a shorter name for it.
        DatePicker &alan = *owned;
        QCOMPARE(alan.text(), u"6 Ekim 2025"_s);
        alan.resize(300, 48);
        alan.show();
        // The click below needs a window that is really on screen.
        QVERIFY(QTest::qWaitForWindowExposed(&alan));
        bool opened = false;
        // The handler is in place before the click. It notes which dialog came up and closes it by
        // rejecting, as a cancel would.
        DialogDriver::instance().onNextDialog([&](QDialog *d) {
            opened = d->objectName() == u"tarihSecici"_s;
            d->reject();
        });
        QTest::mouseClick(&alan, Qt::LeftButton);
        QVERIFY(!opened); // the click returned before the picker opened
        // Runs the event loop until the queued opening has happened; a plain check would still see
        // false.
        QTRY_VERIFY(opened);
        QCOMPARE(alan.date(), std::optional<QDate>(today));
    }

    void drawerWidthsAndNotifications()
    {
        // The drawer follows the window width but has an upper bound: 300 px gives 260, while 500
        // px gives 360. The notification drawer is 360 wide even at 1400 px.
        QCOMPARE(MenuDrawer::genislik(false, 300), 260);
        QCOMPARE(MenuDrawer::genislik(false, 500), 360);
        QCOMPARE(NotificationDrawer::genislik(1400), 360);
        ac(u"/bep"_s);
        auto loglar = Di::instance().find<LogController>();
        // Removes the entries that opening the page has logged, so the count below covers just the
        // 60 written here.
        loglar->temizle();
        for (int i = 0; i < 50; ++i)
            logger().basarili(u"T"_s, u"başarı "_s + QString::number(i), LogKategori::sistem);
        for (int i = 0; i < 10; ++i)
            logger().info(u"T"_s, u"bilgi "_s + QString::number(i), LogKategori::sistem);
        // Retried while the event loop runs, because the controller may receive the entries after
        // the logging calls have returned.
        QTRY_COMPARE(loglar->kayitlar().size(), 60);
        auto *iskele = ust()->findChild<AdaptiveScaffold *>();
        iskele->openDrawer(DrawerHost::Side::end);
        NotificationDrawer *c = iskele->bildirimCekmecesi();
        QVERIFY(c);
        // Of 50 success entries at most 40 are listed. The 10 info entries were logged later, yet
        // the first row is success number 49, so info entries are left out and the newest
        // remaining entry leads.
        QCOMPARE(c->model()->rowCount(), 40);
        QCOMPARE(c->model()->kayit(0).mesaj, u"başarı 49"_s);
    }

    // Opens each route and lays it out at each width. No plan is stored here, so the detail route
    // with id=1 also shows that the page opens for a plan that does not exist.
    void everyPageAtThreeWidths()
    {
        const QStringList rotalar{u"/bep"_s,
                                  u"/bep/ogrenciler"_s,
                                  u"/bep/ogrenciler/detay?id=1"_s,
                                  u"/bep/ogrenciler/form"_s,
                                  u"/bep/bepler"_s,
                                  u"/bep/bepler/olustur"_s,
                                  u"/bep/amaclar"_s,
                                  u"/bep/degerlendirme"_s,
                                  u"/bep/raporlar"_s,
                                  u"/bep/loglar"_s,
                                  u"/bep/ayarlar"_s,
                                  u"/bep/bepler/detay?id=1"_s};
        for (const QString &r : rotalar) {
            ac(r);
            for (int w : {500, 900, 1400}) {
                host->resize(w, 900);
                QCoreApplication::processEvents();
                // Turns the route into a file name: "/bep/ogrenciler/detay?id=1" at 500 px becomes
                // "bep_ogrenciler_detay_id_1_500".
                QString ad = r.mid(1);
                ad.replace(u'/', u'_').replace(u'?', u'_').replace(u'=', u'_');
                resimKaydet(host.get(), ad + u'_' + QString::number(w));
            }
            // Each page is popped before the next one is opened, so the stack does not grow; the
            // last page is left for cleanup.
            if (r != rotalar.last())
                QVERIFY(nav->back());
        }
    }

    void schoolYearFollowsTheClock_data()
    {
        QTest::addColumn<QDate>("bugun");
        QTest::addColumn<QString>("oneri");
        QTest::addColumn<QString>("ilk");
        QTest::addColumn<QString>("son");
        // The school year changes on 1 September, so these two rows sit on either side of the
        // boundary, one day apart.
        QTest::newRow("31 August") << QDate(2025, 8, 31) << "2024 - 2025"
                                   << "2022 - 2023"
                                   << "2027 - 2028";
        QTest::newRow("1 September") << QDate(2025, 9, 1) << "2025 - 2026"
                                     << "2023 - 2024"
                                     << "2028 - 2029";
    }
    void schoolYearFollowsTheClock()
    {
        QFETCH(QDate, bugun);
        QFETCH(QString, oneri);
        QFETCH(QString, ilk);
        QFETCH(QString, son);
        QCOMPARE(Adim1GenelBilgi::onerilenEgitimYili(bugun), oneri);
        // The six choices run from two years before the proposal to three after it: a proposal of
        // 2024 gives first years 2022 to 2027.
        const QStringList s = Adim1GenelBilgi::yilSecenekleri(bugun, {});
        QCOMPARE(s.size(), 6);
        QCOMPARE(s.first(), ilk);
        QCOMPARE(s.last(), son);
        // A stored year outside the range is put in front, so an old plan keeps its year as a
        // choice.
        QVERIFY(
            Adim1GenelBilgi::yilSecenekleri(bugun, u"2019 - 2020"_s).startsWith(u"2019 - 2020"_s));
    }

    // Takes one draft through refused saves, a database failure and a successful save, then
    // compares the stored rows with the draft. The steps build on each other, so their order
    // matters.
    void wizardEndToEnd()
    {
        ac(u"/bep"_s);
        // The id is not a number, so the wizard must open without a chosen student instead of
        // failing.
        ac(u"/bep/bepler/olustur?ogrenciId=abc"_s);
        auto *sihirbaz = qobject_cast<BepOlustur *>(ust());
        QVERIFY(sihirbaz);
        BepOlusturState &t = sihirbaz->taslak();
        QVERIFY(!t.ogrenciId());
        // The proposal for 6 October 2025 stands at once.
        QCOMPARE(t.egitimYili(), u"2025 - 2026"_s);
        // Both student and year are missing now; the message about the student must come first.
        t.egitimYili = QString();
        // Steps count from 0, so 5 is the sixth step, the summary.
        sihirbaz->adimaGit(5);
        bekle(sihirbaz->kaydet());
        QCOMPARE(notifier->last().message, u"Lütfen öğrenci seçin"_s);
        const qint64 ogrenci
            = Di::instance().find<OgrenciController>()->ogrenciler().first().id.value();
        t.ogrenciId = ogrenci;
        bekle(sihirbaz->kaydet());
        QCOMPARE(notifier->last().message, u"Eğitim yılı boş olamaz"_s);
        t.egitimYili = u"2025 - 2026"_s;

        // Step 2: open the first lesson, tick a long goal and two short goals.
        auto *adim2 = qobject_cast<Adim2AmacSecimi *>(sihirbaz->adimGorunumu(1));
        QVERIFY(adim2);
        QVERIFY(!t.dersler().isEmpty());
        const qint64 ders = t.dersler().first().id.value();
        // Opening the lesson loads its long-term goals; before that neither the draft nor the tree
        // has them to offer.
        bekle(adim2->dersAc(0));
        const UzunDonemAmac uzun = t.uzunlar().bul(ders)->first();
        // Lessons are the top rows of the tree and long-term goals their children, matched by the
        // id stored under idRolu, not by position.
        QStandardItem *dersOgesi = adim2->model()->item(0);
        QStandardItem *uzunOgesi = nullptr;
        for (int i = 0; i < dersOgesi->rowCount(); ++i)
            if (dersOgesi->child(i)->data(Adim2AmacSecimi::idRolu).toLongLong() == *uzun.id)
                uzunOgesi = dersOgesi->child(i);
        QVERIFY(uzunOgesi);
        // Ticking the item as a click would updates the draft through the model. The lesson's
        // subtitle changes at once, while the short-term goals arrive later and are waited for.
        uzunOgesi->setCheckState(Qt::Checked);
        QCOMPARE(adim2->dersAltBasligi(ders), u"1 uzun dönem amaç seçildi"_s);
        QTRY_VERIFY(t.kisalar().icerir(*uzun.id));
        const QList<KisaDonemAmac> kisalar = *t.kisalar().bul(*uzun.id);
        // The second goal is ticked before the first on purpose, so the rows checked later can
        // show tick order and not catalogue order.
        t.kisaIsaretle(*uzun.id, *kisalar.at(1).id, true);
        t.kisaIsaretle(*uzun.id, *kisalar.at(0).id, true);
        // Only one goal gets a criterion; the other must be stored with none and shows up as ":"
        // without a number below.
        t.konfigler.update([&](auto &k) { k[*kisalar.at(1).id].olcut = u"80"_s; });
        // The member with a blank title is dropped on saving, and the one without a name is kept.
        t.uyeler = QList<BepUyeTaslak>{{u"T1"_s, u"N1"_s}, {u" "_s, u"N2"_s}, {u"T3"_s, {}}};
        // The empty entry is skipped when the decisions are joined, which gives "A" and "B" on two
        // lines.
        t.digerKararlar = QStringList{u"A"_s, u""_s, u"B"_s};
        // The first service has just a lesson and is stored; the second has just a duration and is
        // not.
        t.destekHizmetleri
            = QList<DestekHizmetiTaslak>{{{}, u"Türkçe"_s, {}, {}}, {{}, {}, u"2 saat"_s, {}}};

        // A failing row keeps the draft and stores nothing at all.
        {
            // The block ends the query before the save begins. With the members table renamed,
            // storing the members must fail.
            QSqlQuery q(ortam->dogrudan());
            QVERIFY(q.exec(u"ALTER TABLE bep_uyeleri RENAME TO bep_uyeleri_yok"_s));
        }
        bekle(sihirbaz->kaydet());
        // Plan and goal tables are both empty, so the failed save has left no half-stored plan
        // behind.
        QCOMPARE(ortam->sayi(u"SELECT COUNT(*) FROM bepler"_s), 0);
        QCOMPARE(ortam->sayi(u"SELECT COUNT(*) FROM bep_amaclari"_s), 0);
        QCOMPARE(notifier->last().title, u"Hata"_s);
        // The wizard must be free for another attempt, with its three draft members still there,
        // including the blank one.
        QVERIFY(!sihirbaz->kaydediliyor());
        QCOMPARE(t.uyeler().size(), 3);
        {
            // Restores the table so that the same draft can now be saved.
            QSqlQuery q(ortam->dogrudan());
            QVERIFY(q.exec(u"ALTER TABLE bep_uyeleri_yok RENAME TO bep_uyeleri"_s));
        }

        QString mesaj;
        // The save button is busy while the save runs (the list reload is its
        // last step) and free again before the success dialog.
        auto *kaydetButonu = sihirbaz->findChild<BusyButton *>(u"kaydetButonu"_s);
        QVERIFY(kaydetButonu);
        QStringList durumlar;
        // Gives busy flag, enabled flag and text in one string, for example "1 0 Kaydediliyor..."
        // while the save runs.
        const auto durum = [kaydetButonu] {
            return u"%1 %2 %3"_s.arg(int(kaydetButonu->isBusy()))
                .arg(int(kaydetButonu->isEnabled()))
                .arg(kaydetButonu->text());
        };
        auto *bepler = Di::instance().find<BepController>().get();
        // Called on each change of the loading flag, so one list reload adds two entries, at its
        // start and at its end. The button as context object ends the subscription if it is
        // destroyed.
        const QMetaObject::Connection izle = bepler->yukleniyor.subscribe(kaydetButonu, [&] {
            if (durumlar.isEmpty())
                resimKaydet(host.get(), u"bep_olustur_kaydediliyor"_s);
            durumlar << durum();
        });
        // The summary rebuilds after the draft changes above (queued) and
        // shows them at each width once the event loop has run.
        auto *ozet = qobject_cast<Adim6Ozet *>(sihirbaz->adimGorunumu(5));
        QVERIFY(ozet);
        for (int w : {500, 900, 1400}) {
            TestSupport::saveScreenshot(host.get(), u"bep_olustur_ozet"_s, w);
            const QList<QLabel *> yazilar = ozet->findChildren<QLabel *>();
            // Finding the member line "T1 — N1" visible shows that the summary was rebuilt from
            // the current draft.
            QVERIFY(std::any_of(yazilar.begin(), yazilar.end(), [](QLabel *l) {
                return l->text() == u"T1 — N1"_s && l->isVisible();
            }));
        }
        host->resize(1400, 900);
        QCoreApplication::processEvents();
        // The state noted here is the third entry, after the two from the reload, and must read as
        // free and enabled.
        DialogDriver::instance().onNextDialog([&](QDialog *d) {
            durumlar << durum();
            if (auto *l = d->findChild<QLabel *>(u"basariMesaji"_s))
                mesaj = l->text();
            d->accept();
        });
        bekle(sihirbaz->kaydet());
        // The callback writes to local variables, so it is cut off before later reloads can add
        // entries.
        QObject::disconnect(izle);
        QCOMPARE(durumlar,
                 QStringList(
                     {u"1 0 Kaydediliyor..."_s, u"1 0 Kaydediliyor..."_s, u"0 1 BEP'i Kaydet"_s}));
        // The message counts what was stored, not what was drafted: 2 of 3 members and 1 of 2
        // services.
        QCOMPARE(mesaj,
                 u"Yeni BEP başarıyla kaydedildi.\n2 amaç, 2 üye, 1 destek hizmeti eklendi."_s);
        // Joining text with NULL gives NULL in SQL, so "[]Türkçe" also shows that the missing type
        // is stored as empty text.
        QCOMPARE(ortam->satirMetinleri(
                     u"SELECT '[' || hizmetTuru || ']' || alanDers FROM bep_destek_hizmetleri"_s),
                 QStringList{u"[]Türkçe"_s});
        QCOMPARE(ortam->sayi(u"SELECT COUNT(*) FROM bepler"_s), 1);
        // Goal rows in tick order, members with their positions.
        QCOMPARE(
            ortam->satirMetinleri(
                u"SELECT kisaDonemAmacId || ':' || IFNULL(olcut,'') FROM bep_amaclari ORDER BY id"_s),
            QStringList({QString::number(*kisalar.at(1).id) + u":80",
                         QString::number(*kisalar.at(0).id) + u":"}));
        // T3 keeps position 2 from the draft; dropping the blank member leaves a gap instead of
        // renumbering.
        QCOMPARE(
            ortam->satirMetinleri(u"SELECT unvan || ':' || sira FROM bep_uyeleri ORDER BY sira"_s),
            QStringList({u"T1:0"_s, u"T3:2"_s}));
        QCOMPARE(ortam->satirMetinleri(u"SELECT digerKararlar FROM bepler"_s),
                 QStringList{u"A\nB"_s});
        // After the success dialog the wizard is left and the plan list is the current page.
        QCOMPARE(nav->currentName(), u"/bep/bepler"_s);
    }

    // Every step shows its body at each width, and the header keeps the
    // current step in view (it scrolls sideways in a narrow window).
    void wizardStepsAtThreeWidths()
    {
        ac(u"/bep"_s);
        ac(u"/bep/bepler/olustur"_s);
        auto *sihirbaz = qobject_cast<BepOlustur *>(ust());
        QVERIFY(sihirbaz);
        for (int adim = 0; adim < 6; ++adim) {
            // The step is changed once and then viewed at each width, so the header has to keep it
            // in view through the resizes.
            sihirbaz->adimaGit(adim);
            for (int w : {500, 900, 1400}) {
                TestSupport::saveScreenshot(host.get(), u"bep_olustur_adim%1"_s.arg(adim + 1), w);
                QWidget *govde = sihirbaz->adimGorunumu(adim);
                QVERIFY(govde->isVisible());
                const QList<QLabel *> yazilar = govde->findChildren<QLabel *>();
                // One label has to be shown, hold text and have a visible region. The last
                // condition matters because isVisible stays true for a label that is scrolled or
                // clipped out of view.
                QVERIFY(std::any_of(yazilar.begin(), yazilar.end(), [&](QLabel *l) {
                    return l->isVisible() && !l->text().isEmpty() && !l->visibleRegion().isEmpty();
                }));
                auto *dugme = sihirbaz->findChild<QWidget *>(u"adim_"_s + QString::number(adim));
                QVERIFY(dugme);
                // Two levels above the step's button is the area through which the header is seen;
                // the button's rectangle is mapped into it.
                const QRect baslik = dugme->parentWidget()->parentWidget()->rect();
                const QRect yer(dugme->mapTo(dugme->parentWidget()->parentWidget(), QPoint()),
                                dugme->size());
                // The whole button must lie inside that area; a partly cut-off step fails.
                QVERIFY2(baslik.contains(yer),
                         qPrintable(u"step %1 at %2 px"_s.arg(adim + 1).arg(w)));
            }
        }
    }

    void leavingTheWizardWithChangesAsks()
    {
        ac(u"/bep"_s);
        ac(u"/bep/bepler/olustur"_s);
        auto *sihirbaz = qobject_cast<BepOlustur *>(ust());
        // One changed field is enough to make the wizard ask before it closes.
        sihirbaz->taslak().notlar = u"not"_s;
        auto navc = Di::instance().find<NavigationController>();
        // Answering no keeps the wizard on top; answering yes afterwards clears the stack down to
        // the home page.
        DialogDriver::instance().rejectNext();
        navc->nuvelayaDon();
        QCOMPARE(nav->currentName(), u"/bep/bepler/olustur"_s);
        DialogDriver::instance().acceptNext();
        navc->nuvelayaDon();
        QCOMPARE(nav->stackNames(), QStringList{u"/danisman/home"_s});
    }

    void planListByStatusAndDeleteAsks()
    {
        ac(u"/bep"_s);
        auto bepler = Di::instance().find<BepController>();
        const qint64 ogrenci
            = Di::instance().find<OgrenciController>()->ogrenciler().first().id.value();
        // One draft and two active plans give the counts 3, 2 and 0 for no filter, active and
        // archived.
        for (BepDurum d : {BepDurum::taslak, BepDurum::aktif, BepDurum::aktif}) {
            Bep b;
            b.ogrenciId = ogrenci;
            b.egitimYili = u"2025 - 2026"_s;
            b.durum = d;
            QVERIFY(bekle(bepler->kaydet(b)));
        }
        ac(u"/bep/bepler"_s);
        auto *liste = qobject_cast<BepListesi *>(ust());
        QCOMPARE(liste->model()->rowCount(), 3);
        bepler->durumFiltresi = BepDurum::aktif;
        // The test reloads after each filter change, and waiting for that reload means the model
        // is current when it is counted.
        bekle(bepler->yukle());
        QCOMPARE(liste->model()->rowCount(), 2);
        bepler->durumFiltresi = BepDurum::arsiv;
        bekle(bepler->yukle());
        // With no matching plan the page switches to its view 1 instead of showing a list without
        // rows.
        QCOMPARE(liste->gorunum(), 1);
        bepler->durumFiltresi = std::nullopt;
        bekle(bepler->yukle());
        const Bep ilk = liste->model()->bep(0);
        // The refusal comes first, to show that the plan is deleted only after consent.
        DialogDriver::instance().rejectNext();
        liste->silOnay(ilk);
        QCOMPARE(ortam->sayi(u"SELECT COUNT(*) FROM bepler"_s), 3);
        QString soru;
        DialogDriver::instance().onNextDialog([&](QDialog *d) {
            // Collects the text of all labels, so the check does not depend on which one carries
            // the warning about evaluation records.
            for (QLabel *l : d->findChildren<QLabel *>())
                soru += l->text();
            d->accept();
        });
        liste->silOnay(ilk);
        // The delete goes on after the dialog has closed, so the count is retried until it drops
        // from 3 to 2.
        QTRY_COMPARE(ortam->sayi(u"SELECT COUNT(*) FROM bepler"_s), 2);
        QVERIFY(soru.contains(u"değerlendirme kayıtları"_s));
        QCOMPARE(liste->model()->rowCount(), 2);
    }

    void scoreRecords_data()
    {
        QTest::addColumn<QString>("puan");
        QTest::addColumn<QString>("isaret"); // empty: refused
        // 60 is the lowest score that gives "+", 59 the highest that gives "-". Scores outside 0
        // to 100, empty text and letters are refused.
        QTest::newRow("60") << "60"
                            << "+";
        QTest::newRow("59") << "59"
                            << "-";
        QTest::newRow("0") << "0"
                           << "-";
        QTest::newRow("100 with blanks") << " 100 "
                                         << "+";
        QTest::newRow("101") << "101"
                             << "";
        QTest::newRow("-1") << "-1"
                            << "";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("letters") << "abc"
                                 << "";
    }
    void scoreRecords()
    {
        QFETCH(QString, puan);
        QFETCH(QString, isaret);
        BepAmac a;
        a.id = 4;
        // The note consists of blanks, and the record must then carry a null text, not the blanks.
        const auto k = DegerlendirmeSayfasi::puanKaydi(a, puan, u"  "_s);
        // An empty expected mark stands for a refusal, so a record must exist exactly when a mark
        // is expected.
        QCOMPARE(k.has_value(), !isaret.isEmpty());
        if (k) {
            QCOMPARE(k->performans, isaret);
            QCOMPARE(k->bepAmacId, 4);
            QVERIFY(k->notlar.isNull());
        }
    }

    void evaluationMarksAndHistory()
    {
        ac(u"/bep"_s);
        auto bepler = Di::instance().find<BepController>();
        const qint64 ogrenci
            = Di::instance().find<OgrenciController>()->ogrenciler().first().id.value();
        Bep b;
        b.ogrenciId = ogrenci;
        b.egitimYili = u"2025 - 2026"_s;
        BepAmac a;
        a.dersId = 1;
        // These ids point to entries of the catalogue that init wrote.
        a.uzunDonemAmacId = 1;
        a.kisaDonemAmacId = 1;
        const auto id = bekle(bepler->olustur(b, {a}, {}, {}));
        QVERIFY(id);
        ac(u"/bep/degerlendirme"_s);
        // The clock source holds a share of the counter, so the counter lives as long as the
        // source does, even after this function has ended.
        auto dakika = std::make_shared<int>(0);
        Clock::setSource([dakika] {
            // Each reading is one minute later than the one before, starting at 09:01, so the two
            // records get different times and their order is certain.
            return QDateTime(QDate(2025, 10, 6), QTime(9, 0)).addSecs(60 * ++*dakika);
        });
        auto *sayfa = qobject_cast<DegerlendirmeSayfasi *>(ust());
        // The goals and records on the page belong to the chosen plan, so the plan is picked
        // before anything is added.
        bekle(sayfa->bepSec(*id));
        QCOMPARE(sayfa->amaclar().size(), 1);
        bekle(sayfa->kayitEkle(sayfa->amaclar().first(), u"+"_s));
        bekle(sayfa->kayitEkle(sayfa->amaclar().first(), u"-"_s));
        QCOMPARE(notifier->last().message, u"Değerlendirme eklendi"_s);
        QCOMPARE(sayfa->kayitlar().size(), 2);
        QCOMPARE(sayfa->kayitlar().first().performans, u"-"_s); // newest first
        // The visible history list must have taken in both records too, not only the page's own
        // data.
        QCOMPARE(sayfa->findChild<QListView *>(u"gecmisListesi"_s)->model()->rowCount(), 2);
    }

    // Each long-term goal is shown once, with its short-term goals under it.
    void detailShowsEachLongTermGoalOnce()
    {
        ac(u"/bep"_s);
        auto bepler = Di::instance().find<BepController>();
        Bep b;
        b.ogrenciId = Di::instance().find<OgrenciController>()->ogrenciler().first().id.value();
        b.egitimYili = u"2025 - 2026"_s;
        QList<BepAmac> amaclar;
        // Two short-term goals share long-term goal 1 and one belongs to goal 2, so three rows
        // must make two blocks.
        for (const auto &[uzun, kisa] : {std::pair{1, 1}, std::pair{1, 2}, std::pair{2, 3}}) {
            BepAmac a;
            a.dersId = 1;
            a.uzunDonemAmacId = uzun;
            a.kisaDonemAmacId = kisa;
            a.uzunDonemMetin = u"Uzun "_s + QString::number(uzun);
            a.kisaDonemMetin = u"Kısa "_s + QString::number(kisa);
            amaclar.append(a);
        }
        const auto id = bekle(bepler->olustur(b, amaclar, {}, {}));
        QVERIFY(id);
        ac(u"/bep/bepler/detay?id="_s + QString::number(*id));
        // The page loads its plan after it has opened, so the blocks are waited for.
        QTRY_COMPARE(ust()->findChildren<QWidget *>(u"amacBlogu"_s).size(), 2);
        QStringList uzunlar;
        for (const QLabel *l : ust()->findChildren<QLabel *>(u"uzunDonemAmac"_s))
            uzunlar << l->text();
        QCOMPARE(uzunlar.size(), 2);
        // With two labels, one occurrence of the first text means that the two differ.
        QCOMPARE(uzunlar.count(uzunlar.first()), 1);
    }

    void reportIsBuiltFromTheChosenPlan()
    {
        ac(u"/bep"_s);
        auto bepler = Di::instance().find<BepController>();
        const QList<Ogrenci> ogrenciler = Di::instance().find<OgrenciController>()->ogrenciler();
        QVERIFY(ogrenciler.size() >= 2);
        Bep b1, b2;
        b1.ogrenciId = *ogrenciler.at(0).id;
        b1.egitimYili = u"2024/2025"_s;
        b2.ogrenciId = *ogrenciler.at(1).id;
        b2.egitimYili = u"2025 - 2026"_s;
        BepUyesi u;
        u.unvan = u"Rehber Öğretmen"_s;
        u.adSoyad = u"Ayşe Öğretmen"_s;
        const auto id1 = bekle(bepler->olustur(b1, {}, {u}, {}));
        const auto id2 = bekle(bepler->olustur(b2, {}, {}, {}));
        // Another plan's detail state is on screen.
        bekle(bepler->detayYukle(*id2));
        // The local copy was filled in before the plan was stored and has no id yet; the report
        // needs it to find the plan's rows.
        b1.id = id1;
        const auto pdf = bekle(RaporlarSayfasi::pdfUret(b1));
        QVERIFY(pdf);
        const PdfText metin = PdfText::read(*pdf);
        const QString hepsi = metin.pages.join(u'\n');
        QVERIFY(hepsi.contains(ogrenciler.at(0).adSoyad));
        // The other student's name would show up if the report took its data from the detail state
        // loaded for b2.
        QVERIFY(!hepsi.contains(ogrenciler.at(1).adSoyad));
        // Text read from a PDF may lose or gain blanks, so the name is accepted either without
        // blanks on the last page or with its blank on any page.
        QVERIFY(metin.compact(int(metin.pages.size()) - 1).contains(u"AyşeÖğretmen"_s)
                || hepsi.contains(u"Ayşe Öğretmen"_s));
        // The slash in "2024/2025" becomes a hyphen, since a slash in a file name would be taken
        // as a folder separator.
        QVERIFY(RaporlarSayfasi::dosyaAdi(b1).endsWith(u"_2024-2025.pdf"_s));
    }

    // A plan detail page keeps its plan while another plan's detail state is
    // loaded elsewhere (the reports or evaluation page of plan B).
    void detailPageKeepsItsOwnPlan()
    {
        ac(u"/bep"_s);
        auto bepler = Di::instance().find<BepController>();
        const QList<Ogrenci> ogrenciler = Di::instance().find<OgrenciController>()->ogrenciler();
        QVERIFY(ogrenciler.size() >= 2);
        Bep b1, b2;
        b1.ogrenciId = *ogrenciler.at(0).id;
        b1.egitimYili = u"2024 - 2025"_s;
        b2.ogrenciId = *ogrenciler.at(1).id;
        b2.egitimYili = u"2025 - 2026"_s;
        const auto id1 = bekle(bepler->olustur(b1, {}, {}, {}));
        const auto id2 = bekle(bepler->olustur(b2, {}, {}, {}));
        QVERIFY(id1 && id2);
        ac(u"/bep/bepler/detay?id="_s + QString::number(*id1));
        auto *detay = qobject_cast<BepDetay *>(ust());
        QVERIFY(detay);
        // View 2 is the one with the loaded plan; the state is waited for because loading goes on
        // after the page has opened.
        QTRY_COMPARE(detay->gorunum(), 2);
        QCOMPARE(detay->bepId(), id1);

        // Puts the other plan into the controller's detail state, and the evaluation page opened
        // next works on that plan too.
        bekle(bepler->detayYukle(*id2));
        ac(u"/bep/degerlendirme"_s);
        auto *degerlendirme = qobject_cast<DegerlendirmeSayfasi *>(ust());
        bekle(degerlendirme->bepSec(*id2));
        QVERIFY(nav->back());
        QCoreApplication::processEvents();
        QCOMPARE(detay->bepId(), id1);
        // Reads the labels afresh on each call, so labels rebuilt in the meantime are seen.
        const auto metinler = [&] {
            QStringList out;
            for (const QLabel *l : detay->findChildren<QLabel *>())
                out.append(l->text());
            return out.join(u'\n');
        };
        // The school years tell the plans apart: the page must show that of b1 and not that of b2.
        QVERIFY(metinler().contains(u"2024 - 2025"_s));
        QVERIFY(!metinler().contains(u"2025 - 2026"_s));
    }

    // A student search narrows the student list, not the names the wizard's
    // summary shows; the student page lists every plan of the student,
    // whatever status the plan list is filtered by.
    void studentNamesAndPlansIgnoreTheListFilters()
    {
        ac(u"/bep"_s);
        auto ogrenciCtrl = Di::instance().find<OgrenciController>();
        auto bepler = Di::instance().find<BepController>();
        // A copy, taken before the search empties the list it came from.
        const Ogrenci secilen = ogrenciCtrl->ogrenciler().first();
        Bep taslak, aktif;
        taslak.ogrenciId = aktif.ogrenciId = *secilen.id;
        taslak.egitimYili = u"2024 - 2025"_s;
        aktif.egitimYili = u"2025 - 2026"_s;
        aktif.durum = BepDurum::aktif;
        QVERIFY(bekle(bepler->olustur(taslak, {}, {}, {})));
        QVERIFY(bekle(bepler->olustur(aktif, {}, {}, {})));

        // Matches no student, so the list is empty while the names must still be found.
        ogrenciCtrl->arama = u"hiç kimse böyle adlanmaz"_s;
        bekle(ogrenciCtrl->yukle());
        QVERIFY(ogrenciCtrl->ogrenciler().isEmpty());
        // A draft of its own, without a wizard around it. It is declared before the summary that
        // uses it and so outlives it.
        BepOlusturState durum;
        durum.ogrenciId = *secilen.id;
        Adim6Ozet ozet(durum);
        ozet.yenile();
        QVERIFY(ozet.metinler().contains(secilen.adSoyad));
        QCOMPARE(ui::ogrenciAdi(*secilen.id), secilen.adSoyad);

        // Hides the draft plan from the plan list; the student's page must list both plans all the
        // same.
        bepler->durumFiltresi = BepDurum::aktif;
        bekle(bepler->yukle());
        ac(u"/bep/ogrenciler/detay?id="_s + QString::number(*secilen.id));
        auto *detay = qobject_cast<OgrenciDetay *>(ust());
        QVERIFY(detay);
        QTRY_COMPARE(detay->bepler().size(), 2);
        // The student's page must not get its full list by changing the shared filter, and the
        // plan list must still hold active plans only.
        QCOMPARE(bepler->durumFiltresi(), std::optional<BepDurum>(BepDurum::aktif));
        for (const Bep &b : bepler->bepler())
            QCOMPARE(b.durum, BepDurum::aktif);
    }

    void settingsAreStoredAndApplied()
    {
        ac(u"/bep/ayarlar"_s);
        auto *sayfa = qobject_cast<AyarlarSayfasi *>(ust());
        auto tema = Di::instance().find<BepThemeController>();
        // Changing the palette has two effects: the active colours switch at once and the code is
        // stored in the preferences.
        tema->degistir(AppPalette::fromKod(u"yesil"_s));
        QCOMPARE(AppColors::aktifPalet().kod, u"yesil"_s);
        QCOMPARE(Preferences::instance().text(BepThemeController::tercihAnahtari()), u"yesil"_s);
        sayfa->seviyeSec(LogLevel::error);
        QCOMPARE(logger().minimumSeviye(), LogLevel::error);
        // Earlier entries are removed so that the count covers only what the next call logs.
        logger().temizle();
        AyarlarSayfasi::testLoglariUret();
        // With the level at error, a single one of the test messages is kept.
        QCOMPARE(logger().kayitlar().size(), 1);
        QCOMPARE(logger().kayitlar().first().mesaj, u"Hata log testi"_s);
        // The palette and the logger's level are not held by this object, so they are set back by
        // hand for the tests that follow.
        tema->degistir(AppPalette::fromKod(u"mavi"_s));
        logger().setMinimumSeviye(LogLevel::debug);
    }
};

NUVELA_REGISTER_TEST(BepPresentationTest);
#include "presentation_test.moc"
