#include "support/test_main.h"
#include "widgets/icons/app_fonts.h"
#include "widgets/icons/icons.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGlyphRun>
#include <QIcon>
#include <QPixmap>
#include <QRawFont>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTextLayout>

// Every glyph the program names, read from its sources, is in the face of
// the font it names: a missing one would show as a crossed box.
class GlyphFontsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyGlyphIsInItsFont()
    {
        const QString fonts = qEnvironmentVariable("NUVELA_ASSETS_DIR") + QStringLiteral("/fonts/");
        const QHash<QString, QString> files{
            {QStringLiteral("faSolid"), QStringLiteral("fa-solid-900.ttf")},
            {QStringLiteral("faRegular"), QStringLiteral("fa-regular-400.ttf")},
            {QStringLiteral("faBrands"), QStringLiteral("fa-brands-400.ttf")},
            {QStringLiteral("material"), QStringLiteral("MaterialIcons-Regular.ttf")},
        };
        QHash<QString, QRawFont> faces;
        for (auto it = files.cbegin(); it != files.cend(); ++it) {
            QRawFont face(fonts + it.value(), 16);
            QVERIFY2(face.isValid(), qPrintable(it.value()));
            faces.insert(it.key(), face);
        }
        const QString app = QStringLiteral(QT_TESTCASE_SOURCEDIR "/../../app");
        static const QRegularExpression glyph(
            QStringLiteral(R"(IconGlyph\s*(\w*)\s*\{\s*IconFont::(\w+)\s*,\s*0x([0-9A-Fa-f]+)\s*\})"));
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
        QVERIFY(seen > 100); // the sources were found
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(u'\n')));
    }

    // The Material face spells its glyphs' names as ligatures: where it
    // does, a name shapes to the glyph at the code point the program uses.
    void materialGlyphsAreTheNamedOnes_data()
    {
        QTest::addColumn<uint>("code");
        QTest::addColumn<QString>("name");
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
        QTextLayout layout(name, Icons::font(IconFont::material, 24));
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        const QList<QGlyphRun> runs = layout.glyphRuns();
        if (runs.size() != 1 || runs.first().glyphIndexes().size() != 1)
            QSKIP("The face's glyph names cannot be read");
        const char32_t c = code;
        const QList<quint32> atCode
            = runs.first().rawFont().glyphIndexesForString(QString::fromUcs4(&c, 1));
        QCOMPARE(runs.first().glyphIndexes().first(), atCode.value(0));
    }

    // The fonts the system packages bring (the build copies the same files)
    // are used from there, not registered again; Font Awesome, which no
    // package brings, is registered. All fifteen are there for the pages.
    void systemFontsAreNotRegisteredAgain()
    {
        QCOMPARE(AppFonts::registerAll(), 15);
        QSet<QString> registered;
        for (int id = 0; id < 256; ++id) {
            for (const QString &family : QFontDatabase::applicationFontFamilies(id))
                registered << family;
        }
        QVERIFY(registered.contains(QStringLiteral("Font Awesome 6 Free")));
        QVERIFY(registered.contains(QStringLiteral("Font Awesome 6 Brands")));
        const QStringList families = QFontDatabase::families();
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
        QTest::failOnWarning(QRegularExpression(QStringLiteral("[Pp]ainter")));
        QVERIFY(Icons::icon(Fa::houseSolid, Qt::black).pixmap(QSize(0, 0)).isNull());
        QVERIFY(Icons::icon(Fa::houseSolid, Qt::black).pixmap(QSize(16, 0)).isNull());
        QVERIFY(Icons::pixmap(Fa::houseSolid, 0, Qt::black, 1.0).isNull());
        QVERIFY(!Icons::pixmap(Fa::houseSolid, 16, Qt::black, 1.0).isNull());
    }
};

NUVELA_REGISTER_TEST(GlyphFontsTest);
#include "glyph_fonts_test.moc"
