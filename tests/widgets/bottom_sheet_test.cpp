// A draggable sheet opens at its share of the window, follows a drag by its
// top within its bounds, ignores a press below the handle, and keeps its
// share when the window is resized; Esc closes the topmost sheet wherever
// the focus went in the window, through one shortcut the window's sheets
// share, and reaches the page again once they are closed.
#include "support/test_main.h"

#include "widgets/overlay/bottom_sheet.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QShortcut>
#include <QTest>
#include <QVBoxLayout>

namespace {
class DragSheet : public BottomSheet
{
public:
    explicit DragSheet(QWidget *window)
        : BottomSheet(window, 600, 90)
    {
        setDraggable(0.85, 0.5, 0.95);
        open();
    }

protected:
    int panelHeight(int, int) const override { return 100; }
};

// Counts the Esc presses that reach the widget it watches.
class EscapeCounter : public QObject
{
public:
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape)
            ++count;
        return false;
    }
};
} // namespace

class BottomSheetTest : public QObject
{
    Q_OBJECT

    // A press at `y` of the panel, a move by `dy` (up is negative), a release.
    static void drag(QWidget *panel, int y, int dy)
    {
        const QPoint from(panel->width() / 2, y);
        QTest::mousePress(panel, Qt::LeftButton, {}, from);
        QMouseEvent move(QEvent::MouseMove, QPointF(from.x(), y + dy), panel->mapToGlobal(QPointF(from.x(), y + dy)),
                         Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(panel, &move);
        QTest::mouseRelease(panel, Qt::LeftButton, {}, QPoint(from.x(), y + dy));
    }

private Q_SLOTS:
    void opensAtItsShare()
    {
        QWidget window;
        window.resize(800, 1000);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *sheet = new DragSheet(&window);
        QCOMPARE(sheet->panel()->height(), 850);
        QCOMPARE(sheet->panel()->geometry().bottom(), 999);
        window.resize(800, 600);
        QTRY_COMPARE(sheet->panel()->height(), 510);
    }

    void dragsWithinItsBounds_data()
    {
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("dy");
        QTest::addColumn<int>("height");
        QTest::newRow("down a little") << 10 << 150 << 700;
        QTest::newRow("up a little") << 10 << -50 << 900;
        QTest::newRow("down past half") << 10 << 600 << 500;
        QTest::newRow("up past the top bound") << 10 << -300 << 950;
        QTest::newRow("below the handle: no drag") << 200 << 150 << 850;
    }
    void dragsWithinItsBounds()
    {
        QFETCH(int, y);
        QFETCH(int, dy);
        QFETCH(int, height);
        QWidget window;
        window.resize(800, 1000);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QPointer<DragSheet> sheet = new DragSheet(&window);
        drag(sheet->panel(), y, dy);
        QCOMPARE(sheet->panel()->height(), height);
        QCOMPARE(sheet->panel()->geometry().bottom(), 999);
        QVERIFY(sheet->isVisible()); // a drag inside the panel never closes it
    }

    // The focus on the page under the sheets, or on the lower sheet: each
    // Esc closes the sheet on top, then the one under it.
    void escapeClosesTheTopmost_data()
    {
        QTest::addColumn<bool>("onPage");
        QTest::newRow("focus on the page behind") << true;
        QTest::newRow("focus on the lower sheet") << false;
    }
    void escapeClosesTheTopmost()
    {
        QFETCH(bool, onPage);
        QWidget window;
        auto *field = new QLineEdit(&window);
        (new QVBoxLayout(&window))->addWidget(field);
        window.resize(800, 1000);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QPointer<DragSheet> lower = new DragSheet(&window);
        QPointer<DragSheet> upper = new DragSheet(&window);
        QCOMPARE(BottomSheet::topmostIn(&window), upper.data());
        QCOMPARE(window.findChildren<QShortcut *>().size(), 1);
        QWidget *focus = onPage ? static_cast<QWidget *>(field) : lower.data();
        focus->setFocus();
        QTRY_VERIFY(focus->hasFocus());
        QTest::keyClick(focus, Qt::Key_Escape);
        QVERIFY(upper.isNull() || !upper->isVisible());
        QVERIFY(lower && lower->isVisible());
        QCOMPARE(BottomSheet::topmostIn(&window), lower.data());
        QTest::keyClick(onPage ? focus : QApplication::focusWidget() ? QApplication::focusWidget() : &window,
                        Qt::Key_Escape);
        QVERIFY(lower.isNull() || !lower->isVisible());
        QCOMPARE(BottomSheet::topmostIn(&window), nullptr);
        // No sheet left: Esc is the page's again, and a new sheet takes it.
        EscapeCounter counter;
        field->installEventFilter(&counter);
        field->setFocus();
        QTRY_VERIFY(field->hasFocus());
        QTest::keyClick(field, Qt::Key_Escape);
        QCOMPARE(counter.count, 1);
        QPointer<DragSheet> again = new DragSheet(&window);
        QTest::keyClick(field, Qt::Key_Escape);
        QVERIFY(again.isNull() || !again->isVisible());
        QCOMPARE(counter.count, 1);
        QCOMPARE(window.findChildren<QShortcut *>().size(), 1);
    }
};

NUVELA_REGISTER_TEST(BottomSheetTest);
#include "bottom_sheet_test.moc"
