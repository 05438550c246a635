/*
 * Checks the painted bar list through the rectangles and fractions it reports and through pixels
 * grabbed from it, and the progress ring through its counts. The helpers supply fixed data with a
 * known largest value, so expected lengths can be worked out by hand. Animations hang on one
 * static switch: it goes off before the first test, the two tests about growth turn it on for
 * their animated part, and the other bar tests count on full lengths at once. A list gets its
 * options, bars and size before its rectangles are read.
 */
#include "support/screenshots.h"
#include "support/test_main.h"

#include "core/bulk_job.h"
#include "core/navigation/ui_animations.h"
#include "core/turkish_format.h"
#include "widgets/bar_list.h"
#include "widgets/progress_ring.h"

#include <QImage>
#include <QTest>
#include <QVBoxLayout>

#include <cmath>
#include <limits>

namespace {
// Income rises by 1500 a month, from 12000 to 28500 at index 11. Spending cycles through 9000,
// 11500, 14000 and 16500, so index 11 has 16500. The last income is thus the largest value of both
// series, which the tests of full column height depend on.
QList<BarList::Bar> months()
{
    // Labels repeat (M, A and E each come twice), so a bar is told apart by its index, not by its
    // label.
    const QStringList initials{"O", "Ş", "M", "N", "M", "H", "T", "A", "E", "E", "K", "A"};
    QList<BarList::Bar> out;
    for (int m = 0; m < 12; ++m) {
        const double in = 12000 + m * 1500, outgo = 9000 + (m % 4) * 2500;
        out.append({initials.at(m), in, outgo, TurkishFormat::lira(in), {}});
    }
    return out;
}

// Covers a scale and its edges: 48500 is the largest, 12250 is about 0.253 of it, then come a zero
// and a NaN. The last two must give no bar and must not upset the scale of the others.
QList<BarList::Bar> categories()
{
    return {{QStringLiteral("Aidat"), 48500, 0, TurkishFormat::lira(48500), {}},
            {QStringLiteral("Yemek ve servis ücretleri"), 12250, 0, TurkishFormat::lira(12250), {}},
            {QStringLiteral("Bağış"), 0, 0, TurkishFormat::lira(0), {}},
            {QStringLiteral("Kırtasiye"), std::numeric_limits<double>::quiet_NaN(), 0,
             QStringLiteral("—"), {}}};
}

// Counts the pixels of one image row that have exactly this colour; blended edge pixels do not
// count. The row is in image pixels, so a caller passing a widget coordinate needs a grab at a
// device pixel ratio of 1.
int paintedColumns(const QImage &image, int y, const QColor &color)
{
    int n = 0;
    for (int x = 0; x < image.width(); ++x)
        n += image.pixelColor(x, y) == color ? 1 : 0;
    return n;
}
} // namespace

// The painted bar list: lengths by value, the second series, no growth under
// the test switch; the progress ring following a job.
class BarListTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { UiAnimations::setEnabled(false); }

    void rowsAreAsLongAsTheirValues()
    {
        BarList list;
        list.setBars(categories());
        list.resize(600, list.heightForWidth(600));
        const QRectF top = list.barRect(0);
        const QRectF half = list.barRect(1);
        QVERIFY(!top.isEmpty());
        // With no reference set, the largest value is the full length, so this ratio of widths is
        // the ratio of the values, about 0.253.
        QCOMPARE(half.width() / top.width(), 12250.0 / 48500.0);
        QVERIFY(list.barRect(2).isEmpty()); // zero
        QVERIFY(list.barRect(3).isEmpty()); // not a number
        QVERIFY(list.barRect(0, 1).isEmpty()); // no second series
        // A reference larger than every value; negative and NaN references mean none.
        list.setReference(97000);
        // 48500 of 97000 is half the length.
        QCOMPARE(list.fraction(48500), 0.5);
        list.setReference(-5);
        // The negative reference is dropped and the scale falls back to the largest bar: 48500 of
        // 48500 is 1.
        QCOMPARE(list.fraction(48500), 1.0);
        // A negative value is held at 0, so no bar gets a negative length.
        QCOMPARE(list.fraction(-10), 0.0);
        // Rows stack, all inside the widget's own height.
        QVERIFY(list.barRect(1).top() > top.bottom());
        QVERIFY(list.heightForWidth(600) >= int(list.barRect(1).bottom()));
    }

    void columnsWithTwoSeries()
    {
        BarList list(BarList::Direction::columns);
        list.setSecondSeries(true);
        list.setColors(QColor(0x99, 0xC4, 0x5B), QColor(0xC5, 0x6C, 0x5B));
        list.setBars(months());
        list.resize(900, list.heightForWidth(900));
        // Index 11 holds the largest income, 28500, against 16500 spent.
        const QRectF income = list.barRect(11, 0);
        const QRectF expense = list.barRect(11, 1);
        QVERIFY(!income.isEmpty() && !expense.isEmpty());
        QVERIFY(expense.left() > income.right()); // side by side
        QCOMPARE(income.bottom(), expense.bottom()); // on one base line
        QCOMPARE(income.height(), 180.0); // the largest value fills the area
        // Painted at once: no growth while animations are off.
        const QImage image = list.grab().toImage();
        // Two pixels above the base line lies inside both columns although their heights differ.
        // Bars still growing from nothing would leave no pixel of either colour here.
        QVERIFY(paintedColumns(image, int(income.bottom()) - 2, QColor(0x99, 0xC4, 0x5B)) > 0);
        QVERIFY(paintedColumns(image, int(expense.bottom()) - 2, QColor(0xC5, 0x6C, 0x5B)) > 0);
    }

    void growsWhenAnimated()
    {
        // The switch has to be on before the bars are set, or they would stand at full length in
        // the first grab too.
        UiAnimations::setEnabled(true);
        BarList list;
        list.resize(600, 200);
        list.setBars(categories());
        const QImage first = list.grab().toImage();
        QTest::qWait(600);
        const QImage grown = list.grab().toImage();
        // Turned off before the check, because a failing QVERIFY returns at once and would leave
        // animations on for the tests that follow.
        UiAnimations::setEnabled(false);
        QVERIFY(first != grown);
    }

    // A change grows each bar from the height it showed, not from nothing.
    void transitionFromTheLastHeights()
    {
        UiAnimations::setEnabled(true);
        BarList list(BarList::Direction::columns);
        list.resize(600, list.heightForWidth(600));
        // Pinning the scale to 1.0 makes each value its own fraction. Without it the lone 0.25 bar
        // at the end would be the largest and fill the whole height.
        list.setReference(1.0);
        list.setTransition(300);
        list.setBars({{QStringLiteral("O"), 0.5}, {QStringLiteral("Ş"), 1.0}});
        QCOMPARE(list.shownFraction(0), 0.0); // the first bars grow in
        QTRY_COMPARE(list.shownFraction(0), 0.5);
        // One bar rises from 0.5 to 1.0, one falls from 1.0 to 0.25 and one is new. The three
        // checks after this run before the event loop does, so they see the starting heights.
        list.setBars({{QStringLiteral("O"), 1.0}, {QStringLiteral("Ş"), 0.25}, {QStringLiteral("M"), 0.5}});
        QCOMPARE(list.shownFraction(0), 0.5);
        QCOMPARE(list.shownFraction(1), 1.0);
        QCOMPARE(list.shownFraction(2), 0.0); // a new bar starts from nothing
        // Half of the 300 ms transition, so the first bar must be strictly between its old and new
        // height.
        QTest::qWait(150);
        QVERIFY(list.shownFraction(0) > 0.5 && list.shownFraction(0) < 1.0);
        // Only the first bar is waited for. The other two are compared right after it, so all
        // three have to arrive together.
        QTRY_COMPARE(list.shownFraction(0), 1.0);
        QCOMPARE(list.shownFraction(1), 0.25);
        QCOMPARE(list.shownFraction(2), 0.5);
        UiAnimations::setEnabled(false);
        // Off, the new heights show at once.
        list.setBars({{QStringLiteral("O"), 0.25}});
        QCOMPARE(list.shownFraction(0), 0.25);
    }

    // Columns of a given width, rounded at the top and fading towards it.
    void columnsOfAGivenWidth()
    {
        BarList list(BarList::Direction::columns);
        list.setSecondSeries(true);
        list.setColors(QColor(0x99, 0xC4, 0x5B), QColor(0xC5, 0x6C, 0x5B));
        // Width, fade and extent are set before the height is asked for, so the widget is sized
        // for 140 px columns rather than the 180 px ones seen without an extent.
        list.setBarWidth(7);
        list.setFadeToTop(true);
        list.setBarExtent(140);
        list.setBars(months());
        list.resize(900, list.heightForWidth(900));
        const QRectF income = list.barRect(11, 0);
        const QRectF expense = list.barRect(11, 1);
        QCOMPARE(income.width(), 7.0);
        QCOMPARE(expense.left() - income.right(), 2.0);
        QCOMPARE(income.height(), 140.0);
        const QImage image = list.grab().toImage();
        const int x = int(income.center().x());
        // Near the base the fade has hardly begun, so each channel may be off by less than 8.
        const QColor bottom = image.pixelColor(x, int(income.bottom()) - 2);
        // Six pixels down clears the rounded end. Fading may show as lower alpha or, once blended
        // with a light background, as higher lightness; either is accepted below.
        const QColor top = image.pixelColor(x, int(income.top()) + 6);
        QVERIFY2(std::abs(bottom.red() - 0x99) < 8 && std::abs(bottom.green() - 0xC4) < 8
                     && std::abs(bottom.blue() - 0x5B) < 8,
                 qPrintable(bottom.name(QColor::HexArgb)));
        // Fainter towards the top.
        QVERIFY2(top.alpha() < bottom.alpha() || top.lightness() > bottom.lightness(),
                 qPrintable(top.name(QColor::HexArgb) + u' ' + bottom.name(QColor::HexArgb)));
    }

    // Columns with their values over them keep room for the text above the
    // tallest, and the text stands just over each bar.
    void valuesOverTheColumns()
    {
        BarList list(BarList::Direction::columns);
        list.setBarExtent(150);
        list.setBarWidth(30);
        list.setBars({{QStringLiteral("01"), 1.0, 0, QStringLiteral("2.4M"), Qt::blue},
                      {QStringLiteral("02"), 0.25, 0, QStringLiteral("600K"), Qt::blue}});
        list.resize(300, list.heightForWidth(300));
        QCOMPARE(list.barRect(0).height(), 150.0);
        list.setValuesOnTop(true);
        // The same bars without text give a picture to compare with, so a difference between the
        // two grabs above the bar can only come from the text.
        list.setBars({{QStringLiteral("01"), 1.0, 0, QString(), Qt::blue},
                      {QStringLiteral("02"), 0.25, 0, QString(), Qt::blue}});
        const QImage onsuz = list.grab().toImage();
        list.setBars({{QStringLiteral("01"), 1.0, 0, QStringLiteral("2.4M"), Qt::blue},
                      {QStringLiteral("02"), 0.25, 0, QStringLiteral("600K"), Qt::blue}});
        const QRectF tall = list.barRect(0);
        const QRectF low = list.barRect(1);
        // At least 16 px must stay free above the tallest bar for its text.
        QVERIFY(tall.top() >= 16);
        // 0.25 against 1.0: making room for text may shrink the bars but must keep their ratio.
        QCOMPARE(low.height() * 4, tall.height());
        QCOMPARE(tall.bottom(), low.bottom());
        // The text is drawn in the room over the tall bar.
        const QImage ustte = list.grab().toImage();
        // Searches the strip above the tall bar, no wider than the bar itself; one differing pixel
        // is enough.
        bool yazi = false;
        for (int x = int(tall.left()); x < int(tall.right()); ++x)
            for (int y = 0; y < int(tall.top()); ++y)
                yazi = yazi || ustte.pixel(x, y) != onsuz.pixel(x, y);
        QVERIFY(yazi);
    }

    void ringFollowsAJob()
    {
        BulkJob job;
        ProgressRing ring;
        ring.follow(job);
        // A job started with nothing to do must still start and finish, and it leaves the ring
        // with a total of 0.
        QVERIFY(job.start({}));
        QVERIFY(job.wait());
        QCOMPARE(ring.total(), 0);
        ring.setProgress(250, 200);
        QCOMPARE(ring.done(), 200); // never beyond the total
        ring.setProgress(-3, 200);
        QCOMPARE(ring.done(), 0);
    }

    void screenshots_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("500") << 500;
        QTest::newRow("900") << 900;
        QTest::newRow("1400") << 1400;
    }
    void screenshots()
    {
        QFETCH(int, width);
        QWidget page;
        // The layout makes the page the parent of the three widgets, so they are deleted with it
        // at the end of the test.
        auto *layout = new QVBoxLayout(&page);
        auto *columns = new BarList(BarList::Direction::columns);
        columns->setSecondSeries(true);
        columns->setColors(QColor(0x99, 0xC4, 0x5B), QColor(0xC5, 0x6C, 0x5B));
        columns->setBars(months());
        auto *rows = new BarList;
        rows->setBars(categories());
        auto *ring = new ProgressRing(64);
        ring->setProgress(137, 200);
        layout->addWidget(columns);
        layout->addWidget(rows);
        layout->addWidget(ring);
        layout->addStretch();
        TestSupport::saveScreenshot(&page, QStringLiteral("bar_list"), width, 520);
        // Read after the screenshot call, which is handed the width; nothing else here sizes the
        // page. The last column and the longest row must not stick out on the right, even at 500.
        QVERIFY(columns->barRect(0).width() > 0);
        QVERIFY(columns->barRect(11, 1).right() <= columns->width());
        QVERIFY(rows->barRect(0).right() <= rows->width());
    }
};

// The class is declared in a source file, so its generated moc code has to be included after it.
NUVELA_REGISTER_TEST(BarListTest);
#include "bar_list_test.moc"
