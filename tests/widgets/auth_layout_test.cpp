/*
 * Tests for ResponsiveAuthLayout, which arranges a form and a footer in a narrow, medium or wide
 * variant, and for the styled scrollbar. makeLayout builds the layout as a child of a plain window
 * that has no Qt layout, so each test sets its size by hand and separately from the window's. The
 * tests then check which containers hold the form and the footer, and that the same form widget
 * survives a change of variant.
 */
#include "support/test_main.h"

#include "theme/app_theme.h"
#include "widgets/adaptive_scrollbar.h"
#include "widgets/responsive_auth_layout.h"

#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

namespace {
// The result belongs to the parent given, and no test deletes it. The line break in the subtitle
// is what subtitleShowsTwoLines relies on.
ResponsiveAuthLayout *makeLayout(QWidget *parent)
{
    ResponsiveAuthLayout::Config c;
    c.form = new QLabel(QStringLiteral("form"));
    c.footer = new QLabel(QStringLiteral("footer"));
    c.image = QStringLiteral("assets/images/1.png");
    c.title = QStringLiteral("Danışman Girişi");
    c.subtitle = QStringLiteral("Rehberlik & Psikolojik Danışmanlık\nPlatformuna Hoş Geldiniz");
    c.gradient = {QColor::fromRgb(0xFF003B73), QColor::fromRgb(0xFF005DA9), QColor::fromRgb(0xFF0077C8)};
    return new ResponsiveAuthLayout(c, parent);
}

// A null ancestor gives false, which matters because formCard() and footerBox() are null in some
// variants. A widget does not count as inside itself.
bool isInside(const QWidget *w, const QWidget *ancestor)
{
    return ancestor && ancestor->isAncestorOf(w);
}
} // namespace

class AuthLayoutTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void variantByItsOwnWidth_data()
    {
        QTest::addColumn<int>("width");
        // The enum is stored as an int, which the test table can hold and print without
        // registering a type.
        QTest::addColumn<int>("variant");
        // The limits are 600 and 1024, and each belongs to the larger variant: 599 is narrow, 600
        // medium, 1023 medium, 1024 wide.
        QTest::newRow("599") << 599 << int(ResponsiveAuthLayout::Variant::narrow);
        QTest::newRow("600") << 600 << int(ResponsiveAuthLayout::Variant::medium);
        QTest::newRow("700 in a 1200 window") << 700 << int(ResponsiveAuthLayout::Variant::medium);
        QTest::newRow("1023") << 1023 << int(ResponsiveAuthLayout::Variant::medium);
        QTest::newRow("1024") << 1024 << int(ResponsiveAuthLayout::Variant::wide);
    }
    void variantByItsOwnWidth()
    {
        QFETCH(int, width);
        QFETCH(int, variant);
        QWidget window;
        window.resize(1200, 800);
        ResponsiveAuthLayout *layout = makeLayout(&window);
        // The window stays at 1200, so a layout that went by its window's width would pick wide in
        // each row and fail the smaller ones.
        layout->setGeometry(0, 0, width, 800);
        window.show();
        QCOMPARE(int(layout->variant()), variant);
        const bool wide = variant == int(ResponsiveAuthLayout::Variant::wide);
        // Wide: the form stands on the panel and the footer in a gradient box;
        // otherwise the form is on a card and the footer on the background.
        QCOMPARE(layout->formCard() == nullptr, wide);
        QCOMPARE(layout->footerBox() != nullptr, wide);
        if (wide) {
            QVERIFY(isInside(layout->footer(), layout->footerBox()));
        } else {
            QVERIFY(isInside(layout->form(), layout->formCard()));
            QVERIFY(!isInside(layout->footer(), layout->formCard()));
        }
        QVERIFY(layout->form()->isVisible());
        QVERIFY(layout->footer()->isVisible());
        // The medium card keeps its 480 pixels over the whole range, at 600 as well as at 1023.
        if (variant == int(ResponsiveAuthLayout::Variant::medium))
            QCOMPARE(layout->formCard()->width(), 480);
    }

    void switchesWhenResizedAndKeepsTheForm()
    {
        QWidget window;
        ResponsiveAuthLayout *layout = makeLayout(&window);
        QWidget *form = layout->form();
        window.resize(500, 700);
        // Resizing the window does not reach the layout, so it is resized itself.
        layout->resize(500, 700);
        window.show();
        QCOMPARE(layout->variant(), ResponsiveAuthLayout::Variant::narrow);
        // Goes from narrow straight to wide and then back to medium, so the form leaves a card,
        // stands without one and then has to enter a new one.
        layout->resize(1300, 700);
        QCOMPARE(layout->variant(), ResponsiveAuthLayout::Variant::wide);
        layout->resize(800, 700);
        QCOMPARE(layout->variant(), ResponsiveAuthLayout::Variant::medium);
        // Compared by pointer: a form built anew would lose what the user had typed into it.
        QCOMPARE(layout->form(), form);
        QVERIFY(isInside(form, layout->formCard()));
    }

    void subtitleShowsTwoLines_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("narrow") << 400;
        QTest::newRow("medium") << 800;
        QTest::newRow("wide") << 1300;
    }
    void subtitleShowsTwoLines()
    {
        QFETCH(int, width);
        QWidget window;
        ResponsiveAuthLayout *layout = makeLayout(&window);
        window.resize(width, 900);
        layout->resize(width, 900);
        window.show();
        auto *subtitle = layout->findChild<QLabel *>(QStringLiteral("authSubtitle"));
        QVERIFY(subtitle);
        QCOMPARE(subtitle->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
        const QString text = subtitle->text();
        // The break may be kept as a newline or turned into markup for rich text; either one gives
        // two lines.
        QVERIFY(text.contains(u'\n') || text.contains(QStringLiteral("<br>")));
        // A variant built on resize lays itself out on the next turn.
        QTRY_VERIFY(subtitle->height() >= 2 * subtitle->fontMetrics().height() - 2);
    }

    void scrollbarAlwaysShowsItsThumb()
    {
        QScrollArea area;
        auto *content = new QWidget;
        // Much taller than the 300 pixel area, so the vertical scrollbar has something to scroll
        // and stays visible.
        content->setMinimumSize(200, 2000);
        area.setWidget(content);
        AdaptiveScrollbar::attach(&area);
        area.resize(300, 300);
        area.show();
        QVERIFY(area.verticalScrollBar()->isVisible());
        QCOMPARE(AdaptiveScrollbar::adaptiveScrollPhysics(), AdaptiveScrollbar::ScrollPhysics::clamping);
        const QString sheet = area.verticalScrollBar()->styleSheet();
        QVERIFY(sheet.contains(AppTheme::css(QColor::fromRgb(0xFFE0E0E0))));
        QVERIFY(sheet.contains(AppTheme::css(QColor::fromRgb(0xFFF5F5F5))));
        // A pressed thumb is also hovered, and between equally specific style sheet rules the
        // later one wins. The pressed rule therefore has to follow the hover rule, or its colour
        // would not show.
        QVERIFY(sheet.indexOf(QStringLiteral(":pressed")) > sheet.indexOf(QStringLiteral(":hover")));
        QVERIFY(AdaptiveScrollbar::styleSheet(true).contains(AppTheme::css(QColor::fromRgb(0xFF3E3E50))));
    }
};

NUVELA_REGISTER_TEST(AuthLayoutTest);
#include "auth_layout_test.moc"
