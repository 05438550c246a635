/*
 * Checks how a width becomes a device class, layout flags and a padding, and that the widget
 * overloads agree with the numeric ones. The rows sit on both sides of each limit, so a `<`
 * written as `<=` fails one of them. The windows are resized but not shown.
 */
#include "support/test_main.h"

#include "widgets/responsive/widget_breakpoints.h"

#include <QTest>
#include <QWidget>

#include <limits>

class BreakpointsTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void widthClasses_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("mobile");
        QTest::addColumn<bool>("desktop");
        QTest::addColumn<bool>("shell");
        QTest::addColumn<double>("padding");
        QTest::newRow("599") << 599 << "DeviceType.mobile" << true << false << false << 16.0;
        // A tablet is neither mobile nor desktop, yet it already uses the shell layout: that flag
        // starts at 600, isDesktop at 1024.
        QTest::newRow("600") << 600 << "DeviceType.tablet" << false << false << true << 24.0;
        QTest::newRow("1023") << 1023 << "DeviceType.tablet" << false << false << true << 24.0;
        QTest::newRow("1024") << 1024 << "DeviceType.desktop" << false << true << true << 32.0;
        QTest::newRow("1439") << 1439 << "DeviceType.desktop" << false << true << true << 32.0;
        // The largest class still counts as desktop; only the type and the padding change.
        QTest::newRow("1440") << 1440 << "DeviceType.largeDesktop" << false << true << true << 48.0;
    }
    void widthClasses()
    {
        QFETCH(int, width);
        QFETCH(QString, type);
        QFETCH(bool, mobile);
        QFETCH(bool, desktop);
        QFETCH(bool, shell);
        QFETCH(double, padding);
        QCOMPARE(deviceTypeText(AppBreakpoints::of(width)), type);
        QCOMPARE(AppBreakpoints::isMobile(width), mobile);
        QCOMPARE(AppBreakpoints::isDesktop(width), desktop);
        QCOMPARE(AppBreakpoints::useShellLayout(width), shell);
        QCOMPARE(ResponsiveLayout::horizontalPadding(width), padding);

        // The widget forms read the width of the window, not of the widget.
        QWidget window;
        window.resize(width, 400);
        // At 100 wide the child alone would be mobile, so the rows from 600 up fail if its own
        // width is read.
        auto *child = new QWidget(&window);
        child->resize(100, 100);
        QCOMPARE(deviceTypeText(AppBreakpoints::of(child)), type);
        QCOMPARE(AppBreakpoints::useShellLayout(child), shell);
        QCOMPARE(ResponsiveLayout::horizontalPadding(child), padding);
    }

    void notANumberIsMobile()
    {
        // NaN compares false with every limit, so the direction of the comparisons decides its
        // class; it must end in the smallest.
        QCOMPARE(AppBreakpoints::of(std::numeric_limits<double>::quiet_NaN()), DeviceType::mobile);
        // The cast selects the widget overload.
        QCOMPARE(AppBreakpoints::of(static_cast<const QWidget *>(nullptr)), DeviceType::mobile);
    }

    void followsWindowResizing()
    {
        QWidget window;
        window.resize(500, 300);
        QVERIFY(AppBreakpoints::isMobile(&window));
        // The same window is asked again, so an answer remembered from the first width would fail
        // here.
        window.resize(1100, 300);
        QVERIFY(AppBreakpoints::isDesktop(&window));
    }
};

NUVELA_REGISTER_TEST(BreakpointsTest);
#include "breakpoints_test.moc"
