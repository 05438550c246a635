/*
 * Checks the score search, comparison, programme detail and favourites pages and the state behind
 * them, without a network. The search tests run against a small database built from rows(), so the
 * expected totals follow from its arithmetic; the other pages get programmes made by program() or
 * JSON made by table(). Searches and page loads answer asynchronously: a test starts one, calls
 * settle() to let it finish, and only then reads the results. Favourites live behind static calls
 * and outlast a single test, so tests that count or toggle them clear them first.
 */
#include "../../atlas/atlas_fixture.h"
#include "support/recording_notifier.h"
#include "support/screenshots.h"
#include "support/test_main.h"

#include "core/navigation/ui_animations.h"
#include "sayfalar/shared/models/karsilastirma_verisi.h"
#include "sayfalar/shared/models/taban_puanlar_state.h"
#include "sayfalar/shared/views/taban_puanlar_view.h"
#include "sayfalar/shared/views/yokatlas_favoriler_view.h"
#include "sayfalar/shared/views/yokatlas_karsilastirma_view.h"
#include "sayfalar/shared/views/yokatlas_program_detay_view.h"
#include "services/favori_service.h"
#include "services/yokatlas_local_db.h"
#include "widgets/busy_button.h"
#include "widgets/icons/app_fonts.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QTimer>

using AtlasFixture::Row;

namespace {
// 40 bachelor programmes ranked 100..4000 (every third in İSTANBUL and of
// score type EA), and three associate ones.
QList<Row> rows()
{
    QList<Row> out;
    for (int i = 1; i <= 40; ++i) {
        // The code is padded to two digits, L01 to L40. Rank grows with i while the score falls:
        // L01 has rank 100 and score 499.00, L40 has rank 4000 and score 460.00. Changing the loop
        // bound or either formula shifts the totals expected in the search tests.
        out.append({QStringLiteral("L%1").arg(i, 2, 10, QLatin1Char('0')),
                    i <= 10 ? QStringLiteral("Bilgisayar Mühendisliği %1").arg(i)
                            : QStringLiteral("İktisat %1").arg(i),
                    QStringLiteral("ÜNİVERSİTE %1").arg(i % 4),
                    i % 3 ? QStringLiteral("SAY") : QStringLiteral("EA"),
                    QStringLiteral("lisans"),
                    QString::number(i * 100),
                    QString::number(500 - i, 'f', 2),
                    i == 2 ? QVariant(QStringLiteral("420.5")) : QVariant(),
                    i % 3 ? QStringLiteral("ANKARA") : QStringLiteral("İSTANBUL")});
    }
    // These ranks, 10 to 30, are better than any bachelor rank, so an associate row leaking into a
    // bachelor search would show up both in the total and as the first result.
    for (int i = 1; i <= 3; ++i)
        out.append({QStringLiteral("O%1").arg(i),
                    QStringLiteral("Önlisans %1").arg(i),
                    "Y",
                    "TYT",
                    "onlisans",
                    QString::number(i * 10),
                    "300",
                    {},
                    QStringLiteral("İZMİR")});
    return out;
}

// Reduces programmes to their codes in list order, so that a comparison checks the order as well
// as the members.
QStringList codes(const QList<YokatlasProgram> &list)
{
    QStringList out;
    for (const YokatlasProgram &p : list)
        out.append(p.yopKodu);
    return out;
}

// Lets pending searches and loads finish and delivers their answers. It blocks on the global
// thread pool, so work run on another pool or started by a longer timer is not waited for.
void settle()
{
    // Searches start on a turn of the event loop and run on the thread pool;
    // their answers come back as events.
    for (int round = 0; round < 2; ++round) {
        // The first pass starts searches that are still queued; waiting on the pool before it
        // would find nothing to wait for. The second round covers work that was itself started by
        // an answer from the first.
        QCoreApplication::processEvents();
        QThreadPool::globalInstance()->waitForDone();
        // Handling one answer can post further events, so the queue is drained several times.
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }
}

// Builds a programme in memory with only a code, names and values keyed by year. Leaving out
// yerlesen gives an empty series, which the tests use for missing data.
YokatlasProgram
program(const QString &kod, QMap<QString, QString> taban, QMap<QString, QString> yerlesen = {})
{
    YokatlasProgram p;
    p.yopKodu = kod;
    p.programAdi = QStringLiteral("Program ") + kod;
    p.uniAdi = QStringLiteral("Üniversite ") + kod;
    p.taban = YillikVeri(std::move(taban));
    p.yerlesen = YillikVeri(std::move(yerlesen));
    return p;
}

// Makes a JSON array of two-cell rows whose first cell is numbered: table(2) is
// [["a0","b"],["a1","b"]]. The first row plays the header, so table(1) is a table without data.
Json table(int rowsCount)
{
    Json t = Json::array();
    for (int r = 0; r < rowsCount; ++r)
        t.push_back(Json::array({"a" + std::to_string(r), "b"}));
    return t;
}

// Collects label texts from the whole widget tree, not just direct children. Hidden labels are
// included, so finding a text here shows that it exists, not that it is on screen.
QStringList labelTexts(const QWidget *w)
{
    QStringList out;
    for (const QLabel *l : w->findChildren<QLabel *>())
        out.append(l->text());
    return out;
}
} // namespace

// Covers the search state alone first, then the view on top of it. The tests share one fixture
// database, while each builds its own state or view, so filters and selections do not carry over.
class TabanPuanlarStateTest : public QObject
{
    Q_OBJECT
    QTemporaryDir m_assets;

private Q_SLOTS:
    void initTestCase()
    {
        UiAnimations::setEnabled(false);
        AppFonts::registerAll(); // before the assets folder moves to the fixture
        qputenv("NUVELA_ASSETS_DIR", m_assets.path().toUtf8());
        // The file has to exist in the new assets folder before refresh(), or the searches below
        // would have no fixture rows to count.
        AtlasFixture::write(
            m_assets.filePath(QStringLiteral("yokatlas.db")), rows(), YokatlasLocalDb::versiyon);
        YokatlasLocalDb::refresh();
    }
    // Closes the database while its folder still exists: m_assets deletes the folder when the test
    // object is destroyed, which happens after this slot.
    void cleanupTestCase() { YokatlasLocalDb::close(); }

    void pagesFollowTheRanking()
    {
        TabanPuanlarState s;
        s.ara();
        // Loading is flagged inside ara() itself, before any event is handled, so a page can show
        // its busy state at once.
        QVERIFY(s.yukleniyor());
        settle();
        QVERIFY(!s.yukleniyor());
        QCOMPARE(s.toplam(), 40);
        // 40 results at 30 a page give two pages, the second holding the remaining 10.
        QCOMPARE(s.sayfaSayisi(), 2);
        QCOMPARE(s.sonuclar().size(), 30);
        QCOMPARE(s.sonuclar().first().yopKodu, QStringLiteral("L01"));
        // Page numbers count from 0, so 1 is the second page and starts at the 31st rank.
        s.sayfayaGit(1);
        settle();
        QCOMPARE(s.mevcutSayfa(), 1);
        QCOMPARE(codes(s.sonuclar()).first(), QStringLiteral("L31"));
        QCOMPARE(s.sonuclar().size(), 10);
        // A filter changed since the last search takes effect on the next page too.
        s.sehir = QStringLiteral("İSTANBUL");
        s.sayfayaGit(0);
        settle();
        // İSTANBUL belongs to the multiples of three, 3 to 39, which makes 13 rows.
        QCOMPARE(s.toplam(), 13);
    }

    // Qt Test calls this before the slot of the same name and then runs that slot once per row.
    // The first four columns are the texts as typed by a user, so bad numbers can be tested too.
    void filtersNarrowTheSearch_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("puan");
        QTest::addColumn<QString>("min");
        QTest::addColumn<QString>("max");
        QTest::addColumn<bool>("onlisans");
        QTest::addColumn<int>("toplam");
        QTest::newRow("all") << ""
                             << ""
                             << ""
                             << "" << false << 40;
        // Lower-case text finds the ten names starting with "Bilgisayar", so matching ignores case
        // and accepts part of a name.
        QTest::newRow("text") << "bilgisayar"
                              << ""
                              << ""
                              << "" << false << 10;
        QTest::newRow("score type") << ""
                                    << "EA"
                                    << ""
                                    << "" << false << 13;
        // Both bounds are inclusive: ranks 500, 600, 700, 800, 900 and 1000 make 6 rows.
        QTest::newRow("rank range") << ""
                                    << ""
                                    << "500"
                                    << "1000" << false << 6;
        QTest::newRow("bad rank is no bound") << ""
                                              << ""
                                              << "abc"
                                              << "" << false << 40;
        // Contradictory bounds are applied as given and match nothing; they are neither swapped
        // nor dropped.
        QTest::newRow("min above max") << ""
                                       << ""
                                       << "900"
                                       << "100" << false << 0;
        // The associate rows have type TYT, so applying EA would give 0 instead of 3.
        QTest::newRow("associate ignores score type") << ""
                                                      << "EA"
                                                      << ""
                                                      << "" << true << 3;
    }
    void filtersNarrowTheSearch()
    {
        // From here on this variable hides the program() helper within the slot.
        QFETCH(QString, program);
        QFETCH(QString, puan);
        QFETCH(QString, min);
        QFETCH(QString, max);
        QFETCH(bool, onlisans);
        QFETCH(int, toplam);
        TabanPuanlarState s;
        s.programMetni = program;
        s.puanTuru = puan;
        s.minSiraMetni = min;
        s.maxSiraMetni = max;
        // Starts the search as well, even when the value is false, which is why there is no ara()
        // here. The filters must be set before it, since the search uses what they hold at that
        // point.
        s.setOnlisans(onlisans);
        settle();
        QCOMPARE(s.toplam(), toplam);
        // Of the fields varied here only the score type counts as an active filter: the rank range
        // row expects false. It still counts in associate mode, where the search ignores it.
        QCOMPARE(s.filtreAktif(), !puan.isEmpty());
    }

    void suggestionsNeedTwoCharacters()
    {
        TabanPuanlarState s;
        // Suggestions are picked from lists loaded beforehand; the typing below needs no settle()
        // because it is answered from them at once.
        s.oneriListeleriniYukle();
        settle();
        s.programMetniDegisti(QStringLiteral("b"));
        QVERIFY(!s.programOnerileriGoster());
        // The capital dotted İ has to fold to a plain i for this to match "Bilgisayar", which
        // ordinary case folding does not guarantee.
        s.programMetniDegisti(QStringLiteral("Bİ"));
        QVERIFY(s.programOnerileriGoster());
        // Ten names match, so 8 is the limit of the list and not the number of matches.
        QCOMPARE(s.programOnerileri().size(), 8);
        QVERIFY(s.programOnerileri().first().startsWith(QStringLiteral("Bilgisayar")));
        s.programMetniDegisti(QStringLiteral("iktisat 4"));
        // The text has to match as a run: "İktisat 40" contains "iktisat 4", while "İktisat 14"
        // has the 4 in another place and stays out.
        QCOMPARE(s.programOnerileri(), QStringList{QStringLiteral("İktisat 40")});
        s.programMetniDegisti(QString());
        QVERIFY(!s.programOnerileriGoster());
    }

    // Answers of searches overtaken by a newer one, or of a page already
    // closed, are dropped.
    void onlyTheLatestSearchIsApplied()
    {
        TabanPuanlarState s;
        s.programMetni = QStringLiteral("yok böyle bir program");
        // Finds nothing, so if this answer were applied last, the total would be 0 instead of 40.
        s.ara();
        s.programMetni.clear();
        s.ara();
        settle();
        QVERIFY(!s.yukleniyor());
        QCOMPARE(s.toplam(), 40);
        // Two searches ran but the revision moved once, which shows that the older answer was
        // dropped and not merely overwritten.
        QCOMPARE(s.revizyon(), 1);
        auto *closed = new TabanPuanlarState;
        closed->ara();
        // The state goes away while its search is still under way, and settle() then brings the
        // late answer. Nothing is compared here; the test passes if handling that answer does not
        // touch the deleted object.
        delete closed;
        settle();
    }

    // The selection holds programmes apart from the current result page, in the order they were
    // picked. Paging and resetting the filters replace the results but must leave it alone.
    void selectionSurvivesPagingAndComparesAcrossPages()
    {
        TabanPuanlarState s;
        s.ara();
        settle();
        s.secimDegistir(s.sonuclar().at(0));
        s.secimDegistir(s.sonuclar().at(1));
        s.sayfayaGit(1);
        settle();
        // Index 0 is now L31, because the results were replaced by the second page.
        s.secimDegistir(s.sonuclar().at(0));
        s.secimDegistir(s.sonuclar().at(1));
        s.secimDegistir(s.sonuclar().at(2)); // a fifth is refused
        QCOMPARE(s.secimSayisi(), 4);
        QCOMPARE(codes(s.secilenler()), (QStringList{"L01", "L02", "L31", "L32"}));
        s.filtreleriSifirla();
        settle();
        QCOMPARE(s.secimSayisi(), 4);
        s.secimDegistir(s.secilenler().at(0)); // a second tap removes
        QCOMPARE(codes(s.secilenler()), (QStringList{"L02", "L31", "L32"}));
    }

    // The squares form a window of at most five pages around the current one, pushed back inside
    // the range at either end. Page 5 of 12 gives 3 to 7; page 1 would give -1 to 3 and is shifted
    // to 0 to 4; the last page, 11, gives 7 to 11. A single page needs no squares.
    void pageSquares_data()
    {
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("pages");
        QTest::addColumn<QList<int>>("squares");
        QTest::newRow("one page") << 0 << 1 << QList<int>{};
        QTest::newRow("two pages") << 0 << 2 << QList<int>{0, 1};
        QTest::newRow("12 at 5") << 5 << 12 << QList<int>{3, 4, 5, 6, 7};
        QTest::newRow("12 at 1") << 1 << 12 << QList<int>{0, 1, 2, 3, 4};
        QTest::newRow("12 at last") << 11 << 12 << QList<int>{7, 8, 9, 10, 11};
    }
    void pageSquares()
    {
        QFETCH(int, current);
        QFETCH(int, pages);
        QFETCH(QList<int>, squares);
        QCOMPARE(TabanPuanlarState::sayfaKareleri(current, pages), squares);
    }

    void viewShowsBusyButtonCountsAndStrip()
    {
        TabanPuanlarView view(false);
        view.resize(1100, 900);
        auto *button = view.findChild<QPushButton *>(QStringLiteral("searchButton"));
        // Creating the view starts a search of its own. It has to finish first, so that the busy
        // state seen below comes from the ara() call.
        settle();
        view.state()->ara();
        QCOMPARE(button->text(), QStringLiteral("Aranıyor..."));
        QVERIFY(!button->isEnabled());
        // The spinning ring stands where the icon was.
        auto *busy = qobject_cast<BusyButton *>(button);
        QVERIFY(busy);
        QVERIFY(busy->isBusy());
        settle();
        QCOMPARE(button->text(), QStringLiteral("Program Ara"));
        QVERIFY(!busy->isBusy());
        QCOMPARE(view.findChild<QLabel *>(QStringLiteral("resultCount"))->text(),
                 QStringLiteral("40 program bulundu"));
        QCOMPARE(view.findChild<QLabel *>(QStringLiteral("pageText"))->text(),
                 QStringLiteral("Sayfa 1/2"));
        // Object names and page texts count from 1, unlike the state, so "page:2" is the button
        // for page index 1.
        QVERIFY(view.findChild<QPushButton *>(QStringLiteral("page:2")));
        QVERIFY(!view.findChild<QPushButton *>(QStringLiteral("pageBack"))->isEnabled());
        view.state()->secimDegistir(view.state()->sonuclar().at(0));
        // Comparing needs at least two programmes, so the button stays disabled after the first
        // pick.
        QVERIFY(!view.findChild<QPushButton *>(QStringLiteral("compareButton"))->isEnabled());
        view.state()->secimDegistir(view.state()->sonuclar().at(1));
        QVERIFY(view.findChild<QPushButton *>(QStringLiteral("compareButton"))->isEnabled());
        QCOMPARE(view.findChild<QLabel *>(QStringLiteral("compareCount"))->text(),
                 QStringLiteral("2 program seçildi"));
    }

    // The filter panel is built on its first opening and shows the filters
    // chosen before; closing and opening again keeps the same panel.
    void filterPanelBuiltWhenFirstOpened()
    {
        TabanPuanlarView view(false);
        settle();
        QVERIFY(!view.findChild<QComboBox *>(QStringLiteral("cityBox")));
        // Set directly on the state while no city box exists, so the panel has to read the state
        // when it is built.
        view.state()->sehir = QStringLiteral("ANKARA");
        auto *button = view.findChild<QPushButton *>(QStringLiteral("filterButton"));
        button->click();
        auto *city = view.findChild<QComboBox *>(QStringLiteral("cityBox"));
        QVERIFY(city);
        QCOMPARE(city->currentText(), QStringLiteral("ANKARA"));
        // The view is never shown, so isVisible() would be false either way; isVisibleTo() tells
        // whether the panel would appear along with the view.
        QVERIFY(view.findChild<QWidget *>(QStringLiteral("filterPanel"))->isVisibleTo(&view));
        button->click();
        QVERIFY(!view.findChild<QWidget *>(QStringLiteral("filterPanel"))->isVisibleTo(&view));
        button->click();
        // Compares pointers: a rebuilt panel would have another combo box even if it looked the
        // same.
        QCOMPARE(view.findChild<QComboBox *>(QStringLiteral("cityBox")), city);
    }

    // "Program Ara" after typing searches the typed text: the list that
    // pushes it down stays in place while the press is held, and every
    // search closes the list.
    void searchButtonAfterTyping_data()
    {
        QTest::addColumn<int>("hold");
        QTest::addColumn<bool>("enterFirst");
        QTest::newRow("click") << 20 << false;
        QTest::newRow("press held past the hide delay") << 300 << false;
        QTest::newRow("after Enter") << 20 << true;
    }
    // Plays real input through a shown window, because focus changes, layout and the delayed hide
    // of the list all take part. The list sits above the button, so closing it too early moves the
    // button away from the pointer and the click is lost.
    void searchButtonAfterTyping()
    {
        QFETCH(int, hold);
        QFETCH(bool, enterFirst);
        TabanPuanlarView view(false);
        view.resize(900, 900);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        settle();
        auto *field = view.findChild<QLineEdit *>(QStringLiteral("programField"));
        auto *list = view.findChild<QListWidget *>(QStringLiteral("programSuggestions"));
        auto *button = view.findChild<QPushButton *>(QStringLiteral("searchButton"));
        const auto centre = [&view](QWidget *w) {
            return w->mapTo(&view, w->rect().center());
        };
        // Sent to the window rather than to the field, so that Qt finds the widget under the point
        // and moves the focus as for a real click.
        QTest::mouseClick(view.windowHandle(), Qt::LeftButton, {}, centre(field));
        QTest::keyClicks(field, QStringLiteral("bilg"));
        QVERIFY(list->isVisible());
        if (enterFirst) {
            QTest::keyClick(field, Qt::Key_Return);
            settle();
            QVERIFY(!list->isVisible());
            // Typing and deleting one character reopens the list with the text unchanged, so the
            // search below still looks for "bilg".
            QTest::keyClicks(field, QStringLiteral("x"));
            QTest::keyClick(field, Qt::Key_Backspace);
            QVERIFY(list->isVisible());
        }
        QTest::qWait(20); // the page lays out the open list
        // Measured once, with the list open, and used for both press and release. Measuring again
        // before the release would hide a button that moved in between.
        const QPoint at = centre(button);
        QTest::mousePress(view.windowHandle(), Qt::LeftButton, {}, at);
        QTest::qWait(hold);
        QTest::mouseRelease(view.windowHandle(), Qt::LeftButton, {}, at);
        settle();
        QCOMPARE(field->text(), QStringLiteral("bilg"));
        QVERIFY(!list->isVisible());
        // The ten "Bilgisayar" names. A lost click would leave the 40 results of the first search
        // in the cases without Enter.
        QCOMPARE(view.state()->toplam(), 10);
        QTest::qWait(250); // the hide after focus loss changes nothing more
        QVERIFY(!list->isVisible());
    }

    // A row picks its name and searches; Esc closes the list and keeps the text.
    void suggestionRowPicksAndEscapeCloses()
    {
        TabanPuanlarView view(false);
        view.resize(500, 900);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        settle();
        auto *field = view.findChild<QLineEdit *>(QStringLiteral("programField"));
        auto *list = view.findChild<QListWidget *>(QStringLiteral("programSuggestions"));
        field->setFocus();
        QTest::keyClicks(field, QStringLiteral("bilg"));
        QVERIFY(list->isVisible());
        QTest::keyClick(field, Qt::Key_Escape);
        QVERIFY(!list->isVisible());
        QCOMPARE(field->text(), QStringLiteral("bilg"));
        QTest::keyClicks(field, QStringLiteral("isayar m"));
        QVERIFY(list->isVisible());
        // The row's rectangle is in viewport coordinates, so it is mapped from the viewport and
        // not from the list, whose frame would shift it.
        const QRect row = list->visualItemRect(list->item(1));
        const QPoint at = list->viewport()->mapTo(&view, row.center());
        QTest::mouseClick(view.windowHandle(), Qt::LeftButton, {}, at);
        settle();
        // Reads the row after the list has closed, so it relies on the hidden list keeping its
        // items.
        QCOMPARE(field->text(), list->item(1)->text());
        QVERIFY(!list->isVisible());
        // The name ending in 1 is also the start of the one ending in 10 and could find two
        // programmes. The second row is expected to be a name that matches just itself.
        QCOMPARE(view.state()->toplam(), 1);
    }

    void screenshots()
    {
        for (int width : {500, 900, 1400}) {
            TabanPuanlarView view(false);
            // The first search must have answered, or at(0) below would read from an empty list.
            settle();
            view.state()->secimDegistir(view.state()->sonuclar().at(0));
            TestSupport::saveScreenshot(&view, QStringLiteral("taban_puanlar"), width);
            view.findChild<QPushButton *>(QStringLiteral("filterButton"))->click();
            TestSupport::saveScreenshot(&view, QStringLiteral("taban_puanlar_filtre"), width);
            // Closes the filter panel again, so the last picture shows only the suggestions.
            view.findChild<QPushButton *>(QStringLiteral("filterButton"))->click();
            auto *field = view.findChild<QLineEdit *>(QStringLiteral("programField"));
            field->setFocus();
            QTest::keyClicks(field, QStringLiteral("bilg"));
            TestSupport::saveScreenshot(&view, QStringLiteral("taban_puanlar_oneri"), width);
        }
    }
};

// Covers how separate yearly series become one table, then the page drawn from such tables. The
// programmes come from memory, so no database or settle() is needed.
class KarsilastirmaTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { AppFonts::registerAll(); }
    void yearsNewestFirstWithGaps()
    {
        const QList<YokatlasProgram> list{program("A", {{"2022", "400"}, {"2025", "450"}}),
                                          program("B", {{"2025", "430"}})};
        const YillikTablo t = KarsilastirmaVerisi::taban(list);
        // The rows are the union of the years of both programmes, each year once: 2025 is in both
        // and 2022 only in A.
        QCOMPARE(t.size(), 2);
        QCOMPARE(t[0].first, QStringLiteral("2025"));
        QCOMPARE(t[1].first, QStringLiteral("2022"));
        // Cells follow the order of the input list. The 2022 row is 400 for A and an empty
        // optional for B, so a gap stays distinct from an empty text.
        QCOMPARE(t[1].second[0], std::optional<QString>(QStringLiteral("400")));
        QVERIFY(!t[1].second[1]);
        // No programme has a value in this series, so the result has no rows at all; the page
        // relies on this to leave the table out.
        QVERIFY(KarsilastirmaVerisi::yerlesen(list).isEmpty());
    }

    void pageLeavesOutEmptyTablesAndNeedsTwo()
    {
        YokatlasKarsilastirmaView one({program("A", {{"2025", "450"}})});
        QCOMPARE(one.findChild<QLabel *>(QStringLiteral("tooFewText"))->text(),
                 QStringLiteral("En az 2 program seçmelisiniz"));
        // Only B has a yerlesen value, and one is enough for that table to appear. No programme
        // has quota values, so the quota table must be missing.
        YokatlasKarsilastirmaView two({program("A", {{"2024", "440"}, {"2025", "450"}}),
                                       program("B", {{"2025", "430"}}, {{"2025", "12"}})});
        QVERIFY(
            two.findChild<QWidget *>(QStringLiteral("yearTable:Taban Puanları (Yıllara Göre)")));
        QVERIFY(two.findChild<QWidget *>(QStringLiteral("yearTable:Yerleşenler (Yıllara Göre)")));
        QVERIFY(!two.findChild<QWidget *>(QStringLiteral("yearTable:Kontenjanlar (Yıllara Göre)")));
        // The comparison is its tables; it draws no trend charts.
        QVERIFY(!two.findChild<QWidget *>(QStringLiteral("trendChart")));
        // The dash fills gaps: B has no 2024 score and A has no 2025 yerlesen value.
        QVERIFY(labelTexts(&two).contains(QStringLiteral("—")));
        for (int width : {500, 900, 1400})
            TestSupport::saveScreenshot(&two, QStringLiteral("karsilastirma"), width);
    }
};

class ProgramDetayTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        UiAnimations::setEnabled(false);
        AppFonts::registerAll();
    }

    // The drawn count includes the header row. The limit is 20 rows: 21 draws 20 and reports 1
    // more, while a lone header draws nothing.
    void blockRendering_data()
    {
        QTest::addColumn<QString>("block");
        QTest::addColumn<int>("rowsDrawn");
        QTest::addColumn<QString>("note");
        QTest::newRow("20 rows") << QString::fromStdString(Json{{"t", table(20)}}.dump()) << 20
                                 << "";
        QTest::newRow("21 rows") << QString::fromStdString(Json{{"t", table(21)}}.dump()) << 20
                                 << "+ 1 satır daha...";
        QTest::newRow("2 rows") << QString::fromStdString(Json{{"t", table(2)}}.dump()) << 2 << "";
        QTest::newRow("header only")
            << QString::fromStdString(Json{{"t", table(1)}}.dump()) << 0 << "";
        // raw_html holds two well-formed rows that would be drawn under another key, so it is
        // skipped by its name. With nothing else to draw, the block falls back to its no-data
        // text.
        QTest::newRow("skipped keys")
            << QStringLiteral(R"({"raw_html":[["a"],["b"]],"key_value":{"a":1},"s":"x"})") << 0
            << "";
    }
    void blockRendering()
    {
        QFETCH(QString, block);
        QFETCH(int, rowsDrawn);
        QFETCH(QString, note);
        // The widget comes back without a parent to delete it, so the test takes ownership.
        std::unique_ptr<QWidget> body(
            YokatlasProgramDetayView::renderTableData(json::parse(block)));
        const auto rows = body->findChildren<QWidget *>(QStringLiteral("blockRow"));
        QCOMPARE(int(rows.size()), rowsDrawn);
        auto *more = body->findChild<QLabel *>(QStringLiteral("moreRows"));
        // A missing label gives a null string, which compares equal to the empty note of the data
        // rows.
        QCOMPARE(more ? more->text() : QString(), note);
        QCOMPARE(labelTexts(body.get()).contains(QStringLiteral("Veri bulunamadı")),
                 rowsDrawn == 0);
    }

    // A JSON object is drawn as pairs, and a null value becomes a dash so that the name does not
    // stand alone.
    void mapNullShowsDash()
    {
        std::unique_ptr<QWidget> body(YokatlasProgramDetayView::renderTableData(
            json::parse(QByteArrayView(R"({"m":{"a":null,"b":"7"}})"))));
        const QStringList texts = labelTexts(body.get());
        QVERIFY(texts.contains(QStringLiteral("—")));
        QVERIFY(texts.contains(QStringLiteral("7")));
    }

    // Ten characters is the longest text kept whole. The eleventh is replaced by an ellipsis, so a
    // cut text is itself eleven characters long.
    void scoreTextsAreCut()
    {
        QCOMPARE(YokatlasProgramDetayView::kisalt(QStringLiteral("0123456789")),
                 QStringLiteral("0123456789"));
        QCOMPARE(YokatlasProgramDetayView::kisalt(QStringLiteral("0123456789A")),
                 QStringLiteral("0123456789…"));
    }

    void unknownProgrammeShowsNoData()
    {
        // The code has no stored details, but the yearly scores come with the programme itself.
        // The score is therefore shown although the load finds nothing.
        YokatlasProgramDetayView view(program("YOK", {{"2023", "410"}, {"2025", "450"}}));
        QVERIFY(view.isLoading());
        settle();
        QVERIFY(!view.isLoading());
        QVERIFY(labelTexts(&view).contains(QStringLiteral("Bu veri mevcut değil")));
        // The newest year is chosen at the start: 450 from 2025, not 410 from 2023.
        QCOMPARE(view.findChild<QLabel *>(QStringLiteral("score:Taban Puan"))->text(),
                 QStringLiteral("450"));
        // A year without a value shows a dash and does not fall back to a neighbouring year.
        view.yilSec(2022);
        QCOMPARE(view.findChild<QLabel *>(QStringLiteral("score:Taban Puan"))->text(),
                 QStringLiteral("—"));
        for (int width : {500, 900, 1400})
            TestSupport::saveScreenshot(&view, QStringLiteral("program_detay"), width);
    }

    void leavingDuringLoadIsSafe()
    {
        auto *view = new YokatlasProgramDetayView(program("A", {}));
        // Deleted before the load has answered; settle() then lets the answer arrive with no view
        // left to receive it. Reaching the end without a crash is the check.
        delete view;
        settle();
    }

    void favouriteToggleTellsTheUser()
    {
        // Created before the first toggle, so that it is in place to record the message.
        RecordingNotifier notifier;
        FavoriService::tumFavorileriTemizle();
        YokatlasProgramDetayView view(program("F1", {{"2025", "450"}}));
        view.favoriDegistir();
        QVERIFY(view.isFavori());
        QCOMPARE(notifier.last().message, QStringLiteral("Favorilere eklendi"));
        view.favoriDegistir();
        QCOMPARE(notifier.last().message, QStringLiteral("Favorilerden çıkarıldı"));
        QVERIFY(!FavoriService::isFavori(QStringLiteral("F1")));
    }
};

// Follows the favourites from empty to three, down to two by a swipe, and back to empty through
// the confirmation dialog. The steps build on each other, so their order matters.
class FavorilerTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void listSwipeAndClearAll()
    {
        FavoriService::tumFavorileriTemizle();
        YokatlasFavorilerView empty;
        QVERIFY(labelTexts(&empty).contains(QStringLiteral("Henüz favori program eklemediniz")));
        for (const char *kod : {"A", "B", "C"})
            FavoriService::favoriToggle(program(QString::fromLatin1(kod), {{"2025", "450"}}));
        YokatlasFavorilerView view;
        view.resize(1200, 800);
        view.show();
        QCOMPARE(view.list()->model()->rowCount(), 3);
        TestSupport::saveScreenshot(&view, QStringLiteral("favoriler"), 1400);
        TestSupport::saveScreenshot(&view, QStringLiteral("favoriler"), 500);

        // B is the middle row whether the list runs oldest or newest first, so the check does not
        // depend on the sort order.
        view.list()->swipeAway(1);
        QCOMPARE(view.list()->model()->rowCount(), 2);
        QVERIFY(!FavoriService::isFavori(QStringLiteral("B")));

        QString asked;
        // Schedules the reply to a dialog that is not open yet. It must be called before
        // tumunuTemizle(): if the dialog blocks in its own event loop, a later line could not
        // answer it. The timer fires once events are handled, notes the dialog's text in asked and
        // then closes it.
        const auto answer = [&](bool yes) {
            QTimer::singleShot(0, [&asked, yes] {
                for (QWidget *w : QApplication::topLevelWidgets()) {
                    if (auto *d = qobject_cast<QDialog *>(w); d && d->isVisible()) {
                        asked = labelTexts(d).join(u'|');
                        yes ? d->accept() : d->reject();
                    }
                }
            });
        };
        answer(false);
        view.tumunuTemizle();
        // Waiting for the text also makes sure the timer has run before asked is cleared or goes
        // out of scope.
        QTRY_VERIFY(!asked.isEmpty());
        QVERIFY(asked.contains(QStringLiteral("2 favori programınız silinecek.")));
        // Declining must leave both remaining favourites in place.
        QCOMPARE(FavoriService::getFavoriler().size(), 2);
        // Without this, the old text would satisfy the next wait before the second dialog was
        // answered.
        asked.clear();
        answer(true);
        view.tumunuTemizle();
        QTRY_VERIFY(!asked.isEmpty());
        QTRY_COMPARE(view.list()->model()->rowCount(), 0);
        QVERIFY(FavoriService::getFavoriler().isEmpty());
    }
};

// The classes above use Q_OBJECT inside a .cpp file, so the generated moc file has to be included
// at the end, after their definitions.
NUVELA_REGISTER_TEST(TabanPuanlarStateTest);
NUVELA_REGISTER_TEST(KarsilastirmaTest);
NUVELA_REGISTER_TEST(ProgramDetayTest);
NUVELA_REGISTER_TEST(FavorilerTest);
#include "atlas_pages_test.moc"
