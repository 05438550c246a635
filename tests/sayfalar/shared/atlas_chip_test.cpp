/*
 * Checks that AtlasChip, in size, picture and behaviour, equals a push button styled by a style
 * sheet, which serves as the reference. ChipPair puts both into one window, grabs them and hands
 * the images to compared(), which counts differing pixels; the tests expect zero. They vary text,
 * state, size, theme mode, focus and pressed look. The sheet gets its state and colours in its
 * constructor, so the theme has to be set before a pair is built.
 */
#include "support/scoped_theme.h"
#include "support/test_main.h"

#include "sayfalar/shared/views/atlas_ui.h"
#include "theme/app_colors.h"
#include "theme/app_typography.h"
#include "widgets/icons/app_fonts.h"
#include "widgets/icons/glyphs.h"

#include <QAccessible>
#include <QDialog>
#include <QHBoxLayout>
#include <QImage>
#include <QSignalSpy>

namespace {
// The chip as it looked with a style sheet of its own: the picture and the
// size it has to keep.
class SheetChip : public QPushButton
{
public:
    // Colours are chosen in a fixed order: selected wins over tinted, and tinted over plain. The
    // results are written into the sheet as text, so a later change of state needs a new
    // SheetChip.
    SheetChip(const QString &text, bool selected, const QColor &accent, bool tinted, const IconGlyph &glyph,
              QWidget *parent)
        : QPushButton(text, parent)
    {
        setFont(AppTypography::font(12, 600));
        setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
        const AppColors &c = AppTheme::colors();
        // An invalid colour, such as a default QColor(), stands for no accent and falls back to
        // the blue.
        const QColor a = accent.isValid() ? accent : AtlasUi::blue();
        const QColor fg = selected ? QColor(Qt::white) : tinted ? a : AppTheme::textBody();
        if (!glyph.isNull())
            setIcon(Icons::icon(glyph, fg));
        const QColor bg = selected ? a : tinted ? withOpacity(a, 0.10) : c.card;
        const QColor border = selected ? a : tinted ? withOpacity(a, 0.30) : c.borderStrong;
        // Chosen and tinted together is the one combination with the 2px border and weight 700.
        const bool strong = selected && tinted;
        // The height adds up to 18 + 2 * 5 padding + 2 * 1 border = 30, or 32 with the strong
        // border. The first arg() call fills %1 to %3 at once, and the next two fill %4 and %5 in
        // that order.
        setStyleSheet(QStringLiteral("QPushButton { background: %1; color: %2; border: %4px solid %3; "
                                     "border-radius: 15px; padding: 5px 12px; min-height: 18px;"
                                     " font-size: 12px; font-weight: %5; }")
                          .arg(AppTheme::css(bg), AppTheme::css(fg), AppTheme::css(border))
                          .arg(strong ? 2 : 1)
                          .arg(strong ? 700 : 600));
    }
};

// Pixels that differ between two pictures, and the largest difference of a channel.
struct Difference
{
    int pixels = 0;
    int most = 0;
};

// Both images are brought to one format before comparing, so differing storage does not count as a
// difference.
Difference compared(const QImage &a, const QImage &b)
{
    Difference d;
    // Pictures of different size cannot be matched by pixel. The added 1 keeps the count above
    // zero even for an empty image; 80x30 gives 2401.
    if (a.size() != b.size())
        return {a.width() * a.height() + 1, 255};
    const QImage x = a.convertToFormat(QImage::Format_ARGB32);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32);
    for (int row = 0; row < x.height(); ++row) {
        for (int col = 0; col < x.width(); ++col) {
            const QRgb p = x.pixel(col, row);
            const QRgb q = y.pixel(col, row);
            if (p == q)
                continue;
            ++d.pixels;
            // The largest gap over all four channels, which tells a slight edge difference from a
            // wrong colour in the failure message.
            d.most = std::max({d.most, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                               std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
        }
    }
    return d;
}

// A chip and its former look side by side in one window.
struct ChipPair
{
    // Held by value, with chip and sheet as its children, so destroying the pair deletes both. The
    // two pointers do not own anything.
    QWidget window;
    AtlasChip *chip;
    SheetChip *sheet;

    ChipPair(const QString &text, bool selected, const QColor &accent, bool tinted, const IconGlyph &glyph,
             QWidget *parent = nullptr)
        : window(parent)
    {
        auto *row = new QHBoxLayout(&window);
        chip = new AtlasChip(text, selected, accent, tinted, &window, glyph);
        sheet = new SheetChip(text, selected, accent, tinted, glyph, &window);
        row->addWidget(chip);
        row->addWidget(sheet);
        // Takes up the spare width, so the chips are not spread across the window.
        row->addStretch(1);
    }
    void show()
    {
        window.resize(900, 80);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }
    // As it shows over its window.
    QImage shown(QWidget *w) { return window.grab(w->geometry()).toImage(); }
    // The default QSize is invalid and leaves the sizes as they are. A valid one is fixed on both
    // widgets and stays in force for later calls.
    Difference difference(QSize size = {})
    {
        if (size.isValid()) {
            chip->setFixedSize(size);
            sheet->setFixedSize(size);
        }
        // Lets the layout place both widgets anew; shown() cuts by geometry(), which would
        // otherwise still be the old rectangle.
        QCoreApplication::processEvents();
        return compared(shown(chip), shown(sheet));
    }
};
} // namespace

class AtlasChipTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Size hints are measured with the font, so the fonts have to be registered before the first
    // chip is built.
    void initTestCase() { AppFonts::registerAll(); }

    // The chip keeps the size and the picture its own sheet gave it: its
    // text, icon, chosen and tinted states, at its own size and squeezed
    // or stretched by its row.
    void looksAsItsSheetDid_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("icon");
        QTest::addColumn<bool>("selected");
        QTest::addColumn<bool>("tinted");
        // Beside short and long labels there is one with an ampersand, which a push button reads
        // as a shortcut marker, so both have to treat it alike.
        const QStringList texts{QStringLiteral("Tümü"),
                                QStringLiteral("7"),
                                QStringLiteral("Gıda ve İçecek (124)"),
                                QStringLiteral("Kariyer & Staj"),
                                QStringLiteral("Çok uzun bir filtre adı, iki kelimeden fazla")};
        for (const QString &text : texts) {
            // The three low bits of state are the three flags: 5 means icon and tinted but not
            // chosen. Five texts with eight states give 40 rows.
            for (int state = 0; state < 8; ++state) {
                const bool icon = state & 1, selected = state & 2, tinted = state & 4;
                QTest::addRow("%s%s%s%s", qPrintable(text), icon ? ", icon" : "", selected ? ", chosen" : "",
                              tinted ? ", tinted" : "")
                    << text << icon << selected << tinted;
            }
        }
    }
    void looksAsItsSheetDid()
    {
        QFETCH(QString, text);
        QFETCH(bool, icon);
        QFETCH(bool, selected);
        QFETCH(bool, tinted);
        ScopedLightTheme theme;
        ChipPair pair(text, selected, QColor::fromRgba(0xFF2E7D32), tinted,
                      icon ? MaterialIcon::payments : IconGlyph{});
        pair.show();
        // Compared before difference() fixes any size, so these are the sizes the widgets choose
        // themselves.
        QCOMPARE(pair.chip->sizeHint(), pair.sheet->sizeHint());
        QCOMPARE(pair.chip->minimumSizeHint(), pair.sheet->minimumSizeHint());
        QCOMPARE(pair.chip->size(), pair.sheet->size());
        // Its widget keeps the kit's font size under the button rules.
        QCOMPARE(pair.chip->font().pixelSize(), pair.sheet->font().pixelSize());
        const QSize own = pair.chip->sizeHint();
        // Natural size, half the width, slightly larger, and a small square where the label has no
        // room. An 80x30 chip would be tried at 80x30, 40x30, 117x33 and 24x24.
        for (const QSize size : {own, QSize(own.width() / 2, own.height()), QSize(own.width() + 37, own.height() + 3),
                                 QSize(24, 24)}) {
            const Difference d = pair.difference(size);
            QVERIFY2(d.pixels == 0, qPrintable(QStringLiteral("%1x%2: %3 pixels differ, by up to %4")
                                                   .arg(size.width())
                                                   .arg(size.height())
                                                   .arg(d.pixels)
                                                   .arg(d.most)));
        }
    }

    // Its size and look follow a change of state, and the plain chip's
    // colour is the primary blue when chosen.
    void followsItsState()
    {
        ScopedLightTheme theme;
        ChipPair pair(QStringLiteral("Fen"), false, QColor(), false, {});
        pair.show();
        pair.chip->setSelected(true);
        QVERIFY(pair.chip->isSelected());
        // A SheetChip cannot change its state, so a chosen one replaces it. Deleting the widget
        // also takes it out of the layout. The new one lands behind the stretch, which does not
        // matter as each is grabbed by its own geometry.
        delete pair.sheet;
        pair.sheet = new SheetChip(QStringLiteral("Fen"), true, QColor(), false, {}, &pair.window);
        pair.window.layout()->addWidget(pair.sheet);
        QCOMPARE(pair.chip->sizeHint(), pair.sheet->sizeHint());
        QCOMPARE(pair.difference(pair.chip->sizeHint()).pixels, 0);
        const QImage chosen = pair.shown(pair.chip);
        // Row 3 lies inside the 1px border and above the text, which starts below the 5px padding,
        // so the pixel shows the pure fill.
        QCOMPARE(chosen.pixelColor(chosen.width() / 2, 3).rgb(), AtlasUi::blue().rgb());
        // Chosen and tinted: the wider border and the bold text.
        pair.chip->setAccent(QColor::fromRgba(0xFFE53935));
        pair.chip->setTinted(true);
        // 18 + 2 * 5 + 2 * 2 = 32. The hint is asked and not size(), which difference() has fixed.
        QCOMPARE(pair.chip->sizeHint().height(), 32);
        // The reference is still chosen without tint, so its border is thinner and its text
        // lighter.
        QVERIFY(pair.chip->sizeHint().width() > pair.sheet->sizeHint().width());
    }

    // A change of mode recolours a chip already shown the way it recoloured
    // its sheet, and back.
    void followsAChangeOfMode_data()
    {
        QTest::addColumn<bool>("selected");
        QTest::addColumn<bool>("tinted");
        QTest::addColumn<bool>("accent");
        QTest::newRow("plain") << false << false << false;
        QTest::newRow("plain, chosen") << true << false << false;
        QTest::newRow("tinted") << false << true << true;
        QTest::newRow("tinted, chosen") << true << true << true;
        // Tinted without an accent, which covers the fallback to blue in both modes.
        QTest::newRow("blue tinted") << false << true << false;
    }
    void followsAChangeOfMode()
    {
        QFETCH(bool, selected);
        QFETCH(bool, tinted);
        QFETCH(bool, accent);
        ScopedLightTheme theme;
        ChipPair pair(QStringLiteral("Bekleyen"), selected, accent ? QColor::fromRgba(0xFFFB8C00) : QColor(),
                      tinted, MaterialIcon::payments);
        pair.show();
        const QImage light = pair.shown(pair.chip);
        // Neither widget is rebuilt. The sheet's colours were written in its constructor, so a
        // match requires the switch to reach them as well.
        AppTheme::apply(AppTheme::darkTheme());
        QCOMPARE(pair.difference().pixels, 0);
        const QImage dark = pair.shown(pair.chip);
        // Without this check the comparison above would also pass if neither widget had changed at
        // all.
        QVERIFY(dark != light);
        // The card colour of the dark mode fills a plain chip.
        if (!selected && !tinted)
            QCOMPARE(dark.pixelColor(dark.width() / 2, 3).rgb(), AppColors::dark().card.rgb());
        AppTheme::apply(AppTheme::lightTheme());
        QCOMPARE(pair.difference().pixels, 0);
    }

    // Reached by Tab, drawn with the focus look its sheet had, clicked by
    // Space (and by Enter in a dialog, where buttons take it), read by a
    // screen reader as a button with its text.
    void keyboardAndScreenReader()
    {
        ScopedLightTheme theme;
        // Declared before the pair, which is therefore destroyed first and leaves the dialog's
        // children before the dialog deletes them.
        QDialog dialog;
        ChipPair pair(QStringLiteral("Matematik"), false, QColor(), false, MaterialIcon::payments, &dialog);
        auto *column = new QHBoxLayout(&dialog);
        column->addWidget(&pair.window);
        dialog.resize(900, 100);
        // The dialog is shown instead of calling pair.show(), because the pair's window is a child
        // widget here.
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(pair.chip->focusPolicy(), pair.sheet->focusPolicy());
        QCOMPARE(pair.chip->sizeHint(), pair.sheet->sizeHint());
        QSignalSpy clicked(pair.chip, &QPushButton::clicked);
        // Starts on the sheet, so that Backtab has to reach the chip, which was created first and
        // comes earlier in the tab order.
        pair.sheet->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(&dialog, Qt::Key_Backtab);
        QTRY_VERIFY(pair.chip->hasFocus());
        // Two widgets cannot hold the focus at once, so the focused pictures are taken one after
        // the other and difference() cannot be used.
        const QImage focused = pair.shown(pair.chip);
        QTest::keyClick(&dialog, Qt::Key_Tab);
        QTRY_VERIFY(pair.sheet->hasFocus());
        QCOMPARE(compared(focused, pair.shown(pair.sheet)).pixels, 0);
        QTest::keyClick(&dialog, Qt::Key_Backtab);
        QTRY_VERIFY(pair.chip->hasFocus());
        QTest::keyClick(pair.chip, Qt::Key_Space);
        QCOMPARE(clicked.count(), 1);
        // Return clicks a push button in a dialog because it is an auto-default button there; the
        // count goes from 1 to 2.
        QTest::keyClick(pair.chip, Qt::Key_Return);
        QCOMPARE(clicked.count(), 2);
        // Pressed, as while the mouse holds it, without the focus.
        pair.chip->clearFocus();
        // setDown() gives the pressed look without emitting clicked, and both widgets get it so
        // that the pictures can be compared.
        pair.chip->setDown(true);
        pair.sheet->setDown(true);
        QCOMPARE(pair.difference().pixels, 0);
        pair.chip->setDown(false);
        pair.sheet->setDown(false);

        // Qt owns the returned interfaces, so they are not deleted here.
        QAccessibleInterface *reader = QAccessible::queryAccessibleInterface(pair.chip);
        QAccessibleInterface *former = QAccessible::queryAccessibleInterface(pair.sheet);
        QVERIFY(reader && former);
        QCOMPARE(reader->role(), former->role());
        // The role is also checked against a fixed value, since two equal but wrong roles would
        // pass the comparison.
        QCOMPARE(reader->role(), QAccessible::Button);
        QCOMPARE(reader->text(QAccessible::Name), QStringLiteral("Matematik"));
        // The same action names mean that assistive tools can operate the chip in the same ways as
        // the styled button.
        QCOMPARE(reader->actionInterface()->actionNames(), former->actionInterface()->actionNames());
    }
};

NUVELA_REGISTER_TEST(AtlasChipTest);
#include "atlas_chip_test.moc"
