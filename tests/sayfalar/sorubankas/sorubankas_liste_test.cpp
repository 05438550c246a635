// The question bank's painted lists: the AI draft preview, the test builder's
// pool and test, the marketplace and the assignment form's student picker.
// What a change repaints is read from the models' signals.
#include "support/fake_service.h"
#include "support/loop_watchdog.h"
#include "support/recording_notifier.h"
#include "support/screenshots.h"
#include "support/test_main.h"
#include "support/time_budget.h"

#include "core/guarded.h"
#include "core/navigation/ui_animations.h"
#include "sayfalar/sorubankas/sorubankas_ai_onizleme_view.h"
#include "sayfalar/sorubankas/sorubankas_atama_view.h"
#include "sayfalar/sorubankas/sorubankas_kart_delegate.h"
#include "sayfalar/sorubankas/sorubankas_marketplace_view.h"
#include "sayfalar/sorubankas/sorubankas_nav.h"
#include "sayfalar/sorubankas/sorubankas_test_olusturucu_view.h"
#include "sayfalar/sorubankas/sorubankas_ui.h"

#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMimeData>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>

using namespace std::chrono_literals;

namespace {
const QString kListeSoru = QStringLiteral("sorubankas/sorubankas.php");
const QString kListeAkademi = QStringLiteral("akademi/akademi.php");

// Looks in the query first and then in the JSON body, so reads and writes can be told apart by the
// same function whichever way they carry their action.
QString listeAction(const FakeService::Request &r)
{
    const QString query = r.queryValue(QStringLiteral("action"));
    return query.isEmpty() ? json::stringAt(r.json, "action") : query;
}

int listeIstekleri(const FakeService &s, const QString &action)
{
    int n = 0;
    for (const FakeService::Request &r : s.requests())
        n += listeAction(r) == action;
    return n;
}

// The id decides the card's variant, so a list mixes them: odd ids are "orta" with an uploader,
// even ids "zor" without one, and multiples of 3 are open-ended. Question 6 is therefore
// open-ended, "zor", without an uploader and used 18 times. The long text makes the card cut it
// off.
Json soruJson(int id)
{
    return {{"id", id},
            {"soru_metni",
             "Soru " + std::to_string(id)
                 + ": f(x) = x³ − 3x fonksiyonunun x = 2 noktasındaki türevi kaçtır? Uzun bir "
                   "soru metni iki satırı aşar ve üç nokta ile kesilir."},
            {"tip", id % 3 == 0 ? "acik_uclu" : "coktan_secmeli"},
            {"zorluk", id % 2 ? "orta" : "zor"},
            {"secenekler", Json::array({"6", "9", "12", "3"})},
            {"dogru_cevap", "B"},
            {"yukleyen_ad", id % 2 ? "Elif Yıldırım" : ""},
            {"kullanim_sayisi", id * 3}};
}

// Ids run from 1 in list order, so row r holds question r + 1. The tests lean on this when they
// click row 7 and then ask about question 8.
FakeService::Reply sorular(int n)
{
    Json list = Json::array();
    for (int i = 1; i <= n; ++i)
        list.push_back(soruJson(i));
    return FakeService::json({{"success", true}, {"sorular", list}, {"toplam", n}});
}

// Draft numbers start at 1 as well. Every fourth draft is open-ended, every third is hard and the
// odd ones carry a solution text, which gives cards with different contents in one list. The right
// answer is given in lower case, "c".
QList<AiSoruTaslak> taslaklar(int n)
{
    QList<AiSoruTaslak> out;
    for (int i = 1; i <= n; ++i) {
        AiSoruTaslak d;
        d.soruMetni = QStringLiteral("Taslak %1: Aşağıdakilerden hangisi bir asal sayıdır? "
                                     "Seçenekleri dikkatle okuyunuz.")
                          .arg(i);
        d.tip = i % 4 == 0 ? SoruTip::acikUclu : SoruTip::coktanSecmeli;
        d.secenekler
            = {QStringLiteral("4"), QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("9")};
        d.dogruCevap = QStringLiteral("c");
        d.zorluk = i % 3 == 0 ? SoruZorluk::zor : SoruZorluk::orta;
        if (i % 2)
            d.cozumMetni = QStringLiteral("7 yalnız 1'e ve kendisine bölünür.");
        out << d;
    }
    return out;
}

// Filled in by position, so the values have to stay in the order in which Girdi declares its
// fields.
AiOnizlemeView::Girdi onizlemeGirdisi(int n)
{
    return {taslaklar(n),
            1,
            10,
            100,
            {QStringLiteral("danisman"), 1, QStringLiteral("Elif")},
            SoruKaynak::pdf};
}

// Where a click on row `row` of `view` hits `hedef`: the piece's centre, or
// the card's when the card itself is the target.
QPoint hedefNoktasi(QListView *view, int row, int hedef)
{
    // The geometry is asked from the delegate for the row's present rectangle, so no pixel
    // position is written into the tests. The view's delegate must be an SBKartDelegate.
    auto *delegate = qobject_cast<SBKartDelegate *>(view->itemDelegate());
    const QModelIndex index = view->model()->index(row, 0);
    const QRect rect = view->visualRect(index);
    const SBKartDelegate::Kart kart = delegate->kart(index, rect);
    // Pieces are tried before the card, so a button wins over the card it lies on.
    for (const SBKartDelegate::Parca &p : kart.parcalar) {
        if (p.hedef == hedef)
            return p.rect.center();
    }
    // The point (-1, -1) means that the row offers no such target. Tests compare with it to show
    // that a button is gone.
    return kart.hedef == hedef ? rect.center() : QPoint(-1, -1);
}

// Scrolls to the row, waits until it has settled and clicks the target like a user would. It
// returns false when the row never settles or has no such target, so callers wrap it in QVERIFY.
bool tikla(QListView *view, int row, int hedef)
{
    const QModelIndex index = view->model()->index(row, 0);
    // A list laid out in batches (or again after a resize) places the row a
    // few turns later: wait until it stands still in view.
    QRect last;
    const bool shown = QTest::qWaitFor(
        [&] {
            view->scrollTo(index);
            const QRect now = view->visualRect(index);
            // The row counts as settled when two rounds in a row see the same rectangle, wholly
            // inside the viewport. The first round cannot succeed, because a null rectangle is
            // never contained. A row taller than the viewport would run into the timeout.
            const bool still = now == last && view->viewport()->rect().contains(now);
            last = now;
            QTest::qWait(30);
            return still;
        },
        int(timeBudget(10000)));
    if (!shown)
        return false;
    const QPoint at = hedefNoktasi(view, row, hedef);
    if (at.x() < 0)
        return false;
    // The click goes to the viewport, since visualRect and the delegate's pieces are in viewport
    // coordinates.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    return true;
}

// The rows of each dataChanged, as "first-last".
QStringList degisenler(const QSignalSpy &spy)
{
    QStringList out;
    // The recorded indexes hold the row numbers from the moment of the signal, so the text stays
    // right even if rows have been removed since.
    for (const QList<QVariant> &args : spy)
        out << QStringLiteral("%1-%2")
                   .arg(args.at(0).toModelIndex().row())
                   .arg(args.at(1).toModelIndex().row());
    return out;
}

// "first-last" of each rowsInserted, rowsRemoved or rowsMoved.
QStringList araliklar(const QSignalSpy &spy)
{
    QStringList out;
    for (const QList<QVariant> &args : spy) {
        QString s = QStringLiteral("%1-%2").arg(args.at(1).toInt()).arg(args.at(2).toInt());
        // Insertions and removals carry three arguments, a move carries five, the last being the
        // destination row. Moving row 3 to the top reads "3-3>0".
        if (args.size() > 4)
            s += QStringLiteral(">") + QString::number(args.at(4).toInt());
        out << s;
    }
    return out;
}

QStringList idler(const QList<Soru> &sorular)
{
    QStringList out;
    for (const Soru &s : sorular)
        out << QString::number(s.id);
    return out;
}

// Counts the paints of a widget.
class BoyaSayaci : public QObject
{
public:
    // Nothing has to undo this: Qt drops an event filter when the filtering object is destroyed.
    explicit BoyaSayaci(QWidget *w) { w->installEventFilter(this); }
    int sayi() const { return m_sayi; }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        m_sayi += event->type() == QEvent::Paint;
        // False lets the event go on to the widget, so counting does not stop the painting.
        return false;
    }

private:
    int m_sayi = 0;
};

// Runs the loop until `boya` has seen another paint.
bool boyanana(const BoyaSayaci &boya)
{
    const int was = boya.sayi();
    return QTest::qWaitFor([&] { return boya.sayi() > was; }, int(timeBudget(5000)));
}

// The width is set before the window is shown, so the first layout already happens at the width
// under test. The height is 900 for every test.
void bekle(QWidget *w, int width)
{
    w->resize(width, 900);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
}

// A turn of the event loop longer than this is a freeze.
const double kListeTurMs = timeBudget(50);
} // namespace

class SorubankasListeTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        UiAnimations::setEnabled(false);
        QVERIFY(m_service.start());
        // Registered once for the whole class; the tests themselves set up only the question
        // bank's path. Levels get one entry, and any other academy action gets a bare success.
        m_service.respond(kListeAkademi, [](const FakeService::Request &r) {
            if (listeAction(r) == u"seviyeler")
                return FakeService::json(
                    {{"success", true}, {"seviyeler", Json::array({{{"id", 1}, {"ad", "TYT"}}})}});
            return FakeService::json({{"success", true}});
        });
    }
    void init()
    {
        m_service.clear();
        // The controller is shared by all views and keeps the test being built when a view goes
        // away, as testBuilderKeepsTheTestWhenLeft shows. Without the reset, one test would start
        // with the questions of the one before.
        SoruBankasiNavController::to()->reset();
    }

    void previewOfTwoThousandDraftsKeepsTheLoopResponsive();
    void previewShowsItsCardsThroughResizes_data();
    void previewShowsItsCardsThroughResizes();
    void previewTickAndSaveTouchOnlyTheirRows();
    void testBuilderAddAndRemoveRepaintTheirRows();
    void testBuilderDragMovesThroughTheModel_data();
    void testBuilderDragMovesThroughTheModel();
    void testBuilderKeepsTheTestWhenLeft();
    void testBuilderFitsItsWidth_data();
    void testBuilderFitsItsWidth();
    void marketplaceCopyRepaintsOnlyItsRow_data();
    void marketplaceCopyRepaintsOnlyItsRow();
    void studentPickerTicksThroughTheModel();
    void screenshots();

private:
    FakeService m_service;
};

void SorubankasListeTest::previewOfTwoThousandDraftsKeepsTheLoopResponsive()
{
    // The first show is the bench's figure; from then on every turn counts:
    // the layout of the other cards, scrolling, ticks.
    AiOnizlemeView view(onizlemeGirdisi(2000));
    bekle(&view, 900);
    // Created only after the window is exposed, so the cost of the first show is not part of the
    // measured turns.
    LoopWatchdog watchdog;
    QCOMPARE(view.model()->rowCount(), 2000);
    QScrollBar *bar = view.liste()->verticalScrollBar();
    const BoyaSayaci boya(view.liste()->viewport());
    // Laid out in batches: the scroll range grows until every card is placed.
    int range = -1;
    // The lambda runs again on each poll and keeps the previous maximum in range. It is done when
    // two polls agree on a value above zero; zero would only mean that nothing has been placed
    // yet.
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            const int now = bar->maximum();
            const bool stable = now == range && now > 0;
            range = now;
            return stable;
        }(),
        int(timeBudget(10000)));
    // Scrolls in ninths and reaches the very bottom at i = 9. Waiting for a paint at each stop
    // makes sure that the drawing itself is measured and not merged into one final repaint.
    for (int i = 1; i < 10; ++i) {
        bar->setValue(bar->maximum() * i / 9);
        QVERIFY(boyanana(boya));
    }
    QSignalSpy changed(view.model(), &QAbstractItemModel::dataChanged);
    QSignalSpy reset(view.model(), &QAbstractItemModel::modelReset);
    // Row 1999 is draft 2000. All drafts start ticked, so this click takes its tick away.
    QVERIFY(tikla(view.liste(), 1999, AiTaslakDelegate::degistir));
    QCOMPARE(degisenler(changed), QStringList{QStringLiteral("1999-1999")});
    QVERIFY(!view.secili().contains(2000));
    view.hepsiniDegistir(); // "Hepsi": one change over every row, no rebuild
    // The spy still holds the single-row change from the click, so only the last entry belongs to
    // hepsiniDegistir. With one draft unticked it ticks them all instead of clearing them, hence
    // the 2000 selected below.
    QCOMPARE(degisenler(changed).last(), QStringLiteral("0-1999"));
    QCOMPARE(reset.count(), 0);
    QCOMPARE(view.secili().size(), 2000);
    QVERIFY(boyanana(boya)); // every card in view drawn anew
    QVERIFY2(watchdog.longest() <= kListeTurMs, qPrintable(QString::number(watchdog.longest())));
}

void SorubankasListeTest::previewShowsItsCardsThroughResizes_data()
{
    QTest::addColumn<bool>("scrolled");
    QTest::newRow("at the top") << false;
    QTest::newRow("scrolled halfway") << true;
}

void SorubankasListeTest::previewShowsItsCardsThroughResizes()
{
    QFETCH(bool, scrolled);
    AiOnizlemeView view(onizlemeGirdisi(2000));
    bekle(&view, 500);
    QListView *list = view.liste();
    QScrollBar *bar = list->verticalScrollBar();
    // A positive maximum shows that the first cards are placed, without which there is nothing to
    // scroll.
    QTRY_VERIFY(bar->maximum() > 0);
    // The range may still be growing, so this is half of what has been placed so far and not a
    // fixed row. That is why the check below only asks for row 100 or later.
    if (scrolled)
        bar->setValue(bar->maximum() / 2);
    // At every moment after a resize the rows in view fill it: the row under
    // the viewport's top edge is placed across the whole width, and a list
    // at the top starts with its first card.
    const auto shown = [&]() -> QString {
        const QRect viewport = list->viewport()->rect();
        // Probes the middle of the viewport one pixel below its top edge. No valid index there
        // means a blank strip where a card should be.
        const QModelIndex top = list->indexAt(QPoint(viewport.width() / 2, 1));
        if (!top.isValid())
            return QStringLiteral("no row at the top");
        const QRect r = list->visualRect(top);
        if (!r.intersects(viewport) || r.left() != 0 || r.width() != viewport.width())
            return QStringLiteral("row %1 at %2,%3 %4x%5")
                .arg(top.row())
                .arg(r.x())
                .arg(r.y())
                .arg(r.width())
                .arg(r.height());
        if (!scrolled && (top.row() != 0 || r.top() != 0))
            return QStringLiteral("row %1 at the top, at %2").arg(top.row()).arg(r.top());
        // A list that was scrolled must keep its place. A top row below 100 means that the new
        // layout threw it back towards the start.
        if (scrolled && top.row() < 100)
            return QStringLiteral("back to row %1").arg(top.row());
        return {};
    };
    // Starting from 500, the list is widened twice and then narrowed sharply, so cards get both
    // shorter and taller texts to lay out again.
    for (int width : {900, 1400, 500}) {
        view.resize(width, 900);
        // Twenty looks, 50 ms apart, cover the first second after each resize. A single check at
        // the end would miss a gap that closes by itself.
        for (int t = 0; t < 20; ++t) {
            QTest::qWait(50);
            const QString fault = shown();
            QVERIFY2(fault.isEmpty(),
                     qPrintable(QStringLiteral("%1 px, %2 ms: ").arg(width).arg(t * 50 + 50)
                                + fault));
        }
    }
}

void SorubankasListeTest::previewTickAndSaveTouchOnlyTheirRows()
{
    RecordingNotifier notifier;
    int stored = 0;
    m_service.respond(kListeSoru, [&stored](const FakeService::Request &r) {
        // Draft 2 is the one the server refuses. The counter rises only for stored drafts, so each
        // of them gets an id of its own.
        if (json::stringAt(r.json, "soru_metni").startsWith(u"Taslak 2:"))
            return FakeService::json({{"success", false}}, 422);
        return FakeService::json({{"success", true}, {"id", ++stored}});
    });
    AiOnizlemeView view(onizlemeGirdisi(5));
    bekle(&view, 900);
    QSignalSpy changed(view.model(), &QAbstractItemModel::dataChanged);
    QSignalSpy removed(view.model(), &QAbstractItemModel::rowsRemoved);
    QSignalSpy reset(view.model(), &QAbstractItemModel::modelReset);
    // Five drafts start ticked and row 3 is draft 4, which leaves four for the button's text.
    QVERIFY(tikla(view.liste(), 3, AiTaslakDelegate::degistir)); // draft 4 off
    QCOMPARE(degisenler(changed), QStringList{QStringLiteral("3-3")});
    QCOMPARE(view.findChild<QPushButton *>(QStringLiteral("taslakKaydet"))->text(),
             QStringLiteral("4 soruyu kaydet"));
    // Drops the change made by the tick, so that the comparison after saving sees only what saving
    // emitted.
    changed.clear();
    // Start returns before the saving is finished, so the test waits on the view's own flag.
    Guarded::start(view.kaydet());
    QTRY_VERIFY(!view.kaydediliyor());
    // Drafts 1, 3 and 5 left in three runs from the end; 2 failed, 4 was not ticked.
    QCOMPARE(araliklar(removed),
             (QStringList{QStringLiteral("4-4"), QStringLiteral("2-2"), QStringLiteral("0-0")}));
    QCOMPARE(view.kalanlar(), (QList<int>{2, 4}));
    // The refused draft keeps its tick, so pressing save again would send it once more, while
    // draft 4 stays unticked.
    QCOMPARE(view.secili(), QSet<int>{2});
    QCOMPARE(reset.count(), 0);
    // Locked and unlocked: whole-list changes, never a row rebuilt per stored draft.
    QCOMPARE(degisenler(changed), (QStringList{QStringLiteral("0-4"), QStringLiteral("0-4")}));
    QCOMPARE(notifier.last().title, QStringLiteral("Hata"));
}

void SorubankasListeTest::testBuilderAddAndRemoveRepaintTheirRows()
{
    RecordingNotifier notifier;
    m_service.respond(kListeSoru, [](const FakeService::Request &) { return sorular(200); });
    SorubankasTestOlusturucuView view(false);
    bekle(&view, 1400);
    Guarded::start(view.havuzYukle());
    QTRY_COMPARE(view.havuzModeli()->rowCount(), 200);
    // One request brings the whole pool of 200, and showing the view has not sent another.
    QCOMPARE(listeIstekleri(m_service, QStringLiteral("liste")), 1);
    auto *soruPdf = view.findChild<QPushButton *>(QStringLiteral("soruPdf"));
    // There is nothing to export while the test is empty; the button follows the number of
    // questions and is checked again after adding and after removing.
    QVERIFY(!soruPdf->isEnabled());

    // The spies are created after the pool has arrived, so the reset or insertions that filled it
    // are not counted against the checks at the end.
    QSignalSpy havuz(view.havuzModeli(), &QAbstractItemModel::dataChanged);
    QSignalSpy havuzReset(view.havuzModeli(), &QAbstractItemModel::modelReset);
    QSignalSpy eklenen(view.testModeli(), &QAbstractItemModel::rowsInserted);
    QSignalSpy cikan(view.testModeli(), &QAbstractItemModel::rowsRemoved);
    QSignalSpy testReset(view.testModeli(), &QAbstractItemModel::modelReset);
    // Deliberately out of order: row 150 has to be scrolled to and row 0 scrolled back to. The
    // test keeps the order of the clicks, giving ids 5, 151 and 1.
    for (int row : {4, 150, 0})
        QVERIFY(tikla(view.havuzListesi(), row, TestHavuzDelegate::ekle));
    QCOMPARE(araliklar(eklenen),
             (QStringList{QStringLiteral("0-0"), QStringLiteral("1-1"), QStringLiteral("2-2")}));
    QCOMPARE(
        degisenler(havuz),
        (QStringList{QStringLiteral("4-4"), QStringLiteral("150-150"), QStringLiteral("0-0")}));
    QCOMPARE(idler(view.test()), (QStringList{"5", "151", "1"}));
    // Takes a pool row, not a question id: row 150 is question 151.
    QVERIFY(view.havuzModeli()->testte(150));
    // A ticked question has no add button; adding it again changes nothing.
    QCOMPARE(hedefNoktasi(view.havuzListesi(), 150, TestHavuzDelegate::ekle), QPoint(-1, -1));
    // Calls the view directly, past the missing button, to reach the guard against duplicates. The
    // user is told and the test keeps its three questions.
    view.havuzdanEkle(view.havuz().at(150));
    QCOMPARE(notifier.last().message, QStringLiteral("Bu soru testte mevcut"));
    QCOMPARE(view.test().size(), 3);
    QVERIFY(soruPdf->isEnabled());
    QCOMPARE(view.findChild<QTabBar *>(QStringLiteral("testSekmeleri"))->tabText(1),
             QStringLiteral("Test (3)"));

    havuz.clear();
    QVERIFY(tikla(view.testListesi(), 1, TestSoruDelegate::cikar));
    QCOMPARE(araliklar(cikan), QStringList{QStringLiteral("1-1")});
    // Test row 1 is question 151. Taking it out of the test must repaint its card in the pool, row
    // 150, since that one gets its add button back.
    QCOMPARE(degisenler(havuz), QStringList{QStringLiteral("150-150")});
    QCOMPARE(idler(view.test()), (QStringList{"5", "1"}));
    // Row 0 twice, because the second question moves up once the first is gone.
    view.cikar(0);
    view.cikar(0);
    QVERIFY(!soruPdf->isEnabled());
    QCOMPARE(havuzReset.count(), 0);
    QCOMPARE(testReset.count(), 0);
}

void SorubankasListeTest::testBuilderDragMovesThroughTheModel_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("onto");
    QTest::addColumn<bool>("upperHalf");
    QTest::addColumn<QStringList>("order");
    QTest::addColumn<QString>("moved");
    // The moved column is in the form araliklar gives. Qt counts the destination before the row is
    // taken out, so putting the first row below the third is "0-0>3" and not 2. A drop onto itself
    // must give no move signal at all.
    QTest::newRow("last to the top")
        << 3 << 0 << true << QStringList{"4", "1", "2", "3"} << QStringLiteral("3-3>0");
    QTest::newRow("first below the third")
        << 0 << 2 << false << QStringList{"2", "3", "1", "4"} << QStringLiteral("0-0>3");
    QTest::newRow("onto itself") << 1 << 1 << true << QStringList{"1", "2", "3", "4"} << QString();
}

void SorubankasListeTest::testBuilderDragMovesThroughTheModel()
{
    QFETCH(int, from);
    QFETCH(int, onto);
    QFETCH(bool, upperHalf);
    QFETCH(QStringList, order);
    QFETCH(QString, moved);
    m_service.respond(kListeSoru, [](const FakeService::Request &) { return sorular(4); });
    SorubankasTestOlusturucuView view(false);
    bekle(&view, 1400);
    Guarded::start(view.havuzYukle());
    QTRY_COMPARE(view.havuz().size(), 4);
    // Adding the pool in its own order starts every data row from the test 1, 2, 3, 4.
    for (const Soru &s : view.havuz())
        view.havuzdanEkle(s);
    QSignalSpy moves(view.testModeli(), &QAbstractItemModel::rowsMoved);
    QSignalSpy removed(view.testModeli(), &QAbstractItemModel::rowsRemoved);

    TestSoruListesi *list = view.testListesi();
    const QRect target = list->visualRect(list->model()->index(onto, 0));
    // Four pixels inside the upper or lower edge. The half of the card under the pointer decides
    // whether the row lands before or after it.
    const QPoint at(target.center().x(), upperHalf ? target.top() + 4 : target.bottom() - 4);
    // The caller owns what mimeData returns, while the two events only hold the raw pointer, so it
    // has to live until the drop has been handled.
    std::unique_ptr<QMimeData> mime(
        view.testModeli()->mimeData({view.testModeli()->index(from, 0)}));
    // Enter and drop are sent by hand in the order of a real drag. This avoids QDrag's own event
    // loop, which would block the test.
    QDragEnterEvent enter(at, Qt::MoveAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(list->viewport(), &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(at, Qt::MoveAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(list->viewport(), &drop);
    QVERIFY(drop.isAccepted());

    QCOMPARE(idler(view.test()), order);
    QCOMPARE(araliklar(moves), moved.isEmpty() ? QStringList() : QStringList{moved});
    // The order alone would also be right after an insertion and a removal. No rowsRemoved
    // together with one rowsMoved shows that the model moved the row itself.
    QCOMPARE(removed.count(), 0);
    // The places are numbered from the model's order.
    auto *delegate = qobject_cast<SBKartDelegate *>(list->itemDelegate());
    // Only the text of the pieces matters here, so the rectangle of the drop target will do for
    // row 0 as well.
    const SBKartDelegate::Kart first = delegate->kart(list->model()->index(0, 0), target);
    const auto circle = std::find_if(first.parcalar.cbegin(), first.parcalar.cend(), [](auto &p) {
        return p.tur == SBKartDelegate::Parca::Tur::daire;
    });
    QCOMPARE(circle->satirlar.value(0), QStringLiteral("1"));
    // The shared controller has to follow the new order too, since a later view takes the test
    // from there.
    QCOMPARE(SoruBankasiNavController::to()->testSorulari().first().id, order.first().toLongLong());
}

void SorubankasListeTest::testBuilderKeepsTheTestWhenLeft()
{
    m_service.respond(kListeSoru, [](const FakeService::Request &) { return sorular(6); });
    {
        SorubankasTestOlusturucuView view(false);
        Guarded::start(view.havuzYukle());
        QTRY_COMPARE(view.havuz().size(), 6);
        view.havuzdanEkle(view.havuz().at(2));
        view.havuzdanEkle(view.havuz().at(5));
        // Rows 2 and 5 added questions 3 and 6; moving the second to the front gives 6, 3. The
        // changed order shows that the order is kept and not just the contents.
        view.tasi(1, 0);
        view.setBaslik(QStringLiteral("9-A Deneme"));
    }
    {
        // Back on the screen: the test and its title are as they were left,
        // and a new pool marks what the test holds.
        SorubankasTestOlusturucuView view(false);
        // Checked before any pool is loaded, so the test does not depend on the pool to come back.
        QCOMPARE(idler(view.test()), (QStringList{"6", "3"}));
        QCOMPARE(view.baslik(), QStringLiteral("9-A Deneme"));
        QVERIFY(view.findChild<QPushButton *>(QStringLiteral("cevapPdf"))->isEnabled());
        Guarded::start(view.havuzYukle());
        QTRY_COMPARE(view.havuz().size(), 6);
        // The marks are worked out for the freshly loaded pool from the questions already in the
        // test: rows 2 and 5 are questions 3 and 6.
        QVERIFY(view.havuzModeli()->testte(2) && view.havuzModeli()->testte(5));
        QVERIFY(!view.havuzModeli()->testte(0));
    }
    // A sign-out forgets it.
    SoruBankasiNavController::to()->reset();
    SorubankasTestOlusturucuView view(false);
    QVERIFY(view.test().isEmpty());
    QCOMPARE(view.baslik(), QStringLiteral("Test Sınavı"));
}

void SorubankasListeTest::testBuilderFitsItsWidth_data()
{
    QTest::addColumn<int>("width");
    QTest::newRow("500") << 500;
    QTest::newRow("900") << 900;
    QTest::newRow("1400") << 1400;
}

void SorubankasListeTest::testBuilderFitsItsWidth()
{
    QFETCH(int, width);
    m_service.respond(kListeSoru, [](const FakeService::Request &) { return sorular(12); });
    SorubankasTestOlusturucuView view(true);
    bekle(&view, width);
    Guarded::start(view.havuzYukle());
    QTRY_COMPARE(view.havuz().size(), 12);
    for (int i = 0; i < 5; ++i)
        view.havuzdanEkle(view.havuz().at(i));
    // Goes back to the pool's tab, so that the pool is the panel looked at wherever the tabs
    // decide which one shows.
    view.findChild<QTabBar *>(QStringLiteral("testSekmeleri"))->setCurrentIndex(0);
    QTest::qWait(20);
    QCOMPARE(view.width(), width);
    for (QWidget *panel : {view.findChild<QWidget *>(QStringLiteral("havuzPanel")),
                           view.findChild<QWidget *>(QStringLiteral("testPanel"))}) {
        // A panel that is hidden at this width has no place on screen to check, so it is passed
        // over.
        if (!panel->isVisible())
            continue;
        // A panel's own geometry is relative to its parent; mapping it to the view lets it be
        // compared with the view's rectangle.
        const QRect inView(panel->mapTo(&view, QPoint(0, 0)), panel->size());
        QVERIFY2(view.rect().contains(inView),
                 qPrintable(panel->objectName() + QStringLiteral(" at ")
                            + QString::number(inView.right())));
    }
    QCOMPARE(view.havuzListesi()->horizontalScrollBar()->maximum(), 0);
}

void SorubankasListeTest::marketplaceCopyRepaintsOnlyItsRow_data()
{
    QTest::addColumn<bool>("ok");
    QTest::newRow("copied") << true;
    QTest::newRow("refused") << false;
}

void SorubankasListeTest::marketplaceCopyRepaintsOnlyItsRow()
{
    QFETCH(bool, ok);
    RecordingNotifier notifier;
    m_service.respond(kListeSoru, [ok](const FakeService::Request &r) {
        if (listeAction(r) == u"marketplace")
            return sorular(30);
        FakeService::Reply reply = ok ? FakeService::json({{"success", true}, {"id", 900}})
                                      : FakeService::json({{"success", false}}, 500);
        // The delay keeps the copy under way long enough for the busy state to be seen and for the
        // button to be checked in the meantime.
        reply.delay = 150ms;
        return reply;
    });
    SorubankasMarketplaceView view({QStringLiteral("danisman"), 1, QStringLiteral("Elif")}, false);
    bekle(&view, 900);
    QTRY_COMPARE(view.model()->rowCount(), 30);
    QSignalSpy changed(view.model(), &QAbstractItemModel::dataChanged);
    QSignalSpy reset(view.model(), &QAbstractItemModel::modelReset);
    // Row 7 is question 8, the id asked about from here on.
    QVERIFY(tikla(view.liste(), 7, MarketSoruDelegate::ekle));
    QTRY_VERIFY(view.kopyalaniyor(8));
    // Busy: the button is no target, a second press sends nothing.
    QCOMPARE(hedefNoktasi(view.liste(), 7, MarketSoruDelegate::ekle), QPoint(-1, -1));
    QTRY_VERIFY(!view.kopyalaniyor(8));
    QCOMPARE(listeIstekleri(m_service, QStringLiteral("kutuphaneye_ekle")), 1);
    // Two changes to the same row: one when the copy starts and one when it ends, whether it
    // succeeded or not.
    QCOMPARE(degisenler(changed), (QStringList{QStringLiteral("7-7"), QStringLiteral("7-7")}));
    QCOMPARE(reset.count(), 0);
    QCOMPARE(view.kopyalananlar().contains(8), ok);
    QCOMPARE(notifier.last().title, ok ? QStringLiteral("Eklendi") : QStringLiteral("Hata"));
    // Copied: "Eklendi" takes the button's place; refused: the button stays.
    QCOMPARE(hedefNoktasi(view.liste(), 7, MarketSoruDelegate::ekle).x() < 0, ok);
}

void SorubankasListeTest::studentPickerTicksThroughTheModel()
{
    int searches = 0;
    m_service.respond(kListeSoru, [&searches](const FakeService::Request &r) {
        if (listeAction(r) != u"ogrenci_listesi")
            return FakeService::json({{"success", false}}, 404);
        ++searches;
        // The search made when the view opens has an empty text and gets the first three students;
        // any other text gets Deniz and Ece.
        const bool first = r.queryValue(QStringLiteral("q")).isEmpty();
        Json rows = first
                        ? Json::array({{{"id", 7}, {"ad", "Ada"}, {"soyad", "Er"}, {"sinif", "9"}},
                                       {{"id", 8}, {"ad", "Can"}},
                                       {{"id", "x"}}})
                        : Json::array({{{"id", 9}, {"ad", "Deniz"}}, {{"id", 10}, {"ad", "Ece"}}});
        return FakeService::json({{"success", true}, {"ogrenciler", rows}});
    });
    SorubankasAtamaView view({QStringLiteral("danisman"), 1, QStringLiteral("Elif"), {}});
    bekle(&view, 900);
    QTRY_COMPARE(view.ogrenciListesi()->model()->rowCount(), 3);
    QSignalSpy changed(view.secimModeli(), &QAbstractItemModel::dataChanged);
    QSignalSpy reset(view.secimModeli(), &QAbstractItemModel::modelReset);
    auto *sayac = view.findChild<QLabel *>(QStringLiteral("seciliSayac"));
    QVERIFY(tikla(view.ogrenciListesi(), 1, OgrenciSecimDelegate::degistir));
    QVERIFY(tikla(view.ogrenciListesi(), 2, OgrenciSecimDelegate::degistir)); // #0 by hand
    QCOMPARE(degisenler(changed), (QStringList{QStringLiteral("1-1"), QStringLiteral("2-2")}));
    // The selection keeps the order in which the students were ticked.
    QCOMPARE(view.secili(), (QList<qint64>{8, 0}));
    QCOMPARE(sayac->text(), QStringLiteral("2/3 seçili"));
    QCOMPARE(view.secimModeli()->index(2, 0).data().toString(), QStringLiteral("#0"));
    QVERIFY(tikla(view.ogrenciListesi(), 1, OgrenciSecimDelegate::degistir));
    QCOMPARE(view.secili(), QList<qint64>{0});
    QCOMPARE(reset.count(), 0);
    // Together with the 0 left from above this makes two selected students, neither of whom is in
    // the next search's result.
    view.ogrenciDegistir(7, true);

    // Another search keeps the selection; "Hepsini seç" replaces it with the rows shown.
    view.findChild<SBSearchField *>(QStringLiteral("ogrenciArama"))->setText(QStringLiteral("e"));
    Guarded::start(view.ogrenciAra());
    QTRY_COMPARE(searches, 2);
    QTRY_COMPARE(view.satirlar().size(), 2);
    // The counter sets the number selected against the number of rows shown, and the selected two
    // are not among these. It therefore reads 2/2 while both visible rows are unticked.
    QCOMPARE(sayac->text(), QStringLiteral("2/2 seçili"));
    QCOMPARE(view.secimModeli()->index(0, 0).data(Qt::CheckStateRole).value<Qt::CheckState>(),
             Qt::Unchecked);
    view.hepsiniSecVeyaKaldir(); // 2 of 2 counts as all: clears
    QVERIFY(view.secili().isEmpty());
    // With nothing selected the same call ticks the rows shown, and only those.
    view.hepsiniSecVeyaKaldir();
    QCOMPARE(view.secili(), (QList<qint64>{9, 10}));
    // The list is as tall as its two rows plus 2, so its height follows the result of the search.
    QCOMPARE(view.ogrenciListesi()->height(), 2 * OgrenciSecimDelegate::yukseklik() + 2);
}

void SorubankasListeTest::screenshots()
{
    // The pictures need long waits for the layout and check little, so they are made only on
    // request.
    if (qEnvironmentVariable("NUVELA_SCREENSHOTS").isEmpty())
        QSKIP("NUVELA_SCREENSHOTS is not set");
    m_service.respond(kListeSoru, [](const FakeService::Request &r) {
        const QString a = listeAction(r);
        if (a == u"ogrenci_listesi") {
            Json rows = Json::array();
            // Varies the rows for the picture: every third student has neither class nor branch,
            // and first names alternate between a short and a longer one.
            for (int i = 1; i <= 8; ++i)
                rows.push_back({{"id", i},
                                {"ad", i % 2 ? "Zeynep" : "Mehmet Ali"},
                                {"soyad", "Arslan"},
                                {"sinif", i % 3 ? "12" : ""},
                                {"sube", i % 3 ? "A" : ""}});
            return FakeService::json({{"success", true}, {"ogrenciler", rows}});
        }
        if (a == u"kutuphaneye_ekle")
            return FakeService::json({{"success", true}, {"id", 1}});
        return sorular(24);
    });
    SorubankasTestOlusturucuView test(true);
    Guarded::start(test.havuzYukle());
    QTRY_COMPARE(test.havuz().size(), 24);
    for (int i : {0, 3, 4, 9})
        test.havuzdanEkle(test.havuz().at(i));
    for (int w : {500, 900, 1400})
        TestSupport::saveScreenshot(&test, QStringLiteral("sb_liste_test"), w, 900);
    // Brings the second tab, the test, to the front for one more picture at the narrow width.
    test.findChild<QTabBar *>(QStringLiteral("testSekmeleri"))->setCurrentIndex(1);
    TestSupport::saveScreenshot(&test, QStringLiteral("sb_liste_test_sekme"), 500, 900);

    SorubankasMarketplaceView market({QStringLiteral("danisman"), 1, QStringLiteral("Elif")});
    QTRY_COMPARE(market.sonuclar().size(), 24);
    // Copies the second question before the pictures are taken, so that a card already added
    // appears beside those that can still be copied.
    Guarded::start(market.ekle(market.sonuclar().at(1)));
    QTRY_VERIFY(market.kopyalananlar().contains(2));
    market.show();
    for (int w : {500, 900, 1400}) {
        market.resize(w, 900);
        QTest::qWait(300); // laid out again at the new width
        TestSupport::saveScreenshot(&market, QStringLiteral("sb_liste_market"), w, 900);
    }

    SorubankasAtamaView atama({QStringLiteral("danisman"), 1, QStringLiteral("Elif"), {}});
    // The view fetches its students by itself, so the rows must have arrived before any can be
    // ticked.
    QTRY_COMPARE(atama.satirlar().size(), 8);
    atama.ogrenciDegistir(2, true);
    atama.ogrenciDegistir(5, true);
    for (int w : {500, 900, 1400})
        TestSupport::saveScreenshot(&atama, QStringLiteral("sb_liste_atama"), w, 900);

    AiOnizlemeView preview(onizlemeGirdisi(2000));
    // Changes one tick, so that the picture has both kinds of card.
    preview.secimDegistir(2);
    preview.show();
    for (int w : {500, 900, 1400}) {
        preview.resize(w, 900);
        QTest::qWait(1500); // laid out batch by batch at the new width
        TestSupport::saveScreenshot(&preview, QStringLiteral("sb_liste_onizleme"), w, 900);
    }
}

NUVELA_REGISTER_TEST(SorubankasListeTest);
#include "sorubankas_liste_test.moc"
