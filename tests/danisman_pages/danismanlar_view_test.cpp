/*
 * Drives the counsellor list page against a fake service that answers with a small fixed
 * directory. page() opens the view and waits for the first list. The tests then type, choose
 * filters or click into cards, and check the rows shown, the requests sent, the route and the
 * links opened. Cards are painted by a delegate and are not widgets, so click() works out
 * positions from the delegate's own geometry. init() installs the default answer before a page
 * exists, and a test that needs other data replaces it.
 */
#include "danisman_controllers/danisman_auth_fixture.h"
#include "support/recording_platform.h"
#include "support/screenshots.h"
#include "support/test_main.h"

#include "core/navigation/ui_animations.h"
#include "modules/danisman/controllers/danisman_mesaj_controller.h"
#include "modules/ortak/controllers/danisman_profile_controller.h"
#include "modules/ortak/views/danisman/danisman_ui.h"
#include "modules/ortak/views/danisman/danismanlar/danisman_kart_delegate.h"
#include "modules/ortak/views/danisman/danismanlar/danismanlar_view.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>

namespace {
// A relative path: gets() compares only the end of the request path with it.
const QString kPath = QStringLiteral("danisman/danismanlar.php");

// Builds a record with the two basic fields and copies the extra ones over it. A key given in both
// places takes the value from extra.
Json counsellor(qint64 id, const char *name, const Json &extra = Json::object())
{
    Json j{{"id", id}, {"ad_soyad", name}};
    for (auto it = extra.begin(); it != extra.end(); ++it)
        j[it.key()] = it.value();
    return j;
}

// The three records are chosen so that each filter and sort order gives a telling result. Ratings
// of 4.1, 4.9 and 4.5 and experience of 3, 12 and 7 years both sort to 2, 3, 1. The third has no
// fee and a phone number that is too short; the second has no approval state, phone or e-mail.
Json directory()
{
    return Json::array({
        counsellor(1,
                   "Ayşe Demir",
                   {{"online_gorusme", 1},
                    {"onay_durumu", "onaylandi"},
                    {"rating", 4.1},
                    {"deneyim_yili", 3},
                    {"seans_ucreti", 900},
                    {"uzmanlik_alanlari", {"Klinik Psikoloji", "Aile Danışmanlığı"}},
                    {"telefon", "(0532) 111-22-33"},
                    {"email", "ayse@ornek.com"}}),
        counsellor(2,
                   "Can Öztürk",
                   {{"yuzyuze_gorusme", 1},
                    {"rating", 4.9},
                    {"deneyim_yili", 12},
                    {"seans_ucreti", 450},
                    {"uzmanlik_alanlari", {"Kariyer Danışmanlığı"}}}),
        counsellor(3,
                   "Zehra Aydın",
                   {{"online_gorusme", 1},
                    {"yuzyuze_gorusme", 1},
                    {"onay_durumu", "reddedildi"},
                    {"rating", 4.5},
                    {"deneyim_yili", 7},
                    {"uzmanlik_alanlari", {"Çocuk Psikolojisi", "Oyun Terapisi", "Okul Fobisi"}},
                    {"telefon", "123"}}),
    });
}
} // namespace

// Works on the view and on the shared profile controller, which tests look up to see when a search
// is over.
class DanismanlarViewTest : public QObject
{
    Q_OBJECT
    DanismanAuthFixture f;

    // Keeps only GET requests for the list, in the order they were sent, so traffic to other
    // endpoints cannot disturb the counts. The result is a copy and has to be fetched again after
    // new requests.
    QList<FakeService::Request> gets() const
    {
        QList<FakeService::Request> out;
        for (const auto &r : f.service->requests())
            if (r.path.endsWith(kPath) && r.method == "GET")
                out.append(r);
        return out;
    }

    // Answers list requests with the same data until another handler is set. The list is captured
    // by value because the handler runs after this function has returned.
    void answer(const Json &list)
    {
        f.service->respond(kPath, [list](const FakeService::Request &) {
            return DanismanAuthFixture::data(list);
        });
    }

    // Waits for a list that is not empty, so it suits only tests whose service returns at least
    // one counsellor. loadingAndEmptyStates() builds its view by hand for that reason.
    std::unique_ptr<DanismanlarView> page(int width = 900)
    {
        auto view = std::make_unique<DanismanlarView>();
        view->resize(width, 800);
        view->show();
        // Looked up after the view is built, so that the wait follows the controller the view
        // works with.
        auto c = DanismanProfileController::bul();
        f.waitUntil([&] { return !c->isLoading() && !c->danismanlar->isEmpty(); });
        QCoreApplication::processEvents();
        return view;
    }

    // The centre of a card's part, in list-viewport coordinates.
    static QPoint at(DanismanlarView &view, int row, DanismanKartDelegate::Alan alan)
    {
        QListView *list = view.list();
        const QRect rect = list->visualRect(list->model()->index(row, 0));
        const DanismanModel &d = view.model()->danisman(row);
        // The geometry depends on whether the card is open at this moment, so the point is worked
        // out anew for every click and not kept across one that opens or closes a card.
        const auto g = DanismanKartDelegate::geometri(rect, d, view.model()->isAcik(d.id));
        using A = DanismanKartDelegate::Alan;
        switch (alan) {
        case A::detay:
            return g.detay.center();
        case A::mesaj:
            return g.mesaj.center();
        case A::ara:
            return g.ara.center();
        case A::eposta:
            return g.eposta.center();
        case A::whatsapp:
            return g.whatsapp.center();
        // Clicks on the card itself aim at its text, away from the buttons, which have actions of
        // their own.
        case A::kart:
            return g.metin.center();
        }
        return {};
    }
    // The click goes to the viewport, since item views receive mouse events there and visualRect()
    // uses its coordinates. Events are then processed so that the next call sees the card in its
    // new state.
    static void click(DanismanlarView &view, int row, DanismanKartDelegate::Alan alan)
    {
        QTest::mouseClick(view.list()->viewport(), Qt::LeftButton, {}, at(view, row, alan));
        QCoreApplication::processEvents();
    }

private Q_SLOTS:
    void initTestCase() { UiAnimations::setEnabled(false); }
    void init()
    {
        f.setUpAuth();
        QList<RouteEntry> table;
        // The routes the tests lead to: the detail page, both message pages and the home page they
        // start from.
        for (const char *name : {"/danisman/detay/:id",
                                 "/danisman/harita",
                                 "/danisman/mesajlar",
                                 "/danisman/mesajlar-sayfa",
                                 "/danisman/home"})
            table.append({QString::fromLatin1(name), {}, {}, RouteTransition::fade});
        f.nav = std::make_unique<AppNavigator>(table);
        f.nav->replaceAll(QStringLiteral("/danisman/home"));
        // Must be in place before page() is called, because the view loads its list when it opens.
        answer(directory());
        // Shortens the typing pause to 60 ms. The waits of 150 ms in the tests are chosen to
        // outlast it.
        DanismanlarView::setSearchDebounceForTests(std::chrono::milliseconds(60));
    }
    void cleanup() { f.tearDownAuth(); }

    // Nobody has rated: no "0.0" stars; the fee reads as money, not "900 Seans".
    void unratedAndFeeTexts()
    {
        // Without a single review a dash is shown in place of a number.
        QCOMPARE(DanismanUi::puan(0.0, 0), QStringLiteral("—"));
        // One decimal is kept and rounded: 4.26 becomes 4.3.
        QCOMPARE(DanismanUi::puan(4.26, 12), QStringLiteral("4.3"));
        QCOMPARE(DanismanUi::ucret(900), QStringLiteral("₺900"));
        // Thousands are separated by a dot, as is usual in Turkish.
        QCOMPARE(DanismanUi::ucret(1250), QStringLiteral("₺1.250"));
    }

    void typingIsDebouncedIntoOneSearch()
    {
        auto view = page();
        // Drops the request of the first load, so the counts below begin at zero.
        f.service->clear();
        auto *box = view->findChild<QLineEdit *>(QStringLiteral("aramaKutusu"));
        QTest::keyClicks(box, QStringLiteral("ay"));
        QCOMPARE(gets().size(), 0); // nothing before the pause
        QVERIFY(f.waitUntil([&] { return gets().size() == 1; }));
        // Waits for more than two typing pauses, so that a second search for the same two letters
        // would show up.
        QTest::qWait(150);
        QCOMPARE(gets().size(), 1);
        QCOMPARE(gets().last().rawQuery, QStringLiteral("sayfa=1&limit=100&arama=ay"));
        QCOMPARE(DanismanProfileController::bul()->searchQuery(), QStringLiteral("ay"));

        // The cross searches at once without a term and cancels a pending one.
        QTest::keyClicks(box, QStringLiteral("e"));
        // The letter just typed has left a search pending, and the cross must replace it rather
        // than add to it.
        auto *cross = view->findChild<QToolButton *>(QStringLiteral("aramaTemizle"));
        QVERIFY(cross->isVisible());
        QTest::mouseClick(cross, Qt::LeftButton);
        QVERIFY(f.waitUntil([&] { return gets().size() == 2; }));
        // If the pending search had survived, it would be sent within this wait and the count
        // would be 3.
        QTest::qWait(150);
        QCOMPARE(gets().size(), 2);
        // Without a term the arama parameter is left out, not sent empty.
        QCOMPARE(gets().last().rawQuery, QStringLiteral("sayfa=1&limit=100"));
        QCOMPARE(box->text(), QString());

        // Enter sends a pending search once; Enter with nothing pending
        // sends nothing.
        QTest::keyClicks(box, QStringLiteral("el"));
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(gets().size(), 2); // sent, not answered yet
        QVERIFY(f.waitUntil([&] { return gets().size() == 3; }));
        QCOMPARE(gets().last().rawQuery, QStringLiteral("sayfa=1&limit=100&arama=el"));
        // The text has not changed and its search has already gone out, so this key press must not
        // repeat it.
        QTest::keyClick(box, Qt::Key_Return);
        QTest::qWait(150);
        QCOMPARE(gets().size(), 3);
    }

    // Two searches overlap, and the older one is answered last. The page must keep the result of
    // the newer search, whatever the order of the replies.
    void aLateReplyNeverReplacesTheNewerList()
    {
        auto view = page();
        // Replaces the default answer. A search for exactly "a" gets one counsellor after 400 ms,
        // and any other search gets two without that delay. The number of rows thus tells which
        // reply is on screen.
        f.service->respond(kPath, [](const FakeService::Request &r) {
            if (r.queryValue(QStringLiteral("arama")) == u"a") {
                FakeService::Reply slow
                    = DanismanAuthFixture::data(Json::array({counsellor(7, "Geç Gelen")}));
                slow.delay = std::chrono::milliseconds(400);
                return slow;
            }
            return DanismanAuthFixture::data(
                Json::array({counsellor(8, "Yeni Bir"), counsellor(9, "Yeni İki")}));
        });
        f.service->clear();
        auto *box = view->findChild<QLineEdit *>(QStringLiteral("aramaKutusu"));
        QTest::keyClicks(box, QStringLiteral("a"));
        // The first search must be on its way before the next letter is typed. Otherwise the
        // typing pause would merge both letters into one request.
        QVERIFY(f.waitUntil([&] { return gets().size() == 1; }));
        QTest::keyClicks(box, QStringLiteral("y"));
        // The list starts with three rows and the slow reply has one, so two rows can only come
        // from the newer search.
        QVERIFY(f.waitUntil([&] { return view->shownCount() == 2; }));
        QTest::qWait(500); // the slow reply for "a" has come and gone
        QCOMPARE(view->shownCount(), 2);
        QCOMPARE(view->model()->danisman(0).adSoyad, QStringLiteral("Yeni Bir"));
        QCOMPARE(view->findChild<QLabel *>(QStringLiteral("sonucSayisi"))->text(),
                 QStringLiteral("2 danışman"));
    }

    // An empty string means no choice in that group. The ids are listed in the order expected on
    // screen, and the badge is the number of groups set to something other than their default.
    void countedFiltersAreAppliedToTheList_data()
    {
        QTest::addColumn<QString>("gorusme");
        QTest::addColumn<QString>("onay");
        QTest::addColumn<QString>("siralama");
        QTest::addColumn<QString>("kategori");
        QTest::addColumn<QList<qint64>>("ids");
        QTest::addColumn<int>("badge");
        using L = QList<qint64>;
        QTest::newRow("none") << ""
                              << ""
                              << "varsayilan"
                              << "Tümü" << L{1, 2, 3} << 0;
        QTest::newRow("online") << "online"
                                << ""
                                << "varsayilan"
                                << "Tümü" << L{1, 3} << 1;
        QTest::newRow("face to face") << "yuzyuze"
                                      << ""
                                      << "varsayilan"
                                      << "Tümü" << L{2, 3} << 1;
        QTest::newRow("approved") << ""
                                  << "onaylandi"
                                  << "varsayilan"
                                  << "Tümü" << L{1} << 1;
        // Waiting is every state but approved and rejected (a missing one too).
        QTest::newRow("waiting") << ""
                                 << "beklemede"
                                 << "varsayilan"
                                 << "Tümü" << L{2} << 1;
        QTest::newRow("by rating") << ""
                                   << ""
                                   << "puan"
                                   << "Tümü" << L{2, 3, 1} << 1;
        QTest::newRow("by experience") << ""
                                       << ""
                                       << "deneyim"
                                       << "Tümü" << L{2, 3, 1} << 1;
        // 450 comes before 900, and counsellor 3, who has no fee, goes last instead of counting as
        // zero.
        QTest::newRow("by fee, none last") << ""
                                           << ""
                                           << "ucret"
                                           << "Tümü" << L{2, 1, 3} << 1;
        // A category matches part of a specialty: "Psikoloji" is found in both "Klinik Psikoloji"
        // and "Çocuk Psikolojisi".
        QTest::newRow("category") << ""
                                  << ""
                                  << "varsayilan"
                                  << "Psikoloji" << L{1, 3} << 1;
        QTest::newRow("category in any case") << ""
                                              << ""
                                              << "varsayilan"
                                              << "Çocuk" << L{3} << 1;
        // Online leaves 1 and 3, and "Aile" then keeps only 1. The approval group stays without a
        // choice, so the badge is 3.
        QTest::newRow("all four") << "online"
                                  << ""
                                  << "puan"
                                  << "Aile" << L{1} << 3;
    }
    void countedFiltersAreAppliedToTheList()
    {
        QFETCH(QString, gorusme);
        QFETCH(QString, onay);
        QFETCH(QString, siralama);
        QFETCH(QString, kategori);
        QFETCH(QList<qint64>, ids);
        QFETCH(int, badge);
        auto view = page();
        auto c = DanismanProfileController::bul();
        view->openFilterSheet();
        FiltreSheet *sheet = view->filtreSheet();
        QVERIFY(sheet);
        using B = DanismanlarView;
        // Clicks a chip in each group, also for default values, which shows that the defaults have
        // chips of their own and stay checked when clicked.
        for (const auto &[bolum, value] : {std::pair{B::gorusme, gorusme},
                                           std::pair{B::onay, onay},
                                           std::pair{B::siralama, siralama},
                                           std::pair{B::kategori, kategori}}) {
            QAbstractButton *chip = sheet->chip(bolum, value);
            // The chip is checked for null before the click, and the message names the value that
            // has no chip.
            QVERIFY2(chip, qPrintable(value));
            QTest::mouseClick(chip, Qt::LeftButton);
            QVERIFY(chip->isChecked());
        }
        // Picking a category can start a search, so the test lets the controller settle first. The
        // category is already in the controller before the apply button is pressed.
        QVERIFY(f.waitUntil([&] { return !c->isLoading(); }));
        QCOMPARE(c->selectedFilter(), kategori);
        // The badge and the rows are compared only after this click, as the choices take effect on
        // the list here.
        QTest::mouseClick(sheet->applyButton(), Qt::LeftButton);
        QCoreApplication::processEvents();
        QCOMPARE(view->filterCount(), badge);
        // Collects the ids row by row, so that the comparison covers the order as well as the
        // selection.
        QList<qint64> shown;
        for (int row = 0; row < view->shownCount(); ++row)
            shown.append(view->model()->danisman(row).id);
        QCOMPARE(shown, ids);
        QCOMPARE(view->findChild<QLabel *>(QStringLiteral("sonucSayisi"))->text(),
                 QString::number(ids.size()) + QStringLiteral(" danışman"));
        // The button for clearing filters is there only while the badge counts something.
        QCOMPARE(view->findChild<QToolButton *>(QStringLiteral("filtreleriTemizle"))->isVisible(),
                 badge > 0);

        // "Filtreleri temizle" puts everything back and searches again.
        f.service->clear();
        // Clearing must lead to exactly one search, even when several groups were set. The log was
        // emptied just before, so only that search is counted.
        view->clearFilters();
        QVERIFY(f.waitUntil([&] { return !c->isLoading() && view->shownCount() == 3; }));
        QCOMPARE(view->filterCount(), 0);
        QCOMPARE(c->selectedFilter(), QStringLiteral("Tümü"));
        QCOMPARE(gets().size(), 1);
    }

    // Choices made in the sheet are remembered apart from those in force. Closing keeps the chips
    // checked but changes neither list nor badge; applying later puts them into effect.
    void closingTheSheetWithTheCrossKeepsChoicesButNotTheBadge()
    {
        auto view = page();
        view->openFilterSheet();
        using B = DanismanlarView;
        QTest::mouseClick(view->filtreSheet()->chip(B::gorusme, QStringLiteral("online")),
                          Qt::LeftButton);
        QTest::mouseClick(view->filtreSheet()->chip(B::siralama, QStringLiteral("puan")),
                          Qt::LeftButton);
        QTest::mouseClick(view->filtreSheet()->closeButton(), Qt::LeftButton);
        // Closing may take a few turns of the event loop, so the test waits until the view no
        // longer has a sheet before opening a new one.
        QVERIFY(f.waitUntil([&] { return !view->filtreSheet(); }));
        QCOMPARE(view->filterCount(), 0);
        QCOMPARE(view->shownCount(), 3); // the list is untouched
        view->openFilterSheet();
        QVERIFY(view->filtreSheet()->chip(B::gorusme, QStringLiteral("online"))->isChecked());
        QVERIFY(view->filtreSheet()->chip(B::siralama, QStringLiteral("puan"))->isChecked());
        QTest::mouseClick(view->filtreSheet()->applyButton(), Qt::LeftButton);
        // Two groups are set, meeting type and order, and the online filter leaves counsellors 1
        // and 3.
        QCOMPARE(view->filterCount(), 2);
        QCOMPARE(view->shownCount(), 2);
    }

    // Follows the page from loading to an empty result. The reply is held back for 300 ms so that
    // the loading state can be observed.
    void loadingAndEmptyStates()
    {
        FakeService::Reply slow = DanismanAuthFixture::data(Json::array());
        slow.delay = std::chrono::milliseconds(300);
        f.service->respond(kPath, [slow](const FakeService::Request &) { return slow; });
        // Built without page(), which would wait for a row that never comes and also skip past the
        // loading state.
        DanismanlarView view;
        view.resize(900, 700);
        view.show();
        auto c = DanismanProfileController::bul();
        auto *stack = view.findChild<QStackedWidget *>();
        // Read straight after show(), before the event loop has had a chance to deliver the reply.
        QVERIFY(c->isLoading());
        QCOMPARE(stack->currentWidget()->objectName(), QStringLiteral("yukleniyor"));
        // No count is shown while loading, since a zero would look like a finished search.
        QVERIFY(!view.findChild<QLabel *>(QStringLiteral("sonucSayisi"))->isVisible());
        QVERIFY(f.waitUntil([&] { return !c->isLoading(); }));
        QCOMPARE(stack->currentWidget()->objectName(), QStringLiteral("bosDurum"));
        QCOMPARE(view.findChild<QLabel *>(QStringLiteral("sonucSayisi"))->text(),
                 QStringLiteral("0 danışman"));
    }

    void cardsOpenAndLeadToTheDetailPage()
    {
        auto view = page();
        using A = DanismanKartDelegate::Alan;
        // Row 1 holds the counsellor with id 2: the route carries the id, not the row.
        click(*view, 1, A::detay);
        QCOMPARE(f.nav->stackNames().last(), QStringLiteral("/danisman/detay/2"));
        // The detail button leads away without opening the card as a side effect.
        QVERIFY(!view->model()->isAcik(2));
        // Opening the second card must not close the first; several can be open together.
        click(*view, 0, A::kart);
        click(*view, 1, A::kart);
        QVERIFY(view->model()->isAcik(1) && view->model()->isAcik(2));
        // A tap on the open part (the statistics) closes the card.
        const QRect r = view->list()->visualRect(view->list()->model()->index(0, 0));
        // Passes true because this card was opened above, and the statistics belong to the open
        // part.
        const auto g = DanismanKartDelegate::geometri(r, view->model()->danisman(0), true);
        QTest::mouseClick(view->list()->viewport(), Qt::LeftButton, {}, g.istatistik.center());
        QVERIFY(!view->model()->isAcik(1));
        // An open card stays open after a new search that keeps it.
        answer(Json::array({counsellor(5, "Başka"), counsellor(2, "Can Öztürk")}));
        auto c = DanismanProfileController::bul();
        f.run(c->searchDanismanlar(QStringLiteral("c")));
        QVERIFY(f.waitUntil([&] { return view->shownCount() == 2; }));
        QVERIFY(view->model()->isAcik(2));
    }

    // Checks that the height of a card changes gradually and ends at the right values. The list is
    // loaded with animations off, and they are switched on only for the clicks.
    void openingAndClosingTakeAMoment()
    {
        auto view = page();
        // Switches animations back off when it goes out of scope. A failing check returns from the
        // test early, and the setting would otherwise stay on for later tests.
        struct Animations
        {
            Animations() { UiAnimations::setEnabled(true); }
            ~Animations() { UiAnimations::setEnabled(false); }
        } on;
        // Asks for the rectangle again at every call, as the height changes while the card opens.
        const auto height = [&] {
            return view->list()->visualRect(view->list()->model()->index(0, 0)).height();
        };
        const int closed = height();
        click(*view, 0, DanismanKartDelegate::Alan::kart);
        QVERIFY(view->model()->isAcik(1));
        // Straight after the click the card already counts as open, but its opening has not
        // reached 1.0 yet.
        QVERIFY(view->model()->acilma(1) < 1.0);
        QVERIFY(f.waitUntil([&] { return view->model()->acilma(1) >= 1.0; }, 1000));
        // Leaves the list a moment to lay itself out with the final value before the height is
        // measured.
        QTest::qWait(60);
        const int open = height();
        QVERIFY(open > closed + 100);
        click(*view, 0, DanismanKartDelegate::Alan::kart);
        QVERIFY(f.waitUntil([&] { return view->model()->acilma(1) <= 0.0; }, 1000));
        QTest::qWait(60);
        // The card must return to exactly its old height, with nothing left over from the
        // animation.
        QCOMPARE(height(), closed);
    }

    // Goes through the three contact buttons for a complete record, then for a failed launch, for
    // absent data and for a number that is too short.
    void contactButtonsOpenTheirLinks()
    {
        RecordingUrlLauncher launcher;
        auto view = page();
        using A = DanismanKartDelegate::Alan;
        // Opened first, so that at() takes the button positions from the open card.
        click(*view, 0, A::kart);
        click(*view, 0, A::ara);
        click(*view, 0, A::whatsapp);
        click(*view, 0, A::eposta);
        QCOMPARE(launcher.opened().size(), 3);
        // The links are recorded in click order: call, chat, e-mail. "(0532) 111-22-33" loses its
        // leading zero and punctuation and gains +90.
        QCOMPARE(launcher.opened().at(0).toString(), QStringLiteral("tel:+905321112233"));
        QVERIFY(launcher.opened().at(1).toString().endsWith(QStringLiteral("/905321112233")));
        QCOMPARE(launcher.opened().at(2).toString(), QStringLiteral("mailto:ayse@ornek.com"));

        launcher.failNext(); // no application takes the link
        click(*view, 0, A::ara);
        QCOMPARE(f.lastSnackbarText(), QStringLiteral("Hata|Arama başlatılamadı"));

        click(*view, 1, A::kart); // no phone, no e-mail
        click(*view, 1, A::ara);
        QCOMPARE(f.lastSnackbarText(), QStringLiteral("Uyarı|Telefon numarası bulunamadı"));
        click(*view, 1, A::eposta);
        QCOMPARE(f.lastSnackbarText(), QStringLiteral("Uyarı|E-posta adresi bulunamadı"));
        click(*view, 2, A::kart); // a number that is not ten digits opens nothing
        click(*view, 2, A::whatsapp);
        QCOMPARE(f.lastSnackbarText(), QStringLiteral("Hata|WhatsApp açılamadı"));
        // Three links opened and one attempt that failed make four. The clicks on rows 1 and 2 end
        // in a message and never reach the launcher.
        QCOMPARE(launcher.opened().size(), 4);
    }

    // The page width decides which message route is used; 500 and 1200 lie on either side of the
    // switch.
    void messageHandsTheConversationOver_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("route");
        QTest::newRow("narrow") << 500 << "/danisman/mesajlar";
        QTest::newRow("wide") << 1200 << "/danisman/mesajlar-sayfa";
    }
    void messageHandsTheConversationOver()
    {
        QFETCH(int, width);
        QFETCH(QString, route);
        auto auth = f.controller();
        // Makes the logged-in user the same counsellor as row 1 of the directory. It is set before
        // the page opens and before any card is clicked.
        DanismanModel me;
        me.id = 2;
        auth->currentUser = me;
        auto view = page(width);
        using A = DanismanKartDelegate::Alan;
        click(*view, 1, A::kart);
        click(*view, 1, A::mesaj); // the counsellor's own card does nothing
        QCOMPARE(f.nav->stackNames().last(), QStringLiteral("/danisman/home"));
        click(*view, 0, A::kart);
        click(*view, 0, A::mesaj);
        // The other party is handed over through this shared controller and not through the route,
        // which carries no id.
        auto mesaj = Di::instance().find<DanismanMesajController>();
        QVERIFY(mesaj);
        QCOMPARE(mesaj->karsiTarafId(), 1);
        QCOMPARE(mesaj->karsiTarafAd(), QStringLiteral("Ayşe Demir"));
        QCOMPARE(f.nav->stackNames().last(), route);
    }

    void cardTexts_data()
    {
        QTest::addColumn<QString>("json");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QStringList>("tags");
        // With only an id, the line falls back to a general title, and an absent approval state
        // reads as waiting.
        QTest::newRow("bare") << R"({"id":1})"
                              << "Danışman" << QStringList{"Onay Bekliyor"};
        // The line takes the first two specialties and leaves out the third. A count given as
        // text, "40", works like a number, and the tags must come in exactly this order.
        QTest::newRow("full")
            << R"({"id":1,"uzmanlik_alanlari":["A","B","C"],"online_gorusme":1,"yuzyuze_gorusme":true,
                  "degerlendirme_sayisi":12,"tamamlanan_seans":"40","onay_durumu":"onaylandi"})"
            << "A • B"
            << QStringList{"Online", "Yüz Yüze", "12 Değerlendirme", "40 Seans", "Onaylandı"};
        // A count of zero produces no tag, so only the approval state is left.
        QTest::newRow("rejected, zero counts")
            << R"({"id":1,"uzmanlik_alanlari":["Tek"],"degerlendirme_sayisi":0,"onay_durumu":"reddedildi"})"
            << "Tek" << QStringList{"Reddedildi"};
    }
    void cardTexts()
    {
        QFETCH(QString, json);
        QFETCH(QString, line);
        QFETCH(QStringList, tags);
        // Goes through the same JSON conversion as real replies but needs no page, because both
        // texts depend on the record alone.
        const DanismanModel d = DanismanModel::fromJson(Json::parse(json.toStdString()));
        QCOMPARE(DanismanKartDelegate::uzmanlikSatiri(d), line);
        QStringList texts;
        for (const auto &t : DanismanKartDelegate::etiketler(d))
            texts.append(t.text);
        QCOMPARE(texts, tags);
    }

    // Makes pictures of the list and of the filter sheet at each width, with the first card open
    // so that both card forms appear.
    void looksRightAtThreeWidths()
    {
        for (int width : {500, 900, 1400}) {
            auto view = page(width);
            click(*view, 0, DanismanKartDelegate::Alan::kart);
            // A card wider than the page would be cut off or need sideways scrolling; this is the
            // one thing checked here beyond the pictures.
            QVERIFY(view->list()->visualRect(view->list()->model()->index(0, 0)).width()
                    <= view->width());
            TestSupport::saveScreenshot(view.get(), QStringLiteral("danismanlar"), width, 800);
            view->openFilterSheet();
            TestSupport::saveScreenshot(
                view.get(), QStringLiteral("danismanlar_filtre"), width, 800);
            view->filtreSheet()->close();
        }
    }
};

// As the class is defined in a .cpp file, its moc output is included last, where the full
// definition is known.
NUVELA_REGISTER_TEST(DanismanlarViewTest);
#include "danismanlar_view_test.moc"
