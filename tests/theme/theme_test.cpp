/*
 * Checks the theme from the stored mode down to drawn pixels: how the controller restores, toggles
 * and saves the mode, how an applied theme reaches the palette, the style sheets and living
 * widgets, how the wheel is treated, and how shadows, outlines and emoji text are painted. The
 * tests share process-wide state: the controller registry, the stored mode, the platform override
 * and the applied theme. init() resets the first three before each test, but the applied theme
 * carries over, so many tests apply the one they need first. Several painting tests draw the same
 * thing in two ways and compare the images.
 */
#include "support/test_main.h"

#include "core/di.h"
#include "core/preferences.h"
#include "theme/app_colors.h"
#include "theme/app_theme.h"
#include "theme/app_typography.h"
#include "theme/box_decoration.h"
#include "theme/kurum_design.h"
#include "theme/platform_appearance.h"
#include "theme/theme_controller.h"
#include "theme/theme_restyle.h"
#include "widgets/icons/app_fonts.h"

#include <QApplication>
#include <QComboBox>
#include <QFontDatabase>
#include <QGlyphRun>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QTabBar>
#include <QTextLayout>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <cmath>

namespace {
// The preferences entry that holds the mode's name. init() removes it, so a test starts with
// nothing stored unless it writes a value itself.
const QString kKey = QString::fromLatin1(ThemeController::kPrefsKey);

// Stands for a start of the program: a new controller takes its mode from the preferences, so a
// stored value has to be written before this call. From then on the getters of AppTheme answer for
// this controller's mode.
std::shared_ptr<ThemeController> registerController()
{
    return Di::instance().put(makeController<ThemeController>());
}

// Each glyph run of `text` in `font` on one line: its font's family, size
// and glyphs with their places.
QStringList glyphRunsOf(const QString &text, const QFont &font)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    // Just one line is laid out, and 2000 is wide enough for the short sample texts; what did not
    // fit would be missing from the result and so not be compared.
    layout.createLine().setLineWidth(2000);
    layout.endLayout();
    QStringList out;
    for (const QGlyphRun &run : layout.glyphRuns()) {
        // The raw font names the family that really supplied the glyphs, after any fallback, not
        // the one asked for. An entry has the form "Roboto 13: 57@0,12 71@8,12": family, pixel
        // size, then each glyph's index and place.
        QString r = run.rawFont().familyName() + u' ' + QString::number(run.rawFont().pixelSize()) + u':';
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> places = run.positions();
        for (qsizetype i = 0; i < glyphs.size(); ++i)
            r += QStringLiteral(" %1@%2,%3").arg(glyphs[i]).arg(places[i].x()).arg(places[i].y());
        out.append(r);
    }
    // Sorted, so that two layouts compare equal even when they hand out the same runs in a
    // different order.
    out.sort();
    return out;
}

// The image takes its size from the font's own metrics plus 8 pixels each way. Two fonts that
// differ in advance or height therefore give images of different sizes, which already compare
// unequal before a pixel is looked at.
QImage drawnText(const QString &text, const QFont &font)
{
    QImage image(QFontMetrics(font).horizontalAdvance(text) + 8, QFontMetrics(font).height() + 8,
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(image.rect(), Qt::AlignCenter, text);
    return image;
}

// When a control takes its own style sheet.
enum class Styled { beforeTheme, afterTheme, withoutParent, onceShown, insideOwnSheet };
} // namespace
// Lets a data column carry the enum through QVariant. The macro specialises a Qt template, so it
// has to stand at global scope, after the anonymous namespace is closed.
Q_DECLARE_METATYPE(Styled)

class ThemeTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Runs before each test function and again before each data row. The old controller goes, the
    // stored mode is removed and the platform is pinned to light, so the appearance set on the
    // machine cannot change a result.
    void init()
    {
        Di::instance().reset();
        Preferences::instance().remove(kKey);
        PlatformAppearance::setOverride(false);
    }
    void cleanupTestCase()
    {
        Di::instance().reset();
        // An empty optional lifts the override, whereas false would leave the platform pinned to
        // light.
        PlatformAppearance::setOverride(std::nullopt);
    }

    // Only the exact names "dark", "light" and "system" count. Another case, an unknown word or an
    // empty string gives light, and so does a missing entry, even on a dark platform. The platform
    // has a say only under "system".
    void restoresStoredMode_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<bool>("platformDark");
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("dark");
        QTest::newRow("nothing stored") << QVariant() << true << int(ThemeMode::light) << false;
        QTest::newRow("dark") << QVariant("dark") << false << int(ThemeMode::dark) << true;
        QTest::newRow("light") << QVariant("light") << true << int(ThemeMode::light) << false;
        QTest::newRow("system, platform dark")
            << QVariant("system") << true << int(ThemeMode::system) << true;
        QTest::newRow("system, platform light")
            << QVariant("system") << false << int(ThemeMode::system) << false;
        QTest::newRow("other case") << QVariant("Dark") << false << int(ThemeMode::light) << false;
        QTest::newRow("junk") << QVariant("mavi") << false << int(ThemeMode::light) << false;
        QTest::newRow("empty") << QVariant("") << false << int(ThemeMode::light) << false;
    }
    void restoresStoredMode()
    {
        QFETCH(QVariant, stored);
        QFETCH(bool, platformDark);
        QFETCH(int, mode);
        QFETCH(bool, dark);
        // An invalid QVariant stands for a missing entry, so nothing is written for it. The last
        // comparison of the test then expects the entry to be missing still.
        if (stored.isValid())
            Preferences::instance().setValue(kKey, stored);
        // Set before the controller exists, so that "system" is worked out against the row's
        // platform from the start.
        PlatformAppearance::setOverride(platformDark);
        auto controller = registerController();
        QCOMPARE(int(controller->themeMode.get()), mode);
        QCOMPARE(controller->isDark(), dark);
        QCOMPARE(AppTheme::isDark(), dark);
        QCOMPARE(AppTheme::textDark(),
                 dark ? QColor::fromRgb(0xFFE8ECF0) : QColor::fromRgb(0xFF1A2E50));
        // Restoring never writes.
        QCOMPARE(Preferences::instance().value(kKey), stored);
    }

    // From "system" the toggle goes to the opposite of what is shown: on a dark platform dark is
    // shown, so light gets stored. The light and dark rows each run on the opposite platform,
    // which shows that the platform does not matter there.
    void togglesAndStores_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<bool>("platformDark");
        QTest::addColumn<QString>("stored");
        QTest::newRow("light") << int(ThemeMode::light) << true << "dark";
        QTest::newRow("dark") << int(ThemeMode::dark) << false << "light";
        QTest::newRow("system on dark platform") << int(ThemeMode::system) << true << "light";
        QTest::newRow("system on light platform") << int(ThemeMode::system) << false << "dark";
    }
    void togglesAndStores()
    {
        QFETCH(int, start);
        QFETCH(bool, platformDark);
        QFETCH(QString, stored);
        PlatformAppearance::setOverride(platformDark);
        auto controller = registerController();
        controller->setThemeMode(ThemeMode(start));
        QCOMPARE(Preferences::instance().text(kKey), themeModeName(ThemeMode(start)));
        // The spy starts after the first setThemeMode(), so it counts the toggle alone. Exactly
        // one signal is expected; a toggle that passed through a middle state would give more.
        QSignalSpy changed(controller->themeMode.notifier(), &RxSignal::changed);
        controller->toggleLightDark();
        QCOMPARE(changed.count(), 1);
        QCOMPARE(Preferences::instance().text(kKey), stored);
        QCOMPARE(themeModeName(controller->themeMode.get()), stored);

        // A fresh run picks the toggled mode up again.
        Di::instance().reset();
        QCOMPARE(themeModeName(registerController()->themeMode.get()), stored);
    }

    void paletteSpotChecks()
    {
        const auto &light = AppColors::light();
        const auto &dark = AppColors::dark();
        // The count fails as soon as a field is added to or dropped from the list, and the names
        // of the first and last fields are pinned at the end. A deliberate change of the list has
        // to update these checks with it.
        QCOMPARE(AppColors::fields().size(), size_t(41));
        QCOMPARE(light.textPrimary, QColor::fromRgba(0xFF1A2E50));
        QCOMPARE(light.surface, QColor(Qt::white));
        QCOMPARE(dark.surface, QColor::fromRgba(0xFF1E1E2C));
        // fromRgba() reads the number as alpha, red, green, blue: 0x14005DA9 is the colour 005DA9
        // with an alpha of 20 out of 255. fromRgb() would ignore the first byte and give an opaque
        // colour.
        QCOMPARE(light.sidebarSelected, QColor::fromRgba(0x14005DA9));
        QCOMPARE(dark.sidebarSelected, QColor::fromRgba(0x3300AEEF));
        QCOMPARE(light.cardShadow, QColor::fromRgba(0x12000000));
        QCOMPARE(dark.brand, QColor::fromRgba(0xFF003B73));
        QCOMPARE(light.navBar, QColor::fromRgba(0xFFF2F2F2));
        QCOMPARE(dark.pressedOverlay, QColor::fromRgba(0x5200AEEF));
        QCOMPARE(light.infoBackground, QColor::fromRgba(0xFFE3F2FD));
        QCOMPARE(dark.infoBackground, QColor::fromRgba(0xFF183050));
        QCOMPARE(light.heading, light.textPrimary);
        QCOMPARE(dark.heading, dark.textPrimary);
        // Field names keep their order.
        QCOMPARE(QByteArray(AppColors::fields().front().name), QByteArray("textPrimary"));
        QCOMPARE(QByteArray(AppColors::fields().back().name), QByteArray("infoBackground"));
    }

    void gettersFollowTheMode()
    {
        auto controller = registerController();
        // Each getter is paired with the field it has to answer from. A failed comparison leaves
        // only the lambda, not the test function, but QtTest still records the failure.
        const auto check = [](const AppColors &c) {
            QCOMPARE(AppTheme::textDark(), c.textPrimary);
            QCOMPARE(AppTheme::textBody(), c.textBody);
            QCOMPARE(AppTheme::textGray(), c.textMuted);
            QCOMPARE(AppTheme::textLight(), c.textHint);
            QCOMPARE(AppTheme::dividerColor(), c.divider);
            QCOMPARE(AppTheme::backgroundColor(), c.background);
            QCOMPARE(AppTheme::surfaceColor(), c.surface);
            QCOMPARE(AppTheme::cardColor(), c.card);
            QCOMPARE(AppTheme::cardShadow(), c.cardShadow);
            QCOMPARE(AppTheme::navBarColor(), c.navBar);
        };
        check(AppColors::light());
        // No theme is applied by hand here: the change of mode on the controller is enough for the
        // getters to answer from the dark set.
        controller->setThemeMode(ThemeMode::dark);
        check(AppColors::dark());
    }

    // init() has emptied the registry, so there is no controller to ask and isDark() has to follow
    // the theme applied last. Both themes are tried, since one alone could match by what an
    // earlier test left applied.
    void getterFallbackWithoutController()
    {
        AppTheme::apply(AppTheme::darkTheme());
        QVERIFY(AppTheme::isDark());
        AppTheme::apply(AppTheme::lightTheme());
        QVERIFY(!AppTheme::isDark());
    }

    void lerpMixesEveryField()
    {
        const auto &light = AppColors::light();
        const auto &dark = AppColors::dark();
        // Without a second set the first comes back unchanged, whatever the fraction. The
        // fractions 0 and 1 must give the two sets exactly, with no rounding drift in a single
        // field.
        QVERIFY(light.lerp(nullptr, 0.5) == light);
        QVERIFY(light.lerp(&dark, 0) == light);
        QVERIFY(light.lerp(&dark, 1) == dark);
        // The checked channels have even sums, so the halves are whole numbers and rounding plays
        // no part. For the shadow's alpha, 0x12 is 18 and 0x40 is 64, which makes 82 and a half of
        // 41.
        const AppColors half = light.lerp(&dark, 0.5);
        // 0x1A2E50 → 0xE8ECF0 halfway: (26+232)/2, (46+236)/2, (80+240)/2.
        QCOMPARE(half.textPrimary, QColor(129, 141, 160));
        // Alpha is interpolated too: 0x12 → 0x40.
        QCOMPARE(half.cardShadow.alpha(), (0x12 + 0x40) / 2);
    }

    void appliedThemeReachesTheApplication()
    {
        auto controller = registerController();
        // The spy has to exist before follow(), because follow() applies the controller's current
        // mode at once. That gives the first signal, and the toggle gives the second through the
        // link follow() has made.
        QSignalSpy applied(AppTheme::notifier(), &ThemeNotifier::changed);
        AppTheme::follow(*controller);
        QCOMPARE(applied.count(), 1);
        QCOMPARE(QApplication::palette().color(QPalette::Window),
                 AppColors::light().scaffoldBackground);
        QCOMPARE(QApplication::font().family(), QStringLiteral("Roboto"));
        QVERIFY(qApp->styleSheet().contains(QStringLiteral("QScrollBar")));
        controller->toggleLightDark();
        QCOMPARE(applied.count(), 2);
        QCOMPARE(QApplication::palette().color(QPalette::Window),
                 AppColors::dark().scaffoldBackground);
        QCOMPARE(QApplication::palette().color(QPalette::Highlight), QColor::fromRgb(0xFF00AEEF));
        // Every read builds the recipe afresh, with the mode's colours.
        QVERIFY(
            AppTheme::darkTheme().styleSheet.contains(AppTheme::css(AppColors::dark().inputFill)));
        QVERIFY(
            AppTheme::lightTheme().styleSheet.contains(AppTheme::css(QColor::fromRgb(0xFFFAFAFA))));
        // The applied theme outlives the test, so the light one is put back for the tests that
        // come after.
        AppTheme::apply(AppTheme::lightTheme());
    }

    // A change of mode restyles what is shown: text takes the new text
    // tokens, surfaces the new surfaces, white on a coloured button stays
    // white, see-through uses keep their alpha, foreign colours stay.
    void modeChangeRestylesShownWidgets()
    {
        AppTheme::apply(AppTheme::lightTheme());
        const AppColors &light = AppColors::light();
        const AppColors &dark = AppColors::dark();
        // The page is never put on screen; being alive when the theme is applied is enough for the
        // sheets of its children to be rewritten.
        QWidget page;
        auto *title = new QLabel(QStringLiteral("Başlık"), &page);
        title->setStyleSheet(
            QStringLiteral("color: %1; font-size: 20px;").arg(AppTheme::css(light.textPrimary)));
        auto *card = new QWidget(&page);
        // The light surface is itself white, so the same colour stands here in two roles. As a
        // background it has to become the dark surface, while as the text colour of the hover rule
        // it has to stay white. The property a colour belongs to decides, not its value alone.
        card->setStyleSheet(QStringLiteral("#kart { background: %1; border: 1px solid %2; } "
                                           "QLabel:hover { color: %3; background: %4; }")
                                .arg(AppTheme::css(light.surface),
                                     AppTheme::css(light.divider),
                                     AppTheme::css(Qt::white),
                                     AppTheme::css(withOpacity(light.surface, 0.5))));
        auto *focus = new QWidget(&page);
        // The colours are written as plain hex here, not through css(), and must be recognised all
        // the same. #005DA9 has a partner in the dark theme; #123456 belongs to no theme and stays
        // as it is.
        focus->setStyleSheet(
            QStringLiteral("QLineEdit:focus { border: 1.5px solid #005DA9; color: #123456; }"));
        AppTheme::apply(AppTheme::darkTheme());
        QCOMPARE(
            title->styleSheet(),
            QStringLiteral("color: %1; font-size: 20px;").arg(AppTheme::css(dark.textPrimary)));
        QCOMPARE(card->styleSheet(),
                 QStringLiteral("#kart { background: %1; border: 1px solid %2; } "
                                "QLabel:hover { color: %3; background: %4; }")
                     .arg(AppTheme::css(dark.surface),
                          AppTheme::css(dark.divider),
                          AppTheme::css(Qt::white),
                          AppTheme::css(withOpacity(dark.surface, 0.5))));
        QCOMPARE(focus->styleSheet(),
                 QStringLiteral("QLineEdit:focus { border: 1.5px solid %1; color: #123456; }")
                     .arg(AppTheme::css(QColor::fromRgb(0xFF00AEEF))));
        // The way back starts from the rewritten sheet, so the dark colours have to map to the
        // light ones they came from. Otherwise a sheet would drift further with every switch.
        AppTheme::apply(AppTheme::lightTheme());
        QCOMPARE(
            title->styleSheet(),
            QStringLiteral("color: %1; font-size: 20px;").arg(AppTheme::css(light.textPrimary)));
        QVERIFY(card->styleSheet().startsWith(
            QStringLiteral("#kart { background: %1;").arg(AppTheme::css(light.surface))));
    }

    // A widget that paints itself without a sheet is handed the change of
    // mode, and its colours turn as the same colours of a sheet turn: text
    // as text, fills and borders as surfaces, see-through ones keeping
    // their alpha, foreign ones staying.
    void modeChangeRecoloursPaintedWidgets()
    {
        // Being both a QWidget and a Painted is all it takes to be handed the change; the test
        // makes no call to register the probe. It keeps one list for each role and counts the
        // calls.
        struct RestyleProbe : QWidget, ThemeRestyle::Painted
        {
            QList<QColor> text, fill;
            int changes = 0;
            void restyle(const ThemeRestyle::Palette &from, const ThemeRestyle::Palette &to) override
            {
                ++changes;
                // The flag tells restyledColor() the role: true for text, false for fills and
                // borders. The lists are changed in place, so the next change starts from the
                // colours this one left.
                for (QColor &c : text)
                    c = ThemeRestyle::restyledColor(c, true, from, to);
                for (QColor &c : fill)
                    c = ThemeRestyle::restyledColor(c, false, from, to);
            }
        };
        AppTheme::apply(AppTheme::lightTheme());
        const AppColors &light = AppColors::light();
        // The checks below go by position: 0 is a text colour, 1 a card fill, 2 a border, 3 a
        // see-through surface, 4 a foreign colour and 5 white. A new colour belongs at the end.
        const QList<QColor> colours{light.textBody, light.card, light.borderStrong, withOpacity(light.surface, 0.3),
                                    QColor::fromRgb(0xFF123456), QColor(Qt::white)};
        RestyleProbe probe;
        probe.text = probe.fill = colours;
        QWidget sheet;
        QString css;
        // %1 stands twice, so each colour enters the sheet once as text and once as background,
        // the same two roles in which the probe holds it.
        for (const QColor &c : colours)
            css += QStringLiteral("QLabel { color: %1; background: %1; } ").arg(AppTheme::css(c));
        sheet.setStyleSheet(css);
        AppTheme::apply(AppTheme::darkTheme());
        QCOMPARE(probe.changes, 1);
        QString expected;
        // The expected sheet is built from what the probe's colours have become, so this compares
        // the two ways of restyling with each other. Both could still be wrong in the same manner,
        // which is why fixed values are checked after it.
        for (int i = 0; i < colours.size(); ++i)
            expected += QStringLiteral("QLabel { color: %1; background: %2; } ")
                            .arg(AppTheme::css(probe.text[i]), AppTheme::css(probe.fill[i]));
        QCOMPARE(sheet.styleSheet(), expected);
        QCOMPARE(probe.text[0].rgba(), AppColors::dark().textBody.rgba());
        QCOMPARE(probe.fill[1].rgba(), AppColors::dark().card.rgba());
        QCOMPARE(probe.fill[4].rgba(), 0xFF123456u);
        AppTheme::apply(AppTheme::lightTheme());
        // One call for each applied change, so the count is 2 after dark and light again. A probe
        // that was told twice about one change would fail here.
        QCOMPARE(probe.changes, 2);
        QCOMPARE(probe.text[0].rgba(), light.textBody.rgba());
    }

    // A flat button is a text button: no fill behind its own text colour.
    void flatButtonsHaveNoFill_data()
    {
        // The three rows cover a rule with a selector, bare declarations without one, and no sheet
        // at all, where only the theme's own rules are at work.
        QTest::addColumn<QString>("sheet");
        QTest::newRow("own colour") << QStringLiteral("QPushButton { color: #C62828; border: none; }");
        QTest::newRow("bare colour") << QStringLiteral("color: #E53935; font-weight: bold;");
        QTest::newRow("no sheet") << QString();
    }
    void flatButtonsHaveNoFill()
    {
        QFETCH(QString, sheet);
        AppTheme::apply(AppTheme::lightTheme());
        QWidget page;
        // The page paints itself plain white instead of the theme's window colour, so a fill
        // behind the button shows up as a pixel that is not white.
        page.setAutoFillBackground(true);
        QPalette palette = page.palette();
        palette.setColor(QPalette::Window, Qt::white);
        page.setPalette(palette);
        auto *button = new QPushButton(QStringLiteral("Sil"), &page);
        button->setFlat(true);
        button->setStyleSheet(sheet);
        button->setGeometry(0, 0, 160, 44);
        page.resize(200, 60);
        page.show();
        QCoreApplication::processEvents();
        // The button covers x 0 to 159 and y 0 to 43 of the page. The points (3, 22) and (156, 22)
        // therefore lie just inside its left and right sides at half height, with the short,
        // centred text between them.
        const QImage shot = page.grab().toImage();
        // A corner of the button, away from its text, shows the page.
        QCOMPARE(shot.pixelColor(3, 22).rgb(), QColor(Qt::white).rgb());
        QCOMPARE(shot.pixelColor(156, 22).rgb(), QColor(Qt::white).rgb());
    }

    // The wheel over a tab strip never switches tabs.
    // A button or field that styles itself keeps its text inside it under the
    // theme (the defaults' deep padding is for the default buttons only),
    // whether it was styled before or after the theme came, before it had a
    // parent, once it was shown or inside a widget with a sheet of its own.
    void ownStyledControlsKeepTheirText_data()
    {
        QTest::addColumn<Styled>("styled");
        QTest::newRow("styled after the theme") << Styled::afterTheme;
        QTest::newRow("styled before the theme") << Styled::beforeTheme;
        QTest::newRow("styled before it has a parent") << Styled::withoutParent;
        QTest::newRow("styled once shown") << Styled::onceShown;
        QTest::newRow("styled inside a widget with its own sheet") << Styled::insideOwnSheet;
    }
    void ownStyledControlsKeepTheirText()
    {
        QFETCH(Styled, styled);
        QWidget page;
        // In this one case the controls start without a parent, so their sheets are set while
        // there is no page around them. The page becomes their owner only at setParent() further
        // down; in the other cases it is their owner from the start.
        const bool parentLater = styled == Styled::withoutParent;
        auto *button = new QPushButton(QStringLiteral("Önlisans"), parentLater ? nullptr : &page);
        auto *field = new QLineEdit(parentLater ? nullptr : &page);
        field->setPlaceholderText(QStringLiteral("Danışman ara..."));
        const auto style = [&] {
            button->setStyleSheet(
                QStringLiteral("QPushButton { border: none; border-radius: 10px; }"));
            field->setStyleSheet(QStringLiteral("QLineEdit { border: 1px solid #ccc; }"));
        };
        // Each row calls style() exactly once, and only the moment differs: before the theme,
        // after it, after the page got a sheet of its own, before the controls have a parent, or
        // after the page is shown. Moving one of these steps changes what a row tests.
        if (styled == Styled::beforeTheme)
            style();
        AppTheme::apply(AppTheme::lightTheme());
        if (styled == Styled::insideOwnSheet)
            page.setStyleSheet(QStringLiteral("QLabel { color: #333; }"));
        if (styled == Styled::afterTheme || styled == Styled::insideOwnSheet || parentLater)
            style();
        if (parentLater) {
            button->setParent(&page);
            field->setParent(&page);
        }
        // This button has no sheet of its own and serves as the counterpart: the last check shows
        // that the deep padding is still there for default buttons.
        auto *plain = new QPushButton(QStringLiteral("Kaydet"), &page);
        // The heights are tight on purpose for the measurement: the default padding adds at least
        // 32 pixels, as the last check shows, and would leave no more than 8 of the button's 40
        // for its text.
        button->setFixedSize(120, 40);
        field->setFixedHeight(38);
        page.show();
        QCoreApplication::processEvents();
        if (styled == Styled::onceShown) {
            style();
            QCoreApplication::processEvents();
        }

        QStyleOptionButton b;
        // initFrom() copies the widget's rectangle, state and font metrics but knows nothing of a
        // button's label, so the text is filled in by hand before the style is asked for the room
        // left to the contents.
        b.initFrom(button);
        b.text = button->text();
        const QRect text
            = button->style()->subElementRect(QStyle::SE_PushButtonContents, &b, button);
        QVERIFY2(text.height() >= button->fontMetrics().height(),
                 qPrintable(QString::number(text.height())));
        QVERIFY(text.width() >= button->fontMetrics().horizontalAdvance(button->text()));
        QStyleOptionFrame f;
        f.initFrom(field);
        // The field is measured in the same way. The height found goes into the failure message,
        // since the bare comparison would not show it.
        const QRect line = field->style()->subElementRect(QStyle::SE_LineEditContents, &f, field);
        QVERIFY2(line.height() >= field->fontMetrics().height(),
                 qPrintable(QString::number(line.height())));
        // The default button keeps the theme's deep padding.
        QVERIFY(plain->sizeHint().height() >= plain->fontMetrics().height() + 32);
    }

    void wheelOverTabsKeepsTheTab()
    {
        AppTheme::apply(AppTheme::lightTheme());
        QTabBar tabs;
        tabs.addTab(QStringLiteral("Bir"));
        tabs.addTab(QStringLiteral("İki"));
        tabs.resize(300, 40);
        tabs.show();
        // The style hint is asked first, then a real wheel event is sent, so both the style's
        // answer and the behaviour that follows from it are covered.
        QVERIFY(!QApplication::style()->styleHint(
            QStyle::SH_TabBar_AllowWheelScrolling, nullptr, &tabs));
        const QPointF at(20, 20);
        // -120 is one notch downwards, the direction that leads to the next tab. With the first of
        // two tabs current, an upward turn could not move anything and would prove nothing.
        QWheelEvent wheel(at,
                          tabs.mapToGlobal(at),
                          {},
                          {0, -120},
                          Qt::NoButton,
                          Qt::NoModifier,
                          Qt::NoScrollPhase,
                          false);
        QApplication::sendEvent(&tabs, &wheel);
        QCOMPARE(tabs.currentIndex(), 0);
    }

    // A drop-down in a scrolling form takes the wheel only with the focus;
    // otherwise the form scrolls and the choice stays. Restyles (a change of
    // mode, a sheet of the field's own) keep the rule.
    void wheelOverAFieldScrollsTheFormUnlessFocused_data()
    {
        // Focus and restyling are crossed, so the rule is tried with and without the focus both on
        // a fresh field and after its sheets were set again.
        QTest::addColumn<bool>("focused");
        QTest::addColumn<bool>("restyled");
        QTest::newRow("not focused: the form scrolls") << false << false;
        QTest::newRow("focused: the choice changes") << true << false;
        QTest::newRow("restyled, not focused") << false << true;
        QTest::newRow("restyled, focused") << true << true;
    }
    void wheelOverAFieldScrollsTheFormUnlessFocused()
    {
        QFETCH(bool, focused);
        QFETCH(bool, restyled);
        AppTheme::apply(AppTheme::lightTheme());
        QScrollArea area;
        area.resize(300, 200);
        auto *content = new QWidget;
        auto *layout = new QVBoxLayout(content);
        auto *combo = new QComboBox;
        combo->addItems(
            {QStringLiteral("Lise"), QStringLiteral("Ortaokul"), QStringLiteral("İlkokul")});
        // The middle of three entries, so that a wheel taken by the field could move the choice in
        // either direction.
        combo->setCurrentIndex(1);
        layout->addWidget(combo);
        auto *other = new QLineEdit;
        layout->addWidget(other);
        // Makes the content far taller than the 200 pixels of the area; without something to
        // scroll, the bar would stay at 0 in every row.
        layout->addSpacing(2000);
        area.setWidget(content);
        area.setWidgetResizable(true);
        area.show();
        QVERIFY(QTest::qWaitForWindowExposed(&area));
        if (restyled) {
            // Dark and then light again makes the theme restyle everything twice and still ends in
            // the same theme as the other rows. The sheet set afterwards polishes the field once
            // more.
            AppTheme::apply(AppTheme::darkTheme());
            AppTheme::apply(AppTheme::lightTheme());
            combo->setStyleSheet(QStringLiteral("QComboBox { border: none; }"));
        }
        // StrongFocus takes the focus by Tab and by click but not by the wheel. Under WheelFocus,
        // turning the wheel over the field could hand it the focus and with it the right to change
        // the choice.
        QCOMPARE(combo->focusPolicy(), Qt::StrongFocus);
        // In the rows without focus another field is given it, so the drop-down cannot be holding
        // it merely as the first field of the form.
        QWidget *holder = focused ? static_cast<QWidget *>(combo) : other;
        holder->setFocus();
        // The focus arrives only once the window has become active, which may take a few rounds of
        // events, so the check is repeated until it holds or times out.
        QTRY_VERIFY(holder->hasFocus());

        const QPointF at = QPointF(combo->rect().center());
        QWheelEvent wheel(at,
                          combo->mapToGlobal(at),
                          QPoint(),
                          QPoint(0, -120),
                          Qt::NoButton,
                          Qt::NoModifier,
                          Qt::NoScrollPhase,
                          false);
        // Delivered as the window system's wheel is: an ignored wheel goes on
        // to the parents.
        for (QWidget *w = combo; w; w = w->parentWidget()) {
            // A wheel event made by the program goes to the one receiver named, so the climb to
            // the parents is done by hand. The flag has to be set again for each widget, because
            // the one before has left the event ignored.
            wheel.setAccepted(true);
            if (QApplication::sendEvent(w, &wheel) && wheel.isAccepted())
                break;
            if (w->isWindow())
                break;
        }

        // The choice started at 1 and the scroll bar at 0, so each row expects exactly one of the
        // two to have moved: the choice with the focus, the form without it.
        QCOMPARE(combo->currentIndex() != 1, focused);
        QCOMPARE(area.verticalScrollBar()->value() > 0, !focused);
    }

    // The limit is strict: a luminance of exactly 0.5 still gets light icons, and only a value
    // above it gets dark ones. The second row lies just far enough above to catch a comparison
    // that lets 0.5 itself through.
    void navBarIconsFollowLuminance_data()
    {
        QTest::addColumn<double>("luminance");
        QTest::addColumn<bool>("darkIcons");
        QTest::newRow("exactly half") << 0.5 << false;
        QTest::newRow("just above") << 0.5000001 << true;
        QTest::newRow("black") << 0.0 << false;
        QTest::newRow("white") << 1.0 << true;
    }
    void navBarIconsFollowLuminance()
    {
        QFETCH(double, luminance);
        QFETCH(bool, darkIcons);
        QCOMPARE(SystemOverlayStyle::iconBrightnessFor(luminance)
                     == SystemOverlayStyle::Brightness::dark,
                 darkIcons);
    }

    void overlayStyles()
    {
        using B = SystemOverlayStyle::Brightness;
        const auto light = AppTheme::lightOverlayStyle();
        const auto dark = AppTheme::darkOverlayStyle();
        QCOMPARE(light.navigationBarColor, QColor::fromRgb(0xFFF2F2F2));
        QCOMPARE(light.navigationBarIconBrightness, B::dark);
        QCOMPARE(dark.navigationBarColor, QColor::fromRgb(0xFF1A1A28));
        QCOMPARE(dark.navigationBarIconBrightness, B::light);
        // The two styles agree in all these values and differ only in the bar's colour and the
        // brightness of its icons.
        for (const auto &s : {light, dark}) {
            QCOMPARE(s.statusBarColor.alpha(), 0);
            QCOMPARE(s.navigationBarDividerColor.alpha(), 0);
            QCOMPARE(s.statusBarBrightness, B::dark);
            QCOMPARE(s.statusBarIconBrightness, B::light);
            QVERIFY(!s.navigationBarContrastEnforced);
        }
        // White and black must give the ends of the range exactly; the choice of icon brightness
        // compares such a luminance with one half.
        QCOMPARE(relativeLuminance(Qt::white), 1.0);
        QCOMPARE(relativeLuminance(Qt::black), 0.0);
        // Only the bar's colour is passed in. The icons have to follow from it, so that the
        // outcome equals the whole dark style; setSystemUI() then brings back the light one.
        AppTheme::updateNavBarColor(QColor::fromRgb(0xFF1A1A28));
        QVERIFY(AppTheme::overlayStyle() == dark);
        AppTheme::setSystemUI();
        QVERIFY(AppTheme::overlayStyle() == light);
    }

    // A box's shadow is mirror-symmetric and even along its sides, however
    // large the box (large ones are built from a smaller one).
    void boxShadowsAreEvenAndSymmetric_data()
    {
        // The sizes differ in where a box is large: 1084 by 82 only across, 90 by 600 mainly
        // downwards, 700 by 400 both ways. The smallest has no side long enough for the check of
        // evenness and is tried for symmetry alone.
        QTest::addColumn<QSize>("size");
        QTest::addColumn<double>("radius");
        QTest::addColumn<double>("blur");
        QTest::newRow("small") << QSize(40, 30) << 10.0 << 12.0;
        QTest::newRow("wide card") << QSize(1084, 82) << 14.0 << 16.0;
        QTest::newRow("tall panel") << QSize(90, 600) << 8.0 << 10.0;
        QTest::newRow("large, square corners") << QSize(700, 400) << 0.0 << 24.0;
        QTest::newRow("large, wide blur") << QSize(520, 260) << 20.0 << 40.0;
    }

    void boxShadowsAreEvenAndSymmetric()
    {
        QFETCH(QSize, size);
        QFETCH(double, radius);
        QFETCH(double, blur);
        const BoxShadow shadow{QColor(10, 20, 30, 140), {}, blur, 0};
        // The margin on every side is the distance the shadow reaches plus 2 pixels. With less,
        // the image's edge would cut the shadow off and the symmetry check would miss its
        // outermost part.
        const int room = int(BoxPainter::shadowExtent(shadow)) + 2;
        QImage image(size + QSize(2 * room, 2 * room), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            // The inner scope ends the painter before any pixel is read, so the drawing is
            // complete and the image is no longer being painted on.
            QPainter painter(&image);
            BoxPainter::paintShadow(
                painter, QRectF(QPointF(room, room), QSizeF(size)), radius, shadow);
        }
        const int w = image.width();
        const int h = image.height();
        // Mirrored within one step of antialiasing.
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                // Alpha alone is compared: one colour is painted on a transparent ground, so the
                // alpha is the strength of the shadow at that pixel.
                const int a = qAlpha(image.pixel(x, y));
                QVERIFY2(qAbs(qAlpha(image.pixel(w - 1 - x, y)) - a) <= 1,
                         qPrintable(QString::number(x)));
                QVERIFY2(qAbs(qAlpha(image.pixel(x, h - 1 - y)) - a) <= 1,
                         qPrintable(QString::number(y)));
            }
        }
        // Past the corners every column of a row (and row of a column) is the same.
        const int corner = int(std::ceil(radius + 3 * blur)) + room;
        // The corner zone is the radius plus three times the blur, counted from the box's edge.
        // For the wide card that is 14 + 48 = 62, so its columns 62 to 1021 are compared.
        // Downwards, 62 from both ends of 82 leaves nothing and the second loop does not run; the
        // small box is skipped both ways.
        for (int y = 0; y < h; ++y)
            for (int x = corner; x < w - corner; ++x)
                QCOMPARE(qAlpha(image.pixel(x, y)), qAlpha(image.pixel(w / 2, y)));
        for (int x = 0; x < w; ++x)
            for (int y = corner; y < h - corner; ++y)
                QCOMPARE(qAlpha(image.pixel(x, y)), qAlpha(image.pixel(x, h / 2)));
        // The shadow reaches past the box and is darkest under its middle.
        QVERIFY(qAlpha(image.pixel(room / 2, h / 2)) > 0);
        QVERIFY(qAlpha(image.pixel(w / 2, h / 2)) >= qAlpha(image.pixel(room, room)));
        // Only when both sides are longer than 200 is the middle far enough from every edge to
        // keep the shadow colour's full alpha of 140. In smaller boxes the blur may weaken the
        // middle, so no exact value is asked for.
        if (size.width() > 200 && size.height() > 200)
            QCOMPARE(qAlpha(image.pixel(w / 2, h / 2)), 140);
    }

    // A shadow left out where an opaque fill goes next gives the same pixels
    // as the whole shadow under that fill, on a box or a widget's card.
    void shadowUnderOpaqueFillLeavesTheSamePixels_data()
    {
        // The rows move the shadow out from under the box in different directions, widen it by a
        // spread, and place the box between pixels, where its edges are only partly covered and
        // leaving out too much would show.
        QTest::addColumn<QRectF>("rect");
        QTest::addColumn<double>("radius");
        QTest::addColumn<QPointF>("offset");
        QTest::addColumn<double>("spread");
        QTest::newRow("card") << QRectF(20, 24, 300, 120) << 16.0 << QPointF(0, 4) << 0.0;
        QTest::newRow("offset sideways, spread") << QRectF(30, 30, 180, 90) << 12.0 << QPointF(6, -3) << 2.0;
        QTest::newRow("fractional place") << QRectF(20.5, 22.25, 240.5, 100) << 14.0 << QPointF(0, 2) << 0.0;
        QTest::newRow("small, square") << QRectF(24, 24, 30, 20) << 0.0 << QPointF(0, 8) << 0.0;
    }
    void shadowUnderOpaqueFillLeavesTheSamePixels()
    {
        QFETCH(QRectF, rect);
        QFETCH(double, radius);
        QFETCH(QPointF, offset);
        QFETCH(double, spread);
        BoxDecoration d;
        d.radius = radius;
        d.fill = QColor(250, 252, 240);
        d.borderColor = QColor(200, 210, 190);
        d.borderWidth = 1;
        // Two shadows with different offsets, blurs and spreads, so the part left out has to be
        // right for each of them.
        d.shadows = {BoxShadow{QColor(10, 20, 30, 60), offset, 14, spread}, BoxShadow{QColor(0, 0, 0, 30), {}, 4, 0}};
        // With `whole` every shadow is painted in full and the box without shadows goes on top;
        // otherwise paint() does it all and may leave out what the fill will hide. Both start from
        // the same background, so the images can be compared directly.
        const auto draw = [&](bool whole) {
            QImage image(400, 200, QImage::Format_ARGB32_Premultiplied);
            image.fill(QColor(236, 240, 244));
            QPainter p(&image);
            p.setRenderHint(QPainter::Antialiasing);
            if (whole) {
                for (const BoxShadow &shadow : d.shadows)
                    BoxPainter::paintShadow(p, rect, d.radius, shadow, d.roundedCorners);
                // The shadows are cleared on a copy, because `d` is captured by reference and the
                // other drawing still needs them.
                BoxDecoration own = d;
                own.shadows.clear();
                BoxPainter::paint(p, rect, own);
            } else {
                BoxPainter::paint(p, rect, d);
            }
            return image;
        };
        // Makes sure that there is something to leave out. With an empty region both drawings
        // would take the same path and their equality would say nothing.
        QVERIFY(!BoxPainter::coveredByFill(rect, d).isEmpty());
        QCOMPARE(draw(false), draw(true));
        // A fill that lets the shadow through leaves nothing out.
        d.fill = QColor(250, 252, 240, 200);
        QVERIFY(BoxPainter::coveredByFill(rect, d).isEmpty());
    }

    // A box's filled outline covers what a pen of its width draws along the
    // box's inner edge: the same pixels, within antialiasing.
    void outlineMatchesPen_data()
    {
        QTest::addColumn<QRectF>("rect");
        QTest::addColumn<double>("radius");
        QTest::addColumn<double>("width");
        QTest::addColumn<unsigned>("corners");
        QTest::addColumn<QColor>("color");
        QTest::newRow("card, hairline") << QRectF(4, 4, 300, 90) << 12.0 << 1.0
                                        << unsigned(BoxDecoration::all) << QColor(20, 40, 200);
        // Drawn with an alpha of 60, so a place where the outline covered itself twice would come
        // out darker than the pen's single stroke.
        QTest::newRow("translucent, 2 px")
            << QRectF(3.5, 6, 180, 180) << 20.0 << 2.0 << unsigned(BoxDecoration::all)
            << QColor(200, 30, 30, 60);
        // With a radius of 1 and a width of 3, the pen's path would have a radius of 1 - 1.5 =
        // -0.5; qMax() makes that 0, and the outline's inner edge has square corners.
        QTest::newRow("radius under the width") << QRectF(5, 5, 120, 40) << 1.0 << 3.0
                                                << unsigned(BoxDecoration::all) << QColor(0, 0, 0);
        QTest::newRow("top corners only")
            << QRectF(4, 4, 200, 100) << 16.0 << 1.5
            << unsigned(BoxDecoration::topLeft | BoxDecoration::topRight) << QColor(0, 120, 60);
    }

    void outlineMatchesPen()
    {
        QFETCH(QRectF, rect);
        QFETCH(double, radius);
        QFETCH(double, width);
        QFETCH(unsigned, corners);
        QFETCH(QColor, color);
        const auto draw = [&](bool filled) {
            QImage image(320, 200, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::white);
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            if (filled) {
                BoxPainter::fillOutline(painter, rect, radius, width, color, corners);
            } else {
                // A pen lays half its width on each side of its path, so the path moves inwards by
                // that half and its radius shrinks by as much. For a width of 2 and a radius of 20
                // it runs 1 pixel inside the box with a radius of 19, and the stroke's outer edge
                // meets the box's edge.
                const double half = width / 2;
                QPen pen(color, width);
                // Mitred joins keep the corners that are not rounded sharp; another join would cut
                // or round them and differ from the filled outline there.
                pen.setJoinStyle(Qt::MiterJoin);
                painter.setPen(pen);
                painter.drawPath(BoxPainter::roundedPath(
                    rect.adjusted(half, half, -half, -half), qMax(0.0, radius - half), corners));
            }
            return image;
        };
        const QImage filled = draw(true);
        const QImage stroked = draw(false);
        int differ = 0;
        for (int y = 0; y < filled.height(); ++y) {
            for (int x = 0; x < filled.width(); ++x) {
                const QRgb a = filled.pixel(x, y);
                const QRgb b = stroked.pixel(x, y);
                // The largest difference among red, green and blue stands for the pixel. Alpha is
                // not needed, as the ground is opaque white.
                const int d = qMax(qAbs(qRed(a) - qRed(b)),
                                   qMax(qAbs(qGreen(a) - qGreen(b)), qAbs(qBlue(a) - qBlue(b))));
                QVERIFY2(d <= 96, qPrintable(QStringLiteral("%1,%2: %3").arg(x).arg(y).arg(d)));
                // The comparison adds 0 or 1, so this counts the pixels that differ by more than 8
                // steps; no pixel may differ by more than 96. For the first card the count must
                // stay below 300 + 90 = 390 out of the image's 64000 pixels.
                differ += d > 8;
            }
        }
        // Only antialiased edge pixels may differ, and few of them.
        QVERIFY2(differ < rect.width() + rect.height(), qPrintable(QString::number(differ)));
    }

    // A text whose only characters Roboto lacks are colour emoji is drawn
    // with the same fonts, glyphs and pixels in the font naming the emoji
    // font as in Roboto alone; that font sets nothing but its families.
    void colorEmojiFontKeepsEveryGlyph_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("weight");
        QTest::newRow("party, caption") << QStringLiteral("İşletmeniz dönemi pozitif kapatıyor 🎉") << 13 << 400;
        QTest::newRow("sparkles, bold") << QStringLiteral("Üstteki ✨ ile ekleyin") << 15 << 700;
        QTest::newRow("no emoji") << QStringLiteral("Bu dönem giderler geliri aştı") << 13 << 400;
    }
    void colorEmojiFontKeepsEveryGlyph()
    {
        QFETCH(QString, text);
        QFETCH(int, size);
        QFETCH(int, weight);
        const QFont emoji = AppTypography::withColorEmoji();
        // The mask tells which attributes a font sets itself. With only the families marked,
        // laying this font over another one leaves the other's size and weight in force.
        QCOMPARE(emoji.resolveMask(), uint(QFont::FamiliesResolved));
        QCOMPARE(emoji.families(), QStringList({QStringLiteral("Roboto"), QStringLiteral("Noto Color Emoji")}));
        const QFont plain = AppTypography::font(size, weight);
        // Over the font a label has (`resolve` keeps only the families' mark).
        QFont named = emoji.resolve(plain);
        // The masks are joined, so the size and weight that came from `plain` count as set as well
        // and not just the families.
        named.setResolveMask(emoji.resolveMask() | plain.resolveMask());
        QCOMPARE(named.pixelSize(), size);
        QCOMPARE(named.weight(), plain.weight());
        const QStringList runs = glyphRunsOf(text, plain);
        const bool withEmoji = text.contains(QStringLiteral("🎉")) || text.contains(QStringLiteral("✨"));
        // Whether the emoji font is installed is read from the runs of the plain font: if fallback
        // did not reach it, there is nothing to compare with. A text without emoji needs no such
        // font and is always compared.
        if (withEmoji && !runs.join(u'|').contains(QStringLiteral("Noto Color Emoji")))
            QSKIP("the colour emoji font is not installed");
        // The glyph runs come first, because a difference there names the font and the glyph at
        // fault, while unequal images say only that something differs.
        QCOMPARE(glyphRunsOf(text, named), runs);
        QCOMPARE(drawnText(text, named), drawnText(text, plain));
    }

    // A painted text takes the font naming the colour emoji font only when
    // it holds one of the listed emoji and nothing else Roboto lacks; its
    // glyphs and pixels are then those of Roboto alone. Every listed emoji
    // is drawn by the colour font after Roboto today.
    void colorEmojiRuleKeepsEveryGlyph_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("weight");
        QTest::addColumn<bool>("takes");
        const QString roboto = QStringLiteral("Roboto");
        QTest::newRow("place") << QStringLiteral("📍 Spor salonu") << roboto << 13 << 400 << true;
        // One picture made of several code points: a man, a joiner and a school here, and two
        // regional letters for the flag in the next row. The rule has to take such a sequence as a
        // whole.
        QTest::newRow("teacher, joined") << QStringLiteral("👨‍🏫 Ayşe Kaya") << roboto << 12 << 500 << true;
        QTest::newRow("flag, bold") << QStringLiteral("🇹🇷 Türkiye") << roboto << 14 << 700 << true;
        QTest::newRow("no emoji") << QStringLiteral("Spor salonu · 2025-10-29") << roboto << 13 << 400 << false;
        // Here and in the next row a font other than the colour one draws the sign, as the row
        // names say. Naming the emoji font would change the picture, so the text has to keep its
        // own font.
        QTest::newRow("calendar, from the icon font") << QStringLiteral("📅 2025-10-29") << roboto << 13 << 400 << false;
        QTest::newRow("clock, from Symbols2") << QStringLiteral("🕐 09:00 - 10:30") << roboto << 13 << 400 << false;
        // The pin alone would qualify, but the star is also missing from Roboto and is not a
        // listed emoji. One such character is enough to keep the font as it was.
        QTest::newRow("with a star Roboto lacks") << QStringLiteral("📍 Salon ★") << roboto << 13 << 400 << false;
        QTest::newRow("another family") << QStringLiteral("📍 Spor salonu") << QStringLiteral("DejaVu Sans") << 13 << 400
                                        << false;
        // Every listed emoji gets a row of its own, named by the character, so a new entry in the
        // list is tested without a change here.
        for (const char32_t c : AppTypography::colorEmoji()) {
            const QString emoji = QString::fromUcs4(&c, 1);
            QTest::addRow("%s", qPrintable(emoji)) << QStringLiteral("Ödev ") + emoji << roboto << 13 << 600 << true;
        }
    }
    void colorEmojiRuleKeepsEveryGlyph()
    {
        QFETCH(QString, text);
        QFETCH(QString, family);
        QFETCH(int, size);
        QFETCH(int, weight);
        QFETCH(bool, takes);
        AppFonts::registerAll(); // the program's fonts take part in the search
        QFont plain = AppTypography::font(size, weight);
        // AppTypography::font() already gives Roboto, so only the row with another family has to
        // replace it.
        if (family != u"Roboto")
            plain.setFamily(family);
        const QFont ruled = AppTypography::withColorEmoji(plain, text);
        QCOMPARE(ruled.pixelSize(), size);
        QCOMPARE(ruled.weight(), plain.weight());
        // When the rule does not apply, the very same font must come back. The test ends here,
        // before the check for the emoji font, so these rows also run on a machine without it.
        if (!takes) {
            QCOMPARE(ruled, plain);
            return;
        }
        QCOMPARE(ruled.families(), QStringList({QStringLiteral("Roboto"), QStringLiteral("Noto Color Emoji")}));
        const QStringList runs = glyphRunsOf(text, plain);
        if (!runs.join(u'|').contains(QStringLiteral("Noto Color Emoji"))) {
            // Two cases are told apart: a font that is not installed skips the row, while an
            // installed one that fallback did not choose is a failure. Without this, an emoji
            // drawn by some other font would pass unnoticed as a skip.
            if (!QFontDatabase::families().contains(QStringLiteral("Noto Color Emoji")))
                QSKIP("the colour emoji font is not installed");
            QFAIL(qPrintable(QStringLiteral("another font draws the emoji: ") + runs.join(u'|')));
        }
        QCOMPARE(glyphRunsOf(text, ruled), runs);
        QCOMPARE(drawnText(text, ruled), drawnText(text, plain));
    }

    void kurumDecorations()
    {
        // Called without arguments, a card has no border, a radius of 18, a white fill and the
        // small shadow; the call further down asks for a border and another radius.
        const BoxDecoration plain = KurumDesign::card();
        QVERIFY(!plain.hasBorder());
        QCOMPARE(plain.radius, 18.0);
        QCOMPARE(plain.fill.color(), QColor(Qt::white));
        QCOMPARE(plain.shadows, QList<BoxShadow>{KurumDesign::shadowSm()});
        const BoxDecoration bordered = KurumDesign::card(true, 12);
        QVERIFY(bordered.hasBorder());
        QCOMPARE(bordered.borderColor, QColor::fromRgb(0xFFE0E0E0));
        QCOMPARE(bordered.borderWidth, 1.0);
        QCOMPARE(bordered.radius, 12.0);
        const BoxDecoration plate = KurumDesign::iconPlate(Qt::red);
        QCOMPARE(plate.radius, 10.0);
        // An opacity of 0.12 gives 0.12 * 255 = 30.6, rounded to an alpha of 31; the accent card's
        // 0.25 gives 63.75 and so 64.
        QCOMPARE(plate.fill.color().alpha(), qRound(0.12 * 255));
        QVERIFY(plate.shadows.isEmpty());
        // The addresses are compared, not the values: both calls must return a reference to one
        // shared shadow instead of building a new one each time.
        QCOMPARE(&KurumDesign::shadowMd(), &KurumDesign::shadowMd());
        QCOMPARE(KurumDesign::shadowMd().blurRadius, 10.0);
        QCOMPARE(KurumDesign::accentCard().borderColor.alpha(), qRound(0.25 * 255));
    }
};

// Registers the class by a static initialiser, so it is known before main() runs. The moc file
// included after it is needed because a class with Q_OBJECT is defined in this source file and not
// in a header.
NUVELA_REGISTER_TEST(ThemeTest);
#include "theme_test.moc"
