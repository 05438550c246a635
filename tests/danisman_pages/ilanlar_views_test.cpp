/*
 * Tests the counsellor listing pages: the general list with its filter sheet and search, and a
 * counsellor's own list with status changes, deletion and creation. A fake service answers the
 * single listings endpoint, and tests compare the cards on show with the requests it recorded.
 * Both pages share one controller, so most tests first sign in where needed, let the initial loads
 * finish and clear the request log before building a page. Cards are painted by a delegate instead
 * of being widgets, so clicks are aimed through the delegate's own geometry. The last tests run
 * the real routes against a scenario and save screenshots.
 */
#include "danisman_controllers/danisman_auth_fixture.h"
#include "support/screenshots.h"
#include "support/test_main.h"

#include "core/guarded.h"
#include "core/navigation/ui_animations.h"
#include "modules/ortak/controllers/danisman_ilan_controller.h"
#include "modules/danisman/views/auth/danisman_login_view.h"
#include "modules/ortak/views/danisman/ilanlar/ilan_filtresi.h"
#include "modules/ortak/views/danisman/ilanlar/ilan_gorunum.h"
#include "modules/ortak/views/danisman/ilanlar/ilan_liste_govdesi.h"
#include "modules/danisman/views/pages/ilanlar/ilan_olustur_dialog.h"
#include "modules/ortak/views/danisman/ilanlar/ilan_sayfa_parcalari.h"
#include "modules/ortak/views/danisman/ilanlar/ilanlar_view.h"
#include "modules/danisman/views/pages/ilanlar/ilanlarim_view.h"
#include "routes/app_pages.h"
#include "support/scenario_service.h"
#include "widgets/auth_widgets.h"
#include "widgets/busy_button.h"
#include "widgets/icons/app_fonts.h"
#include "widgets/navigation/navigator_host.h"
#include "widgets/overlay/confirm_dialog.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QStackedWidget>
#include <QToolButton>

namespace {
// One endpoint serves everything: the method tells reading, creating, changing and deleting apart,
// and a GET with danisman_id asks for one counsellor's own listings.
const QString kIlan = QStringLiteral("danisman/danisman_ilanlari.php");

// Builds a model directly for tests of pure functions. The texts go through fromUtf8() because
// some of them contain Turkish letters.
DanismanIlanModel ilan(qint64 id,
                       const char *tip,
                       double fiyat,
                       qint64 sure,
                       const char *kategori = "",
                       const char *durum = "aktif")
{
    DanismanIlanModel i;
    i.id = id;
    i.ilanTipi = QString::fromUtf8(tip);
    i.fiyat = fiyat;
    i.sureDakika = sure;
    i.kategori = QString::fromUtf8(kategori);
    i.ilanDurumu = QString::fromUtf8(durum);
    return i;
}

QList<qint64> ids(const QList<DanismanIlanModel> &list)
{
    QList<qint64> out;
    for (const auto &i : list)
        out.append(i.id);
    return out;
}

// The ids in the order the cards are shown, after filtering and sorting, as opposed to what the
// controller holds.
QList<qint64> shownIds(IlanListeGovdesi *g)
{
    QList<qint64> out;
    for (int row = 0; row < g->model()->rowCount(); ++row)
        out.append(g->model()->ilan(row).id);
    return out;
}

// A listing as the service would send it. The optional fields vary with the id: odd ids have a
// description and the category "Kariyer", even ones an empty description and "Psikoloji", and
// multiples of 3 have no city. Several expected lists below rest on this pattern.
Json row(qint64 id,
         const char *tip,
         double fiyat,
         qint64 sure,
         const char *durum = "aktif",
         qint64 danismanId = 2)
{
    return Json{
        {"id", id},
        {"danisman_id", danismanId},
        {"danisman_ad_soyad", "Murat Kaya"},
        {"baslik", "İlan " + std::to_string(id)},
        {"aciklama", id % 2 ? "Haftalık program ve deneme analizi ile düzenli ilerleme." : ""},
        {"ilan_tipi", tip},
        {"fiyat", fiyat},
        {"sure_dakika", sure},
        {"kategori", id % 2 ? "Kariyer" : "Psikoloji"},
        {"sehir", id % 3 ? "Ankara" : ""},
        {"ilan_durumu", durum},
        {"max_katilimci", 6}};
}

// The all-listings rows: two online, one face to face, one workshop.
Json allRows()
{
    return Json::array({row(1, "online_gorusme", 900, 50),
                        row(2, "yuz_yuze", 300, 90),
                        row(3, "online_gorusme", 250, 60),
                        row(4, "atolye", 400, 120)});
}

Json ownRows()
{
    // All three belong to counsellor 9, the id that signIn() sets, with one row each for active,
    // passive and draft.
    return Json::array({row(11, "online_gorusme", 750, 50, "aktif", 9),
                        row(12, "grup_seansi", 249.6, 90, "pasif", 9),
                        row(13, "atolye", 1500, 120, "taslak", 9)});
}

// Searches from the top-level window and not just below `root`, because a dialog may be parented
// to the window. Pending events run first so that a dialog about to open or close has settled;
// null means that none is visible.
template<typename T>
T *visibleChild(QWidget *root)
{
    QCoreApplication::processEvents();
    for (T *w : root->window()->findChildren<T *>())
        if (w->isVisible())
            return w;
    return nullptr;
}
} // namespace

// Holds the service replies and the sign-in state for the listing tests. A new test usually calls
// signIn(), then loaded() or slowChanges(), and builds its page last.
class IlanlarViewsTest : public QObject
{
    Q_OBJECT
    DanismanAuthFixture f;
    // Both delays are read by the reply handler for every request, so a test can slow down the
    // service after init() has installed that handler.
    std::chrono::milliseconds m_ownDelay{0};
    std::chrono::milliseconds m_changeDelay{0};

    // Sets the current user directly without going through a login. Id 9 is what the request
    // bodies carry as danisman_id, the city is what the create dialog fills in, and the approval
    // state decides whether it opens at all.
    void signIn(const char *onay = "onaylandi")
    {
        DanismanModel m;
        m.id = 9;
        m.adSoyad = QStringLiteral("Elif Yıldırım");
        m.sehir = QStringLiteral("İstanbul");
        m.onayDurumu = QString::fromLatin1(onay);
        f.controller()->currentUser = m;
    }

    // Filters the recorded requests by endpoint and method, so traffic to other endpoints does not
    // disturb the counts.
    QList<FakeService::Request> requests(const QByteArray &method) const
    {
        QList<FakeService::Request> out;
        for (const auto &r : f.service->requests())
            if (r.path.endsWith(kIlan) && r.method == method)
                out.append(r);
        return out;
    }
    // The reads without danisman_id, meaning loads of the general list; reloads of the own list
    // are left out.
    QList<FakeService::Request> searches() const
    {
        QList<FakeService::Request> out;
        for (const auto &r : requests("GET"))
            if (r.queryValue(QStringLiteral("danisman_id")).isEmpty())
                out.append(r);
        return out;
    }

    // Waits until both lists have finished loading and then clears the log, so that a test counts
    // only requests it caused itself. Tests that need own listings call signIn() before this.
    std::shared_ptr<DanismanIlanController> loaded()
    {
        auto c = DanismanIlanController::bul();
        f.waitUntil([&] { return !c->isLoading() && !c->isLoadingIlanlarim(); });
        f.service->clear();
        return c;
    }

    // Signed in and loaded; changes are answered after 250 ms.
    std::shared_ptr<DanismanIlanController> slowChanges()
    {
        signIn();
        auto c = loaded();
        // Set once the lists are in. The delay applies to every request other than a GET and opens
        // a window in which a listing is busy.
        m_changeDelay = std::chrono::milliseconds(250);
        return c;
    }

    // Finds the viewport point for one part of a card by asking the delegate for the geometry of
    // that row.
    static QPoint at(IlanListeGovdesi *g, int r, IlanKartDelegate::Alan alan)
    {
        // Opening a card changes its height. Forcing the layout here keeps visualRect() from
        // returning positions from before the change.
        g->list()->doItemsLayout();
        const QModelIndex index = g->model()->index(r);
        const QRect rect = IlanKartDelegate::kartSatiri(g->list()->visualRect(index), index);
        const auto geo
            = IlanKartDelegate::geometri(rect, g->model()->ilan(r), r, g->model()->kip());
        switch (alan) {
        case IlanKartDelegate::Alan::kart:
            // The avatar stands for the card body: pressing it opens or closes the card.
            return geo.avatar.center();
        case IlanKartDelegate::Alan::sil:
            return geo.sil.center();
        default:
            // The status button and the profile button occupy the same action rectangle; which of
            // them a click means depends on whether own or general listings are shown.
            return geo.eylem.center();
        }
    }
    static void click(IlanListeGovdesi *g, int r, IlanKartDelegate::Alan alan)
    {
        // Item views receive mouse events on their viewport, and visualRect() uses viewport
        // coordinates, so the click must not go to the list itself.
        QTest::mouseClick(g->list()->viewport(), Qt::LeftButton, {}, at(g, r, alan));
        QCoreApplication::processEvents();
    }

private Q_SLOTS:
    void initTestCase()
    {
        UiAnimations::setEnabled(false);
        AppFonts::registerAll();
        // Shortens the wait between the last key press and the search request; the debounce test
        // chooses its own waiting time to fit these 60 ms.
        IlanlarView::setSearchDebounceForTests(std::chrono::milliseconds(60));
    }
    void init()
    {
        f.setUpAuth();
        m_ownDelay = std::chrono::milliseconds(0);
        m_changeDelay = std::chrono::milliseconds(0);
        // Installed anew for each test, after setUpAuth() has prepared the service.
        f.service->respond(kIlan, [this](const FakeService::Request &r) {
            if (r.method == "GET") {
                FakeService::Reply reply = DanismanAuthFixture::data(
                    r.queryValue(QStringLiteral("danisman_id")).isEmpty() ? allRows() : ownRows());
                if (!r.queryValue(QStringLiteral("danisman_id")).isEmpty())
                    reply.delay = m_ownDelay;
                return reply;
            }
            // Changes are acknowledged but not applied to the rows, so a reload after a status
            // change returns the same three listings as before.
            FakeService::Reply ok
                = FakeService::json(Json{{"success", true}, {"message", "Tamam"}});
            ok.delay = m_changeDelay;
            return ok;
        });
    }
    void cleanup() { f.tearDownAuth(); }

    // Every choice the badge counts also shapes the list, and nothing else does.
    void filterCountMatchesWhatIsShown_data()
    {
        // The columns are the three filter choices, then the expected badge count and the ids
        // expected on show, in order.
        QTest::addColumn<QString>("kategori");
        QTest::addColumn<QString>("tip");
        QTest::addColumn<QString>("siralama");
        QTest::addColumn<int>("count");
        QTest::addColumn<QList<qint64>>("shown");
        // "Tümü", an empty kind and "varsayilan" are the neutral values: none is counted and the
        // list keeps its order.
        QTest::newRow("none") << "Tümü"
                              << ""
                              << "varsayilan" << 0 << QList<qint64>{1, 2, 3, 4, 5};
        QTest::newRow("kind") << "Tümü"
                              << "online_gorusme"
                              << "varsayilan" << 1 << QList<qint64>{1, 3};
        // Prices for ids 1 to 5 are 900, 300, 250, 400 and 250. Ids 3 and 5 tie at 250 and must
        // keep their original order, so the sort has to be stable.
        QTest::newRow("price order keeps ties") << "Tümü"
                                                << ""
                                                << "fiyat" << 1 << QList<qint64>{3, 5, 2, 4, 1};
        // Durations are 50, 90, 60, 120 and 60 minutes, so 3 and 5 tie again and stay in order
        // between 1 and 2.
        QTest::newRow("duration order") << "Tümü"
                                        << ""
                                        << "sure" << 1 << QList<qint64>{1, 3, 5, 2, 4};
        // Matches id 1 and also id 5, whose category is "kariyer planı": the match ignores case
        // and accepts the category as part of a longer text.
        QTest::newRow("category, case aside") << "Kariyer"
                                              << ""
                                              << "varsayilan" << 1 << QList<qint64>{1, 5};
        // Id 4 has its category in Turkish capitals. Plain Unicode lowercasing turns "İ" into an i
        // followed by a combining dot, which would not equal the "i" of the filter text.
        QTest::newRow("Turkish capitals") << "Kişisel Gelişim"
                                          << ""
                                          << "varsayilan" << 1 << QList<qint64>{4};
        // The category leaves 1 and 5, and the kind then leaves 1. The price order still counts
        // although a single card cannot show it, which makes 3.
        QTest::newRow("all three") << "Kariyer"
                                   << "online_gorusme"
                                   << "fiyat" << 3 << QList<qint64>{1};
    }
    void filterCountMatchesWhatIsShown()
    {
        QFETCH(QString, kategori);
        QFETCH(QString, tip);
        QFETCH(QString, siralama);
        QFETCH(int, count);
        QFETCH(QList<qint64>, shown);
        const QList<DanismanIlanModel> list{ilan(1, "online_gorusme", 900, 50, "Kariyer"),
                                            ilan(2, "yuz_yuze", 300, 90, "Psikoloji"),
                                            ilan(3, "online_gorusme", 250, 60, "Aile"),
                                            ilan(4, "atolye", 400, 120, "KİŞİSEL GELİŞİM"),
                                            ilan(5, "grup_seansi", 250, 60, "kariyer planı")};
        const IlanFiltresi filtre{kategori, tip, siralama};
        // Count and list come from the same filter object; a new criterion has to be added to
        // both, or the badge would disagree with the cards.
        QCOMPARE(filtre.aktifSayisi(), count);
        QCOMPARE(ids(filtre.uygula(list)), shown);
    }

    void kindLook_data()
    {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<int>("position");
        QTest::addColumn<bool>("own");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("shortLabel");
        QTest::addColumn<QColor>("from");
        // A known kind has a fixed label, short label and colour.
        QTest::newRow("known kind") << "grup_seansi" << 3 << false << "Grup Seansı"
                                    << "Grup" << QColor(0xA1, 0x8C, 0xD1);
        // An unknown kind uses its code as the label and the first word of it as the short label.
        // In the general list its colour depends on the position: 4, 5 and 7 give three different
        // ones.
        QTest::newRow("unknown, position 7") << "canli yayin" << 7 << false << "canli yayin"
                                             << "canli" << QColor(0x11, 0x99, 0x8E);
        QTest::newRow("unknown, position 4") << "x" << 4 << false << "x"
                                             << "x" << QColor(0x00, 0x5D, 0xA9);
        QTest::newRow("unknown, position 5") << "x" << 5 << false << "x"
                                             << "x" << QColor(0x28, 0x35, 0x93);
        // Among own listings, position 7 gets the colour that position 4 has in the general list,
        // not the one position 7 has there.
        QTest::newRow("unknown on own listings") << "canli yayin" << 7 << true << "canli yayin"
                                                 << "canli" << QColor(0x00, 0x5D, 0xA9);
    }
    // Feeds each row to IlanGorunum::tip(), turning the own flag into the display mode.
    void kindLook()
    {
        QFETCH(QString, kod);
        QFETCH(int, position);
        QFETCH(bool, own);
        QFETCH(QString, label);
        QFETCH(QString, shortLabel);
        QFETCH(QColor, from);
        const auto t = IlanGorunum::tip(
            kod, position, own ? IlanGorunum::Kip::kendi : IlanGorunum::Kip::genel);
        QCOMPARE(t.etiket, label);
        QCOMPARE(t.kisaEtiket, shortLabel);
        QCOMPARE(t.from, from);
    }

    // "Max Kişi" only for group sessions and workshops; empty fields drop their tags.
    void figuresAndTags()
    {
        DanismanIlanModel i = ilan(1, "online_gorusme", 100.5, 45);
        QCOMPARE(IlanKartDelegate::figurler(i, 0, IlanGorunum::Kip::genel).size(), 3);
        // Prices appear without decimals and are rounded, so 100.5 becomes ₺101.
        QCOMPARE(IlanKartDelegate::figurler(i, 0, IlanGorunum::Kip::genel).first().value,
                 QStringLiteral("₺101"));
        // Category, city and owner are still empty, which leaves two tags. Once the three are
        // filled in, the same call gives five.
        QCOMPARE(IlanKartDelegate::etiketler(i, 0, IlanGorunum::Kip::genel).size(), 2);
        i.ilanTipi = QStringLiteral("atolye");
        i.kategori = QStringLiteral("Kariyer");
        i.sehir = QStringLiteral("Ankara");
        i.danismanAdSoyad = QStringLiteral("Murat Kaya");
        i.ilanDurumu = QStringLiteral("taslak");
        // A workshop gets the participant limit as its last figure, while the online meeting above
        // ended at three figures.
        QCOMPARE(IlanKartDelegate::figurler(i, 0, IlanGorunum::Kip::kendi).last().caption,
                 QStringLiteral("Max Kişi"));
        const auto own = IlanKartDelegate::etiketler(i, 0, IlanGorunum::Kip::kendi);
        QCOMPARE(own.size(), 4); // status, kind, category, city; never the owner
        QCOMPARE(own.first().text, QStringLiteral("taslak"));
        QCOMPARE(IlanKartDelegate::etiketler(i, 0, IlanGorunum::Kip::genel).size(), 5);
    }

    void statusFilter_data()
    {
        QTest::addColumn<QString>("durum");
        QTest::addColumn<QList<qint64>>("shown");
        QTest::newRow("all") << "" << QList<qint64>{1, 2, 3};
        QTest::newRow("active") << "aktif" << QList<qint64>{1};
        // "pasif" means everything that is not active, so the draft with id 3 is included.
        QTest::newRow("not active, drafts too") << "pasif" << QList<qint64>{2, 3};
    }
    // Kind, price and duration are the same in all three listings; the status alone decides which
    // of them remain.
    void statusFilter()
    {
        QFETCH(QString, durum);
        QFETCH(QList<qint64>, shown);
        const QList<DanismanIlanModel> list{ilan(1, "atolye", 1, 1, "", "aktif"),
                                            ilan(2, "atolye", 1, 1, "", "pasif"),
                                            ilan(3, "atolye", 1, 1, "", "taslak")};
        QCOMPARE(ids(durumaGore(list, durum)), shown);
    }

    // Through the sheet: the badge, the count line and the cards agree; chips
    // that were not applied change none of them.
    void listingsSheetAppliesWhatItCounts()
    {
        signIn();
        auto c = loaded();
        IlanlarView view;
        view.resize(900, 800);
        view.show();
        IlanListeGovdesi *g = view.govde();
        QCOMPARE(g->sonucSayisi()->text(), QStringLiteral("4 ilan"));

        view.openFilterSheet();
        auto *sheet = view.filtreSheet();
        QVERIFY(sheet);
        // Chips in the sheet are choices in waiting. Until they are applied, the badge stays at 0
        // and all four cards remain.
        sheet->chip(IlanlarView::tip, QStringLiteral("online_gorusme"))->click();
        sheet->chip(IlanlarView::siralama, QStringLiteral("fiyat"))->click();
        QCOMPARE(view.filterCount(), 0);
        QCOMPARE(shownIds(g), (QList<qint64>{1, 2, 3, 4}));
        sheet->applyButton()->click();
        QVERIFY(!view.filtreSheet());
        QCOMPARE(view.filterCount(), 2);
        // The online listings are 1 at 900 and 3 at 250; in price order that gives 3, then 1.
        QCOMPARE(shownIds(g), (QList<qint64>{3, 1}));
        QCOMPARE(g->sonucSayisi()->text(), QStringLiteral("2 ilan"));
        QVERIFY(g->temizleLinki()->isVisible());
        QVERIFY(searches().isEmpty()); // kind and order are never sent

        // A chip changed and the sheet closed by its cross: nothing shown changes.
        view.openFilterSheet();
        // Selecting the empty kind clears the kind. Closing by the cross leaves the shown list
        // alone, yet the sheet keeps the choice, and the apply further down puts it into effect.
        view.filtreSheet()->chip(IlanlarView::tip, QString())->click();
        view.filtreSheet()->closeButton()->click();
        QCOMPARE(view.filterCount(), 2);
        QCOMPARE(shownIds(g), (QList<qint64>{3, 1}));

        // A category reloads at once (with the search text) and counts once applied.
        c->searchQuery = QStringLiteral("kariyer");
        view.openFilterSheet();
        view.filtreSheet()->chip(IlanlarView::kategori, QStringLiteral("Kariyer"))->click();
        QVERIFY(f.waitUntil([&] { return searches().size() == 1 && !c->isLoading(); }));
        // The query carries the search text but no category parameter; the category itself is
        // matched locally.
        QCOMPARE(searches().last().rawQuery, QStringLiteral("sayfa=1&limit=100&arama=kariyer"));
        view.filtreSheet()->applyButton()->click();
        QCOMPARE(view.filterCount(), 2); // kind was cleared above, order and category remain
        // The service answers with all four rows again. Odd ids have the category "Kariyer", which
        // leaves 1 and 3, and the price order puts 3 first; the same pair as before, now without a
        // kind filter.
        QCOMPARE(shownIds(g), (QList<qint64>{3, 1}));

        // "Filtreleri temizle": everything back, one reload, search text kept.
        g->temizleLinki()->click();
        // Waiting for exactly two searches in total means that clearing several filters costs one
        // reload, not one for each filter.
        QVERIFY(f.waitUntil([&] { return searches().size() == 2 && !c->isLoading(); }));
        QCOMPARE(view.filterCount(), 0);
        QCOMPARE(c->selectedKategori(), QStringLiteral("Tümü"));
        QCOMPARE(c->searchQuery(), QStringLiteral("kariyer"));
        QCOMPARE(shownIds(g), (QList<qint64>{1, 2, 3, 4}));
        QVERIFY(!g->temizleLinki()->isVisible());
    }

    // Four key presses must end in one request, and the clear button must reload without the
    // search text.
    void searchIsDebouncedAndClearReloads()
    {
        auto c = loaded();
        IlanlarView view;
        view.show();
        QTest::keyClicks(view.searchBox(), QStringLiteral("aile"));
        QVERIFY(view.clearSearchButton()->isVisible());
        QVERIFY(f.waitUntil([&] { return searches().size() == 1; }));
        // Twice the 60 ms debounce, so a second request on its way would have been recorded before
        // the count is checked.
        QTest::qWait(120);
        QCOMPARE(searches().size(), 1);
        QCOMPARE(searches().first().rawQuery, QStringLiteral("sayfa=1&limit=100&arama=aile"));
        QVERIFY(f.waitUntil([&] { return !c->isLoading(); }));
        view.clearSearchButton()->click();
        QVERIFY(f.waitUntil([&] { return searches().size() == 2; }));
        // An empty search drops the parameter altogether instead of sending it without a value.
        QCOMPARE(searches().last().rawQuery, QStringLiteral("sayfa=1&limit=100"));
        QVERIFY(view.searchBox()->text().isEmpty());
        QVERIFY(!view.clearSearchButton()->isVisible());
    }

    void cardOpensAndLeadsToTheCounsellor()
    {
        auto c = loaded();
        // Replaces the loaded rows: listing 1 belongs to counsellor 2, listing 2 has owner 0.
        c->ilanlar = QList<DanismanIlanModel>{
            DanismanIlanModel::fromJson(row(1, "atolye", 400, 90)),
            DanismanIlanModel::fromJson(row(2, "atolye", 400, 90, "aktif", 0))};
        // The routes have no page builder, because the navigator's stack of names is all this test
        // looks at.
        AppNavigator nav({{QStringLiteral("/danisman/home"), {}, {}, RouteTransition::fade},
                          {QStringLiteral("/danisman/detay/:id"), {}, {}, RouteTransition::fade}});
        nav.replaceAll(QStringLiteral("/danisman/home"));
        IlanlarView view;
        view.resize(900, 800);
        view.show();
        IlanListeGovdesi *g = view.govde();
        // The card has to be opened before its profile button can be pressed. Opening alone does
        // not navigate, so the depth stays 1.
        click(g, 0, IlanKartDelegate::Alan::kart);
        QVERIFY(g->model()->isAcik(1));
        QCOMPARE(nav.depth(), 1);
        click(g, 0, IlanKartDelegate::Alan::profil);
        QCOMPARE(nav.stackNames().last(), QStringLiteral("/danisman/detay/2"));
        // A listing without an owner leads nowhere.
        click(g, 1, IlanKartDelegate::Alan::kart);
        click(g, 1, IlanKartDelegate::Alan::profil);
        // Still the home and one detail page: owner 0 adds no route.
        QCOMPARE(nav.depth(), 2);
        click(g, 0, IlanKartDelegate::Alan::kart);
        // Cards open and close independently, so closing listing 1 leaves listing 2 open.
        QVERIFY(!g->model()->isAcik(1));
        QVERIFY(g->model()->isAcik(2));
    }

    // One press of the status button sends one change, however often it is pressed.
    void statusChangeSendsOnce_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("sent");
        // Row numbers match the own listings: 0 is active (id 11), 1 passive (id 12) and 2 a draft
        // (id 13). A listing that is not active becomes active, drafts included.
        QTest::newRow("active to passive") << 0 << "pasif";
        QTest::newRow("passive to active") << 1 << "aktif";
        QTest::newRow("draft to active") << 2 << "aktif";
    }
    void statusChangeSendsOnce()
    {
        QFETCH(int, row);
        QFETCH(QString, sent);
        // The 250 ms reply delay keeps the change in flight while the button is pressed again.
        auto c = slowChanges();
        IlanlarimView view(false);
        view.resize(900, 900);
        view.show();
        IlanListeGovdesi *g = view.govde();
        // The status button belongs to the opened card, so the card is opened first.
        click(g, row, IlanKartDelegate::Alan::kart);
        click(g, row, IlanKartDelegate::Alan::durum);
        click(g, row, IlanKartDelegate::Alan::durum);
        QVERIFY(f.waitUntil([&] { return requests("PUT").size() == 1; }));
        // The listing stays busy until the reply arrives. The press after this check falls into
        // that time and must not send anything.
        QVERIFY(g->model()->isMesgul(g->model()->ilan(row).id));
        click(g, row, IlanKartDelegate::Alan::durum);
        // Ends only when the change has been answered and the own list has been fetched again, so
        // the counts below are final.
        QVERIFY(f.waitUntil([&] { return c->busyIds->isEmpty() && !c->isLoadingIlanlarim(); }));
        QCOMPARE(requests("PUT").size(), 1);
        const Json body = requests("PUT").first().json;
        // Compares the exact text, so both the fields and their order count. For row 0 the id is
        // 11 + 0 and the status sent is "pasif".
        QCOMPARE(QString::fromStdString(body.dump()),
                 QStringLiteral("{\"id\":%1,\"danisman_id\":9,\"ilan_durumu\":\"%2\"}")
                     .arg(11 + row)
                     .arg(sent));
        QCOMPARE(requests("GET").size(), 1); // the own list reloads
        QCOMPARE(f.notifier->last().message, QStringLiteral("İlan durumu %1 yapıldı").arg(sent));
    }

    // Deletes row 1, listing 12: first with the question refused, then with it accepted.
    void deleteAsksFirstAndSendsOnce()
    {
        auto c = slowChanges();
        IlanlarimView view(false);
        view.resize(900, 900);
        view.show();
        IlanListeGovdesi *g = view.govde();
        click(g, 1, IlanKartDelegate::Alan::kart);

        click(g, 1, IlanKartDelegate::Alan::sil);
        auto *dialog = visibleChild<ConfirmDialog>(&view);
        QVERIFY(dialog);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("İlanı Sil"));
        QVERIFY(dialog->findChild<QWidget *>(QStringLiteral("confirmIcon")));
        dialog->reject();
        QCoreApplication::processEvents();
        // Allows time for a request sent by mistake to show up before its absence is checked.
        QTest::qWait(50);
        QVERIFY(requests("DELETE").isEmpty());

        click(g, 1, IlanKartDelegate::Alan::sil);
        // Each press on delete opens a new question, so the dialog is searched for again and the
        // earlier pointer is not reused.
        dialog = visibleChild<ConfirmDialog>(&view);
        QVERIFY(dialog);
        auto *confirm = dialog->findChild<QAbstractButton *>(QStringLiteral("confirmButton"));
        QCOMPARE(confirm->text(), QStringLiteral("Sil"));
        confirm->click();
        QVERIFY(!dialog->isVisible());
        // While the deletion is on its way the card asks no second time.
        click(g, 1, IlanKartDelegate::Alan::sil);
        QVERIFY(!visibleChild<ConfirmDialog>(&view));
        QVERIFY(f.waitUntil([&] { return requests("DELETE").size() == 1; }));
        // The listing is released once the reply is in; counting after that catches a second
        // request as well.
        QVERIFY(f.waitUntil([&] { return c->busyIds->isEmpty(); }));
        QCOMPARE(requests("DELETE").size(), 1);
        QCOMPARE(QString::fromStdString(requests("DELETE").first().json.dump()),
                 QStringLiteral("{\"id\":12,\"danisman_id\":9}"));
        QCOMPARE(f.notifier->last().title, QStringLiteral("Silindi"));
    }

    void ownListingsCountsAndStatusFilter()
    {
        // Approval is still pending here, which matters at the end: the text for an empty list
        // explains the approval requirement.
        signIn("beklemede");
        auto c = loaded();
        IlanlarimView view(false);
        view.resize(900, 900);
        view.show();
        IlanListeGovdesi *g = view.govde();
        const auto text = [&](const char *name) {
            return view.findChild<QLabel *>(QString::fromLatin1(name))->text();
        };
        QCOMPARE(text("aktifSayisi"), QStringLiteral("1"));
        // The passive counter leaves the draft out, while the "pasif" filter below shows it
        // together with the passive listing. The total of 3 includes all of them.
        QCOMPARE(text("pasifSayisi"), QStringLiteral("1"));
        QCOMPARE(text("toplamSayisi"), QStringLiteral("3"));
        QCOMPARE(g->sonucSayisi()->text(), QStringLiteral("3 ilan"));

        // The status chips filter at once; the badge and the count follow.
        view.openFilterSheet();
        // Unlike the sheet of the general list, this one needs no apply button; its choice takes
        // effect on the click and survives closing the sheet.
        view.filtreSheet()->chip(0, QStringLiteral("pasif"))->click();
        QCOMPARE(shownIds(g), (QList<qint64>{12, 13}));
        QCOMPARE(view.filterCount(), 1);
        // The count line gives all own listings, not those the filter shows.
        QCOMPARE(g->sonucSayisi()->text(), QStringLiteral("3 ilan"));
        view.filtreSheet()->closeButton()->click();
        QVERIFY(g->temizleLinki()->isVisible());
        view.setSelectedDurum(QStringLiteral("aktif"));
        QCOMPARE(shownIds(g), (QList<qint64>{11}));
        g->temizleLinki()->click();
        QCOMPARE(shownIds(g), (QList<qint64>{11, 12, 13}));
        QCOMPARE(view.filterCount(), 0);

        // Nothing passes: its own state, not the empty one.
        c->ilanlarim = QList<DanismanIlanModel>{ilan(11, "atolye", 1, 1, "", "pasif")};
        // The only listing is passive and the filter asks for active ones, so the page says that
        // the filter matches nothing.
        view.setSelectedDurum(QStringLiteral("aktif"));
        QCOMPARE(g->stack()->currentWidget()->objectName(), QStringLiteral("filtreBos"));
        // The active filter is still set, but with no listings at all the empty state takes
        // precedence over the filter state.
        c->ilanlarim = QList<DanismanIlanModel>{};
        QCOMPARE(g->stack()->currentWidget()->objectName(), QStringLiteral("bosDurum"));
        QCOMPARE(g->stack()->currentWidget()->findChild<QLabel *>(QStringLiteral("bosAlt"))->text(),
                 QStringLiteral("İlan oluşturmak için admin onayı gereklidir"));
    }

    void createDialogOnlyForApprovedCounsellors()
    {
        // A rejected counsellor gets a notification instead of the form.
        signIn("reddedildi");
        auto c = loaded();
        IlanlarimView view(false);
        view.show();
        view.newButton()->click();
        QVERIFY(!view.createDialog());
        QCOMPARE(f.notifier->last().title, QStringLiteral("Yetki Yok ⚠️"));

        // The same page stays in use, so approval is read when the button is pressed, not when the
        // page is built.
        signIn();
        view.newButton()->click();
        IlanOlusturDialog *dialog = view.createDialog();
        QVERIFY(dialog);
        // The city starts out as that of the signed-in counsellor and can be edited like the other
        // fields.
        QCOMPARE(dialog->field(QStringLiteral("sehir"))->text(), QStringLiteral("İstanbul"));
        QTest::keyClicks(dialog->field(QStringLiteral("baslik")), QStringLiteral("Kariyer Plani"));
        // A validation error keeps the form open with what was typed.
        dialog->publishButton()->click();
        QCoreApplication::processEvents();
        QCOMPARE(view.createDialog(), dialog);
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->field(QStringLiteral("baslik"))->text(), QStringLiteral("Kariyer Plani"));
        auto *hata = dialog->findChild<QLabel *>(QStringLiteral("formHatasi"));
        QVERIFY(hata->isVisible());
        QCOMPARE(hata->text(), QStringLiteral("Fiyat belirleyin"));
        QVERIFY(requests("POST").isEmpty());
        QTest::keyClicks(dialog->field(QStringLiteral("fiyat")), QStringLiteral("250.5"));
        // The duration field has a preset value; without clearing it, the typed digits would be
        // added to it.
        dialog->field(QStringLiteral("sure"))->clear();
        QTest::keyClicks(dialog->field(QStringLiteral("sure")), QStringLiteral("45"));
        dialog->kindChip(QStringLiteral("grup_seansi"))->click();
        dialog->publishButton()->click();
        QVERIFY(f.waitUntil([&] { return requests("POST").size() == 1 && !c->isCreating(); }));
        // The price is sent as a number with its decimals, empty texts are sent as empty strings,
        // and max_katilimci is 1 when it has not been touched.
        QCOMPARE(QString::fromStdString(requests("POST").first().json.dump()),
                 QStringLiteral("{\"danisman_id\":9,\"baslik\":\"Kariyer Plani\",\"aciklama\":\"\","
                                "\"ilan_tipi\":\"grup_seansi\",\"fiyat\":250.5,\"sure_dakika\":45,"
                                "\"kategori\":\"\",\"sehir\":\"İstanbul\",\"max_katilimci\":1}"));
        QVERIFY(f.waitUntil([&] { return f.notifier->last().title == u"Başarılı ✅"; }));
        // A successful creation closes the form, in contrast to the validation error above.
        QVERIFY(f.waitUntil([&] { return !view.createDialog(); }));
    }

    // The page goes while its own list is still on its way; the reply then
    // lands in the controller alone.
    void pageLeftWhileTheListLoads()
    {
        signIn();
        auto c = loaded();
        // Set after the first load, so only the fetch started below is slow.
        m_ownDelay = std::chrono::milliseconds(200);
        auto view = std::make_unique<IlanlarimView>(true);
        view->show();
        // Starts the fetch without waiting for it; the loading flag is already set when the call
        // returns, and the page shows its placeholder.
        Guarded::start(c->fetchIlanlarim());
        QVERIFY(c->isLoadingIlanlarim());
        QCOMPARE(view->govde()->stack()->currentWidget(), view->govde()->shimmer());
        // Destroys the page while the reply is outstanding. The controller outlives it and must
        // finish the load without calling into the page.
        view.reset();
        QVERIFY(f.waitUntil([&] { return !c->isLoadingIlanlarim(); }));
        QCOMPARE(c->ilanlarim->size(), 3);
        // A page built later takes its rows from the controller, which received them while no page
        // existed.
        IlanlarimView again(false);
        QCOMPARE(again.govde()->model()->rowCount(), 3);
    }

    // Signed in against the scenario through the real routes: the home's
    // "İlanlar" tab and the own listings' route show the scenario's rows,
    // and a pause reaches the scenario's table.
    void scenarioClickThrough()
    {
        ScenarioService scenario;
        QString error;
        QVERIFY2(scenario.load(QStringLiteral(NUVELA_SCENARIO_DIR), &error), qPrintable(error));
        // Lets the scenario answer the service's requests. It is declared before the navigator and
        // the host, so it outlives both of them.
        scenario.attach(*f.service);
        // The listings, too, from the scenario rather than this test's rows.
        f.service->respond(
            kIlan, [&scenario](const FakeService::Request &r) { return scenario.answer(r); });
        // The real route table and a host widget that presents the pages, where the earlier test
        // used bare route names.
        AppNavigator nav(AppPages::pages());
        NavigatorHost host(&nav);
        nav.setPresenter(&host);
        host.resize(1400, 900);
        host.show();
        QVERIFY(nav.replaceAll(QStringLiteral("/danisman/login")));
        auto *login = qobject_cast<DanismanLoginView *>(host.topPage());
        QVERIFY(login);
        QTest::keyClicks(
            login->findChild<AuthTextField *>(QStringLiteral("login_phone"))->lineEdit(),
            QStringLiteral("5321234567"));
        QTest::keyClicks(
            login->findChild<AuthTextField *>(QStringLiteral("login_password"))->lineEdit(),
            QStringLiteral("nuvela123"));
        QWidget *box = login->findChild<QWidget *>(QStringLiteral("loginButton"));
        auto *button = box->findChild<GradientButton *>();
        // The object named loginButton may be a wrapper around the actual button, so the inner one
        // is clicked if there is one.
        QTest::mouseClick(button ? static_cast<QWidget *>(button) : box, Qt::LeftButton);
        // The sign-in is answered later. The stack must then hold the home alone, so going back
        // does not return to the login page.
        QVERIFY(f.waitUntil(
            [&] { return nav.stackNames() == QStringList{QStringLiteral("/danisman/home")}; }));
        auto auth = DanismanAuthController::bul();

        auth->changeTab(2);
        IlanlarView *ilanlar = nullptr;
        QVERIFY(f.waitUntil([&] {
            // Looked up again on every poll, because the tab's page may not exist until after the
            // switch.
            ilanlar = host.topPage()->findChild<IlanlarView *>();
            return ilanlar && ilanlar->isVisible() && ilanlar->govde()->model()->rowCount() == 4;
        }));
        TestSupport::saveScreenshot(&host, QStringLiteral("senaryo_ilanlar_1400"));

        auth->changeTab(5);
        // A wide home shows the page in place; no route opens over it.
        IlanlarimView *own = nullptr;
        QVERIFY(f.waitUntil([&] {
            own = host.topPage()->findChild<IlanlarimView *>();
            return own && own->isVisible();
        }));
        QCOMPARE(nav.stackNames(), QStringList{QStringLiteral("/danisman/home")});
        IlanListeGovdesi *g = own->govde();
        QVERIFY(f.waitUntil([&] { return g->model()->rowCount() == 3; }));
        // Two of the scenario's three own listings are active before the pause.
        QCOMPARE(own->findChild<QLabel *>(QStringLiteral("aktifSayisi"))->text(),
                 QStringLiteral("2"));
        click(g, 0, IlanKartDelegate::Alan::kart);
        TestSupport::saveScreenshot(&host, QStringLiteral("senaryo_ilanlarim_1400"));
        // Remembered before the change, because the reload afterwards can alter the order of the
        // rows.
        const qint64 id = g->model()->ilan(0).id;
        QVERIFY(g->model()->ilan(0).isAktif());
        click(g, 0, IlanKartDelegate::Alan::durum);
        // Pausing one of the two active listings raises the passive count to 2; the label follows
        // once the change and the reload are through.
        QVERIFY(f.waitUntil([&] {
            return own->findChild<QLabel *>(QStringLiteral("pasifSayisi"))->text() == u"2";
        }));
        QString stored;
        // Reads the scenario's own table, which proves that the change reached the service and was
        // not merely shown on the page.
        for (const Json &r : scenario.table(QStringLiteral("danisman_ilanlari")))
            if (json::intAt(r, "id") == id)
                stored = json::stringAt(r, "ilan_durumu");
        QCOMPARE(stored, QStringLiteral("pasif"));
        // The narrow picture is taken from the same host after a resize, so the page has to adapt
        // while it is open.
        host.resize(500, 900);
        TestSupport::saveScreenshot(&host, QStringLiteral("senaryo_ilanlarim_500"));
    }

    void screenshots()
    {
        signIn();
        auto c = loaded();
        {
            IlanlarView view;
            // toggle() takes the listing's id, not its row, and shows the card in its opened state
            // in every picture.
            view.govde()->model()->toggle(1);
            for (int w : {500, 900, 1400})
                TestSupport::saveScreenshot(&view, QStringLiteral("ilanlar"), w, 900);
            view.resize(900, 900);
            view.show();
            view.openFilterSheet();
            TestSupport::saveScreenshot(&view, QStringLiteral("ilanlar_filtre"), 900, 900);
        }
        {
            IlanlarimView view(true);
            view.govde()->model()->toggle(11);
            view.govde()->model()->toggle(13);
            for (int w : {500, 900, 1400})
                TestSupport::saveScreenshot(&view, QStringLiteral("ilanlarim"), w, 900);
            view.resize(900, 900);
            view.show();
            // Row 0 is listing 11, opened above, so its delete button is there to press.
            click(view.govde(), 0, IlanKartDelegate::Alan::sil);
            // The question is refused after its picture, so the listing is not deleted and the
            // create dialog can open next.
            if (auto *ask = visibleChild<ConfirmDialog>(&view)) {
                TestSupport::saveScreenshot(ask, QStringLiteral("ilan_sil"));
                ask->reject();
            }
            view.newButton()->click();
            if (view.createDialog())
                TestSupport::saveScreenshot(view.createDialog(), QStringLiteral("ilan_olustur"));
        }
    }
};

NUVELA_REGISTER_TEST(IlanlarViewsTest);
#include "ilanlar_views_test.moc"
