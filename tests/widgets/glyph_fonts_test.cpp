/*
 * Checks the icon fonts from the source text to the painted pixels. One test scans the program's
 * sources for glyphs and looks each up in the font files, and others check glyph names and where
 * the fonts are loaded from. The painting tests draw a reference with QPainter::drawText and
 * require Icons::paint to give the same pixels on the same background, both when first drawn and
 * when repeated. The theme is shared state, so the test that switches it returns to light at its
 * end.
 */
#include "support/test_main.h"
#include "widgets/icons/app_fonts.h"
#include "widgets/icons/icons.h"
#include "theme/app_theme.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGlyphRun>
#include <QIcon>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QRawFont>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTextLayout>

// Lets an IconGlyph be stored in a QVariant, which a test data column of this type needs.
Q_DECLARE_METATYPE(IconGlyph)

// Every glyph the program names, read from its sources, is in the face of
// the font it names: a missing one would show as a crossed box.
class GlyphFontsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyGlyphIsInItsFont()
    {
        const QString fonts = qEnvironmentVariable("NUVELA_ASSETS_DIR") + QStringLiteral("/fonts/");
        // The keys are the names written after IconFont:: in the sources, since the pattern below
        // captures them as text. A font used there without an entry here fails the test.
        const QHash<QString, QString> files{
            {QStringLiteral("faSolid"), QStringLiteral("fa-solid-900.ttf")},
            {QStringLiteral("faRegular"), QStringLiteral("fa-regular-400.ttf")},
            {QStringLiteral("faBrands"), QStringLiteral("fa-brands-400.ttf")},
            {QStringLiteral("material"), QStringLiteral("MaterialIcons-Regular.ttf")},
        };
        QHash<QString, QRawFont> faces;
        for (auto it = files.cbegin(); it != files.cend(); ++it) {
            // Read straight from the file, so no installed or substitute font can answer for a
            // missing glyph. The size has no bearing on which characters are supported.
            QRawFont face(fonts + it.value(), 16);
            QVERIFY2(face.isValid(), qPrintable(it.value()));
            faces.insert(it.key(), face);
        }
        const QString app = QStringLiteral(QT_TESTCASE_SOURCEDIR "/../../app");
        // Captures the variable name, the font and the hex code. IconGlyph{IconFont::material,
        // 0xE88A} gives no name, "material" and "E88A". A code written in decimal, or a glyph
        // built in another form, is not matched and so not checked.
        static const QRegularExpression glyph(
            QStringLiteral(R"(IconGlyph\s*(\w*)\s*\{\s*IconFont::(\w+)\s*,\s*0x([0-9A-Fa-f]+)\s*\})"));
        // Gathered over all the sources, so one failure lists every missing glyph and not just the
        // first.
        QStringList missing;
        int seen = 0;
        QDirIterator files2(app, {QStringLiteral("*.h"), QStringLiteral("*.cpp")},
                            QDir::Files, QDirIterator::Subdirectories);
        while (files2.hasNext()) {
            QFile source(files2.next());
            QVERIFY(source.open(QIODevice::ReadOnly));
            const QString text = QString::fromUtf8(source.readAll());
            for (const QRegularExpressionMatch &m : glyph.globalMatch(text)) {
                ++seen;
                const QString font = m.captured(2);
                QVERIFY2(faces.contains(font), qPrintable(font));
                const uint code = m.captured(3).toUInt(nullptr, 16);
                if (!faces.value(font).supportsCharacter(code))
                    missing << QStringLiteral("%1 %2 %3 U+%4")
                                   .arg(QFileInfo(source).fileName(), m.captured(1), font)
                                   .arg(code, 4, 16, QLatin1Char('0'));
            }
        }
        // With a wrong directory nothing would be matched, the list of missing glyphs would stay
        // empty and the test would pass without checking anything.
        QVERIFY(seen > 100); // the sources were found
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(u'\n')));
    }

    // The Material face spells its glyphs' names as ligatures: where it
    // does, a name shapes to the glyph at the code point the program uses.
    void materialGlyphsAreTheNamedOnes_data()
    {
        QTest::addColumn<uint>("code");
        QTest::addColumn<QString>("name");
        // The cast makes the value exactly a uint; a test data row must match its column's type.
        QTest::newRow("minibus") << uint(MaterialIcon::airportShuttle.code)
                                 << QStringLiteral("airport_shuttle");
        QTest::newRow("add card") << uint(MaterialIcon::addCard.code) << QStringLiteral("add_card");
        QTest::newRow("down arrow") << uint(MaterialIcon::arrowDownward.code) << QStringLiteral("arrow_downward");
        QTest::newRow("up arrow") << uint(MaterialIcon::arrowUpward.code) << QStringLiteral("arrow_upward");
        QTest::newRow("wallet") << uint(MaterialIcon::accountBalanceWallet.code) << QStringLiteral("account_balance_wallet");
        QTest::newRow("savings") << uint(MaterialIcon::savings.code) << QStringLiteral("savings");
        QTest::newRow("hourglass") << uint(MaterialIcon::hourglassEmpty.code) << QStringLiteral("hourglass_empty");
        QTest::newRow("sort") << uint(MaterialIcon::sort.code) << QStringLiteral("sort");
        QTest::newRow("copy") << uint(MaterialIcon::contentCopy.code) << QStringLiteral("content_copy");
        QTest::newRow("donut") << uint(MaterialIcon::donutLarge.code) << QStringLiteral("donut_large");
        QTest::newRow("receipt") << uint(MaterialIcon::receipt.code) << QStringLiteral("receipt");
        QTest::newRow("remove") << uint(MaterialIcon::removeCircle.code) << QStringLiteral("remove_circle");
    }
    void materialGlyphsAreTheNamedOnes()
    {
        QFETCH(uint, code);
        QFETCH(QString, name);
        // The name is laid out as ordinary text. Where the face has the ligature, all its letters
        // shape into one glyph: the four of "sort" become a single index.
        QTextLayout layout(name, Icons::font(IconFont::material, 24));
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        const QList<QGlyphRun> runs = layout.glyphRuns();
        // More than one run or glyph means the name was not joined into a ligature, so there is
        // nothing to compare and the test is skipped rather than failed.
        if (runs.size() != 1 || runs.first().glyphIndexes().size() != 1)
            QSKIP("The face's glyph names cannot be read");
        const char32_t c = code;
        // Glyph indexes mean something only within one face, so the code point is looked up in the
        // very font the name was shaped with.
        const QList<quint32> atCode
            = runs.first().rawFont().glyphIndexesForString(QString::fromUcs4(&c, 1));
        // value(0) gives 0 for an empty list, where first() would not be allowed.
        QCOMPARE(runs.first().glyphIndexes().first(), atCode.value(0));
    }

    // The fonts the system packages bring (the build copies the same files)
    // are used from there, not registered again; Font Awesome, which no
    // package brings, is registered. All fifteen are there for the pages.
    void systemFontsAreNotRegisteredAgain()
    {
        QCOMPARE(AppFonts::registerAll(), 15);
        QSet<QString> registered;
        // An id with no font behind it gives an empty list, so a fixed range can be walked without
        // knowing which ids are in use.
        for (int id = 0; id < 256; ++id) {
            for (const QString &family : QFontDatabase::applicationFontFamilies(id))
                registered << family;
        }
        QVERIFY(registered.contains(QStringLiteral("Font Awesome 6 Free")));
        QVERIFY(registered.contains(QStringLiteral("Font Awesome 6 Brands")));
        const QStringList families = QFontDatabase::families();
        // Both halves matter: the family must not come from the program's own registration, yet
        // the font database must know it. The test therefore needs these fonts installed on the
        // machine.
        for (const char *system : {"Roboto", "Noto Sans", "Noto Color Emoji", "Material Icons",
                                   "DejaVu Sans", "DejaVu Sans Mono"}) {
            QVERIFY2(!registered.contains(QLatin1String(system)), system);
            QVERIFY2(families.contains(QLatin1String(system)), system);
        }
    }

    // A glyph asked for at no size (a collapsed button, a 0 px icon size) is
    // an empty picture, with nothing painted on a device that has no engine.
    void aGlyphOfNoSizeIsAnEmptyPicture()
    {
        // Turns a warning about a painter into a failure. It has to be set before the calls below,
        // since such a warning would not show in their results.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("[Pp]ainter")));
        QVERIFY(Icons::icon(Fa::houseSolid, Qt::black).pixmap(QSize(0, 0)).isNull());
        QVERIFY(Icons::icon(Fa::houseSolid, Qt::black).pixmap(QSize(16, 0)).isNull());
        QVERIFY(Icons::pixmap(Fa::houseSolid, 0, Qt::black, 1.0).isNull());
        // A real size still gives a picture, so the empty results above are not just what every
        // call returns.
        QVERIFY(!Icons::pixmap(Fa::houseSolid, 16, Qt::black, 1.0).isNull());
    }

    // An icon painted again comes from the glyph drawn the first time: its
    // pixels are those drawText gives, for every glyph font, size, colour,
    // place between pixels and background, the first time and after.
    void aPaintedIconIsTheGlyphDrawn_data()
    {
        QTest::addColumn<IconGlyph>("glyph");
        QTest::addColumn<double>("size");
        QTest::addColumn<QColor>("color");
        QTest::addColumn<QRectF>("rect");
        // 0 is white, 1 is transparent and 2 is a diagonal gradient.
        QTest::addColumn<int>("background");
        QTest::addColumn<bool>("clipped"); // by a rounded path, drawn smooth
        const QColor gray(0xFF6B7280);
        const QColor pale(255, 255, 255, 140);
        QTest::newRow("solid, on white") << Fa::houseSolid << 20.0 << gray << QRectF(10, 8, 25, 20) << 0 << false;
        QTest::newRow("regular, a quarter across") << Fa::bell << 16.0 << QColor(0xFF2563EB) << QRectF(10.25, 8, 20, 16) << 0 << false;
        QTest::newRow("regular drawn from solid") << Fa::buildingRegular << 18.0 << gray << QRectF(9.5, 7.5, 18, 18) << 2 << false;
        QTest::newRow("half a pixel down, on a gradient") << Fa::houseSolid << 14.0 << QColor(Qt::white)
                                                        << QRectF(12, 9.5, 14, 14) << 2 << false;
        QTest::newRow("translucent, on nothing") << Fa::houseSolid << 24.0 << pale << QRectF(4.3, 6.7, 30, 24) << 1 << false;
        // A 22 px glyph in a 10 by 8 box: drawText cuts at the rectangle unless told not to, and
        // the icon has to be cut at the same pixels.
        QTest::newRow("a box smaller than the glyph, cut") << Fa::houseSolid << 22.0 << gray << QRectF(20.5, 16, 10, 8) << 0 << false;
        // 15.6 is rounded to a font size of 16 for the reference, so the icon must be drawn at 16
        // as well.
        QTest::newRow("a size between pixels") << Fa::addressCard << 15.6 << gray << QRectF(8, 8, 20, 16) << 0 << false;
        QTest::newRow("material") << IconGlyph{IconFont::material, 0xE88A} << 20.0 << QColor(0xFF16A34A)
                                  << QRectF(10, 10, 20, 20) << 0 << false;
        QTest::newRow("clipped smooth") << Fa::houseSolid << 20.0 << gray << QRectF(10.5, 8, 24, 24) << 0 << true;
        QTest::newRow("clipped smooth, on a gradient") << Fa::bell << 16.0 << QColor(Qt::white) << QRectF(12, 9.25, 20, 20) << 2
                                                       << true;
    }
    void aPaintedIconIsTheGlyphDrawn()
    {
        QFETCH(IconGlyph, glyph);
        QFETCH(double, size);
        QFETCH(QColor, color);
        QFETCH(QRectF, rect);
        QFETCH(int, background);
        QFETCH(bool, clipped);
        // Used for the reference and the icon alike, so both get the same edge. The odd offsets
        // put that edge between pixels: a box at (10.5, 8) of 24 by 24 is clipped from (12.8, 9.7)
        // to a size of 16.8 by 19.2, which gives partly covered pixels to compare.
        const auto clip = [&](QPainter &p) {
            if (!clipped)
                return;
            p.setRenderHint(QPainter::Antialiasing);
            QPainterPath path;
            path.addRoundedRect(QRectF(rect.x() + 2.3, rect.y() + 1.7, rect.width() * 0.7, rect.height() * 0.8), 6, 6);
            p.setClipPath(path);
        };
        // Each call makes a fresh image with the same pixels, so no drawing carries over from one
        // comparison to the next.
        const auto base = [&] {
            QImage img(64, 48, QImage::Format_ARGB32_Premultiplied);
            img.fill(background == 1 ? QColor(Qt::transparent) : QColor(Qt::white));
            if (background == 2) {
                QPainter p(&img);
                QLinearGradient g(0, 0, 64, 48);
                g.setColorAt(0, QColor(0xFF3B82F6));
                g.setColorAt(1, QColor(0xFFA855F7));
                p.fillRect(img.rect(), g);
            }
            return img;
        };
        QImage expected = base();
        {
            // The braces end the painter before the image is compared.
            QPainter p(&expected);
            clip(p);
            p.setRenderHint(QPainter::TextAntialiasing);
            QFont f = Icons::font(glyph.font, qRound(size));
            // Where the regular face lacks the glyph, the reference takes the solid one, so
            // Icons::paint has to make the same choice to match.
            if (glyph.font == IconFont::faRegular && !QFontMetrics(f).inFontUcs4(uint(glyph.code)))
                f = Icons::font(IconFont::faSolid, qRound(size));
            p.setFont(f);
            p.setPen(color);
            p.drawText(rect, Qt::AlignCenter, Icons::text(glyph));
        }
        // Makes sure the reference shows something; two untouched backgrounds would compare equal
        // as well.
        QVERIFY(expected != base());
        // The second round paints the same glyph at the same place again, so a kept glyph has to
        // match as exactly as a new one.
        for (int round = 0; round < 2; ++round) {
            QImage drawn = base();
            QPainter p(&drawn);
            clip(p);
            Icons::paint(p, rect, glyph, color, size);
            // The painter must be finished before its image is compared, as it is still in scope
            // here.
            p.end();
            QCOMPARE(drawn, expected);
        }
        // Moved by whole pixels on a painter moved the other way: the same.
        QImage moved = base();
        {
            QPainter p(&moved);
            // Clipped before the translation, so the clip stays where the reference has it.
            clip(p);
            // The two shifts cancel out: a box at x 10.25 is passed as 13.25 and lands on 10.25
            // again. The place between pixels is kept, so the picture must be identical.
            p.translate(-3, 2);
            Icons::paint(p, rect.translated(3, -2), glyph, color, size);
        }
        QCOMPARE(moved, expected);
    }

    // After a switch of light and dark an icon painted in the theme's colour
    // shows the new colour, not the glyph drawn in the old one.
    void aThemeSwitchDrawsTheNewColour()
    {
        AppTheme::apply(AppTheme::lightTheme());
        const QRectF rect(6, 6, 20, 20);
        // Paints through drawText when direct is true and through Icons::paint otherwise. The
        // colour is read from the theme on each call, so the same call gives a different picture
        // after a switch.
        const auto paint = [&](bool direct) {
            QImage img(32, 32, QImage::Format_ARGB32_Premultiplied);
            img.fill(Qt::white);
            QPainter p(&img);
            if (direct) {
                p.setRenderHint(QPainter::TextAntialiasing);
                p.setFont(Icons::font(IconFont::faSolid, 20));
                p.setPen(AppTheme::textGray());
                p.drawText(rect, Qt::AlignCenter, Icons::text(Fa::houseSolid));
            } else {
                Icons::paint(p, rect, Fa::houseSolid, AppTheme::textGray(), 20);
            }
            return img;
        };
        const QImage light = paint(false);
        // Both ways must agree in the light theme first, so a later mismatch can be put down to
        // the switch.
        QCOMPARE(light, paint(true));
        AppTheme::apply(AppTheme::darkTheme());
        // Same glyph, size and place as the light picture. Only the colour differs, so a glyph
        // kept without regard to its colour would come back in the light one.
        const QImage dark = paint(false);
        // Back to light before the check, so a failure here does not leave the dark theme on.
        AppTheme::apply(AppTheme::lightTheme());
        QVERIFY(dark != light);
        // The reference reads the current theme, so dark has to be on again while it is drawn.
        AppTheme::apply(AppTheme::darkTheme());
        QCOMPARE(dark, paint(true));
        AppTheme::apply(AppTheme::lightTheme());
    }
};

NUVELA_REGISTER_TEST(GlyphFontsTest);
#include "glyph_fonts_test.moc"
