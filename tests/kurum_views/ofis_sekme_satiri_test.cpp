// A tab's own row of buttons and heading above its cards, the row shown from its row count on,
// each busy (deaf to presses) until its work ends; a tab's own icon over
// its empty text.
#include "kurum_sayfa_fixture.h"
#include "support/test_main.h"

#include "modules/kurum/views/ofis/ofis_sayfa_view.h"
#include "widgets/busy_button.h"
#include "widgets/empty_state.h"

#include <QCoroTimer>
#include <QLabel>
#include <QTabBar>

using namespace Ofis;

// Builds a two-tab page from a hand-made Sayfa and checks its button row, list heading and empty
// state on the real widgets. A Durum shared by pointer steers the page from the test: the read
// answers as many rows as satir says, and the button's work counts its starts and runs until bitir
// is set. The finders go by visibility within the page, so a widget that exists but is hidden
// counts as absent. Tests set satir before the page is built, and wait for the read or for the
// button before they look.
class OfisSekmeSatiriTest : public QObject
{
    Q_OBJECT
    KurumSayfaFixture f;

    struct Durum
    {
        int satir = 0;     // rows the read answers
        int calisan = 0;   // works started
        bool bitir = false;
    };

    // The lambdas hold d as a shared pointer, so the Durum lives as long as a copy of the Sayfa
    // does, even past the end of the test body.
    static Sayfa sayfa(std::shared_ptr<Durum> d)
    {
        Sayfa s;
        s.baslik = QStringLiteral("Sekmeler");
        s.duzen = Duzen::sekmeli;
        s.okumalar = {{.liste = QStringLiteral("a"), .istek = [d](const Baglam &) -> QCoro::Task<ApiResponse> {
                           Json rows = Json::array();
                           // Ids run from 1 to satir; with satir 0 the loop is skipped and the
                           // read still succeeds with an empty list, which is the empty state and
                           // not a failure.
                           for (int i = 1; i <= d->satir; ++i)
                               rows.push_back(Json{{"id", i}, {"ad", "Satır"}});
                           co_return ApiResponse{.success = true, .data = Json{{"success", true}, {"data", rows}}};
                       }}};
        const auto is = [d](KurumListeController &) -> QCoro::Task<> {
            ++d->calisan;
            // Looks at bitir every 5 ms and gives the event loop the time between, so the test can
            // press again meanwhile. With bitir already true it ends without waiting.
            while (!d->bitir) {
                QCoro::Task<> t = QCoro::sleepFor(std::chrono::milliseconds(5));
                co_await std::move(t);
            }
        };
        // Both tabs show the same list "a", so a change of tab leaves the row count alone; only
        // the first tab has a button row and a heading. The minimum of 3 belongs to the button
        // row.
        s.sekmeler = {{.baslik = QStringLiteral("A"), .ikon = MaterialIcon::star, .liste = QStringLiteral("a"),
                       .kart = [](const Json &r) { return Kart{.baslik = json::stringAt(r, "ad")}; },
                       .bosMetin = QStringLiteral("Satır yok"), .bosIkonu = MaterialIcon::emojiEvents,
                       .dugmeSatiri = {{QStringLiteral("Çalıştır"), MaterialIcon::print, Qt::red, false, is}},
                       .dugmeSatiriEnAz = 3, .listeBasligi = QStringLiteral("Liste")},
                      {.baslik = QStringLiteral("B"), .ikon = MaterialIcon::warning, .liste = QStringLiteral("a"),
                       .kart = [](const Json &r) { return Kart{.baslik = json::stringAt(r, "ad")}; }}};
        return s;
    }

    static bool baslikGorunur(QWidget *page)
    {
        // Several section headings may share the object name, so the text decides which one is
        // meant.
        for (auto *l : page->findChildren<QLabel *>(QStringLiteral("bolumBasligi"))) {
            if (l->text() == u"Liste" && l->isVisibleTo(page))
                return true;
        }
        return false;
    }

    static BusyButton *dugme(QWidget *page)
    {
        for (auto *b : page->findChildren<BusyButton *>(QStringLiteral("sekmeDugmesi"))) {
            if (b->isVisibleTo(page))
                return b;
        }
        return nullptr;
    }

private Q_SLOTS:
    void init() { f.setUpSignedIn(); }
    void cleanup() { f.tearDownPages(); }

    void rowFromItsCount_data()
    {
        QTest::addColumn<int>("satir");
        QTest::addColumn<bool>("gorunur");
        QTest::addColumn<bool>("baslik");
        // The heading and the button row have different thresholds: 0 rows show neither, 2 rows
        // the heading alone, 3 rows both.
        QTest::newRow("none") << 0 << false << false;
        QTest::newRow("two") << 2 << false << true;
        QTest::newRow("three") << 3 << true << true;
    }
    void rowFromItsCount()
    {
        QFETCH(int, satir);
        QFETCH(bool, gorunur);
        QFETCH(bool, baslik);
        auto d = std::make_shared<Durum>();
        d->satir = satir;
        d->bitir = true;
        OfisSayfaView page(sayfa(d));
        page.resize(900, 700);
        page.show();
        QTRY_VERIFY(!page.controller()->yukleniyor());
        KurumSayfaFixture::settle();
        QCOMPARE(dugme(&page) != nullptr, gorunur);
        QCOMPARE(baslikGorunur(&page), baslik);
        // only on its own tab
        page.findChild<QTabBar *>(QStringLiteral("sekmeler"))->setCurrentIndex(1);
        KurumSayfaFixture::settle();
        QVERIFY(!dugme(&page));
        QVERIFY(!baslikGorunur(&page));
    }

    void busyUntilItsWorkEnds()
    {
        auto d = std::make_shared<Durum>();
        d->satir = 4;
        OfisSayfaView page(sayfa(d));
        page.show();
        QTRY_VERIFY(dugme(&page));
        BusyButton *b = dugme(&page);
        b->click();
        QTRY_VERIFY(b->isBusy());
        b->click(); // a second press starts nothing
        KurumSayfaFixture::settle();
        // Still 1 after the loop has settled, so the second press was dropped and not merely
        // queued.
        QCOMPARE(d->calisan, 1);
        d->bitir = true;
        QTRY_VERIFY(!b->isBusy());
        // bitir stays true from here on, so this run ends at once; the count going from 1 to 2
        // proves that the button takes presses again.
        b->click();
        QTRY_COMPARE(d->calisan, 2);
    }

    void ownEmptyIcon()
    {
        // satir keeps its default of 0, which makes the first tab show its empty state.
        auto d = std::make_shared<Durum>();
        OfisSayfaView page(sayfa(d));
        page.show();
        QTRY_VERIFY(!page.controller()->yukleniyor());
        KurumSayfaFixture::settle();
        auto *bos = page.findChild<EmptyState *>(QStringLiteral("bosDurum_0"));
        QVERIFY(bos);
        QVERIFY(bos->isVisibleTo(&page));
        QCOMPARE(bos->message(), QStringLiteral("Satır yok"));
    }
};

NUVELA_REGISTER_TEST(OfisSekmeSatiriTest);
#include "ofis_sekme_satiri_test.moc"
