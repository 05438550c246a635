/*
 * Checks the core helpers against fixed inputs: JSON readers, Turkish text and formats, file
 * names, observable values, the dependency container and the preferences store. The table-driven
 * slots come in pairs: Qt Test runs the `_data` slot first, then calls its namesake once per row,
 * which fetches the columns by name. The other slots carry their literals inline. The container
 * and the preferences are process-wide instances, so the container slot resets its one on entry
 * and again at the end to keep its registrations out of later tests.
 */
#include "support/test_main.h"

#include "core/controller.h"
#include "core/di.h"
#include "core/json.h"
#include "core/paths.h"
#include "core/preferences.h"
#include "core/rx.h"
#include "core/turkish_format.h"
#include "core/turkish_text.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <limits>

namespace {
// Keeps its counts in static members, so they can be read without an instance, and also once the
// container has let one go. They add up over all instances, so a test has to zero them first.
class CountingController : public Controller
{
public:
    static inline int inits = 0;
    static inline int closes = 0;
    void onInit() override { ++inits; }
    void onClose() override { ++closes; }
};
} // namespace

class PrimitivesTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void lenientReaders_data()
    {
        // QFETCH finds a column by name and needs the same type, so these four must match the
        // fetches in lenientReaders().
        QTest::addColumn<QString>("value");
        QTest::addColumn<qint64>("asInt");
        QTest::addColumn<double>("asDouble");
        QTest::addColumn<bool>("asBool");
        // A number is not true merely because it is non-zero: 42 reads as false, while 1, "1" and
        // true read as true.
        QTest::newRow("int") << "42" << qint64(42) << 42.0 << false;
        // Integers are cut toward zero, not rounded: 3.9 gives 3, and the text "2.5" below gives
        // 2.
        QTest::newRow("real") << "3.9" << qint64(3) << 3.9 << false;
        QTest::newRow("numeric text") << "\"17\"" << qint64(17) << 17.0 << false;
        QTest::newRow("real text") << "\"2.5\"" << qint64(2) << 2.5 << false;
        QTest::newRow("junk text") << "\"abc\"" << qint64(0) << 0.0 << false;
        QTest::newRow("one") << "1" << qint64(1) << 1.0 << true;
        QTest::newRow("text one") << "\"1\"" << qint64(1) << 1.0 << true;
        // A boolean is not turned into a number, so both numeric readers give their fallback of 0.
        QTest::newRow("true") << "true" << qint64(0) << 0.0 << true;
        QTest::newRow("null") << "null" << qint64(0) << 0.0 << false;
        // Reals beyond ±1e15 (no amount, count or score a person means)
        // give the fallback, as integers and as reals.
        QTest::newRow("huge real") << "1e300" << qint64(0) << 0.0 << false;
        QTest::newRow("huge real text") << "\"1e300\"" << qint64(0) << 0.0 << false;
        // This lies below the smallest qint64 (about -9.22e18), where a plain cast from double
        // would be undefined behaviour.
        QTest::newRow("below the range") << "-9.3e18" << qint64(0) << 0.0 << false;
        // -2^63 would fit a qint64 exactly, yet it is refused too: the limit is the magnitude of
        // the real, not what the integer type can hold.
        QTest::newRow("smallest 64-bit real") << "-9223372036854775808.0" << qint64(0) << 0.0
                                              << false;
        // The bound itself still counts as a value; the next row starts just past it.
        QTest::newRow("largest real") << "-1e15" << qint64(-1000000000000000) << -1e15 << false;
        // Doubles near 1e15 are 0.125 apart, so this literal survives parsing as a value above the
        // bound instead of collapsing onto it.
        QTest::newRow("past the largest") << "1000000000000000.2" << qint64(0) << 0.0 << false;
        // The limit concerns reals: a whole number is read exactly by toInt, but as a double it
        // lies beyond 1e15 and gives 0.
        QTest::newRow("largest integer") << "9223372036854775807"
                                         << std::numeric_limits<qint64>::max() << 0.0 << false;
        // 2^64-1 fits an unsigned 64-bit integer but not a qint64, so it must give the fallback
        // and not wrap to -1.
        QTest::newRow("beyond 64 bits") << "18446744073709551615" << qint64(0) << 0.0 << false;
    }
    void lenientReaders()
    {
        QFETCH(QString, value);
        QFETCH(qint64, asInt);
        QFETCH(double, asDouble);
        QFETCH(bool, asBool);
        const Json j = json::parse(value);
        QCOMPARE(json::toInt(j), asInt);
        QCOMPARE(json::toDouble(j), asDouble);
        QCOMPARE(json::toBool(j), asBool);
    }

    void jsonKeepsOrderAndRealForm()
    {
        // "b" stands before "a" and 4.0 has a zero decimal, so a sorting object type or a writer
        // that shortens reals would fail the round trip.
        const Json j = json::parse(QStringLiteral("{\"b\":1,\"a\":4.0,\"l\":\"[1,2]\"}"));
        QCOMPARE(json::dumpString(j), QStringLiteral("{\"b\":1,\"a\":4.0,\"l\":\"[1,2]\"}"));
        // The list arrives as text, "[1,2]", and is still read as a list of two items.
        QCOMPARE(json::listAt(j, "l").size(), size_t(2));
        // Broken input comes back as a discarded value, which callers can test for, and not as an
        // exception.
        QVERIFY(json::parse(QStringLiteral("<html>")).is_discarded());
        QCOMPARE(json::stringAt(j, "yok", "varsayılan"), QStringLiteral("varsayılan"));
        // Asking a non-object for a key gives the default instead of failing.
        QCOMPARE(json::intAt(Json::array(), "x"), 0);
    }

    void turkishText_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("upper");
        QTest::addColumn<QString>("lower");
        QTest::addColumn<QString>("plain");
        // Turkish pairs i with İ and ı with I; the general Unicode mapping would turn "i" into "I"
        // here.
        QTest::newRow("bilişim") << "bilişim" << "BİLİŞİM" << "bilişim" << "bilisim";
        QTest::newRow("IŞIK") << "IŞIK" << "IŞIK" << "ışık" << "ISIK";
        QTest::newRow("İzmir") << "İzmir Çağ" << "İZMİR ÇAĞ" << "izmir çağ" << "Izmir Cag";
    }
    void turkishText()
    {
        QFETCH(QString, input);
        QFETCH(QString, upper);
        QFETCH(QString, lower);
        QFETCH(QString, plain);
        QCOMPARE(TurkishText::upper(input), upper);
        QCOMPARE(TurkishText::lower(input), lower);
        QCOMPARE(TurkishText::transliterate(input), plain);
    }

    void safeFileNames()
    {
        // No separator is left in the result: "../" shrinks to one underscore, and the inner "/"
        // and ":" become one each.
        QCOMPARE(TurkishText::safeFileName("../Öğrenci/Ş:ule"), QStringLiteral("_Ogrenci_S_ule"));
        // A name with nothing usable in it gets a fixed word, so the result is not empty.
        QCOMPARE(TurkishText::safeFileName("  "), QStringLiteral("dosya"));
        // A run of tab, line break, no-break space and blank becomes one blank, while the
        // zero-width space at the end vanishes.
        QCOMPARE(TurkishText::safeFileName(QStringLiteral("Ali\tVeli\n\u00A0 Şen\u200B")),
                 QStringLiteral("Ali Veli Sen"));
        // The usual Unicode lower case of İ is "i" plus a combining dot; the result here must be
        // the bare letter.
        QCOMPARE(TurkishText::simpleLower("İSTANBUL"), QStringLiteral("istanbul"));
        QCOMPARE(TurkishText::capitalizeWords("ali veli işık"), QStringLiteral("Ali Veli İşık"));
    }

    void turkishFormats()
    {
        QCOMPARE(TurkishFormat::money(18750), QStringLiteral("₺18.750"));
        QCOMPARE(TurkishFormat::money(1234567.6), QStringLiteral("₺1.234.568"));
        QCOMPARE(TurkishFormat::money(250), QStringLiteral("₺250"));
        QCOMPARE(TurkishFormat::money(-1500), QStringLiteral("-₺1.500"));
        QCOMPARE(TurkishFormat::count(12480), QStringLiteral("12.480"));
        QCOMPARE(TurkishFormat::count(999), QStringLiteral("999"));
        // Every finite real has a text; what no amount can be shows as "—".
        QCOMPARE(TurkishFormat::money(-0.4), QStringLiteral("₺0"));
        // -0.6 rounds to -1 and keeps its minus, while -0.4 above rounds to zero and must lose it.
        QCOMPARE(TurkishFormat::money(-0.6), QStringLiteral("-₺1"));
        QCOMPARE(TurkishFormat::money(1e15), QStringLiteral("₺1.000.000.000.000.000"));
        // NaN compares false with every bound, so a simple "too large" test would let it through;
        // it belongs in this list for that reason.
        for (const double absurd : {1e308, -1e308, 9.3e18, -9223372036854775808.0,
                                    std::numeric_limits<double>::quiet_NaN(),
                                    std::numeric_limits<double>::infinity()}) {
            QCOMPARE(TurkishFormat::money(absurd), QStringLiteral("—"));
            QCOMPARE(TurkishFormat::wholeAmount(absurd), QStringLiteral("—"));
        }
        QCOMPARE(TurkishFormat::wholeAmount(18749.5), QStringLiteral("18.750"));
        // The magnitude of this value, 2^63, does not fit a qint64, so negating it before grouping
        // the digits would overflow.
        QCOMPARE(TurkishFormat::count(std::numeric_limits<qint64>::min()),
                 QStringLiteral("-9.223.372.036.854.775.808"));
        QCOMPARE(TurkishFormat::date(QDate(2024, 9, 2)), QStringLiteral("2 Eylül 2024"));
        QCOMPARE(TurkishFormat::serviceDate(QStringLiteral("2024-09-02 14:30:00")),
                 QStringLiteral("2 Eylül 2024 14:30"));
        QCOMPARE(TurkishFormat::serviceDate(QStringLiteral("2026-12-12")),
                 QStringLiteral("12 Aralık 2026"));
        // Text that is no date is shown as it came.
        QCOMPARE(TurkishFormat::serviceDate(QStringLiteral("yarın")), QStringLiteral("yarın"));
    }

    void uniqueFilePathCounts()
    {
        QTemporaryDir tmp;
        QCOMPARE(Paths::uniqueFilePath(tmp.path(), "rapor.pdf"), tmp.path() + "/rapor.pdf");
        // The unnamed QFile creates an empty file and closes it at the end of the statement, so
        // the next call finds the name taken.
        QFile(tmp.path() + "/rapor.pdf").open(QIODevice::WriteOnly);
        QCOMPARE(Paths::uniqueFilePath(tmp.path(), "rapor.pdf"), tmp.path() + "/rapor_(1).pdf");
        QFile(tmp.path() + "/rapor_(1).pdf").open(QIODevice::WriteOnly);
        // With "rapor.pdf" and "rapor_(1).pdf" on disk the count moves on to 2; the number goes
        // before the extension.
        QCOMPARE(Paths::uniqueFilePath(tmp.path(), "rapor.pdf"), tmp.path() + "/rapor_(2).pdf");
    }

    void rxNotifiesOnChangeOnly()
    {
        Rx<int> value(1);
        int calls = 0;
        QObject context;
        value.subscribe(&context, [&] { ++calls; });
        // Assigning the value already held must not notify. The count of 1 after the next
        // assignment also shows that subscribing alone makes no call.
        value = 1;
        value = 2;
        QCOMPARE(calls, 1);
        Rx<QList<int>> list;
        list.subscribe(&context, [&] { ++calls; });
        // The change is made in place through a reference, and subscribers hear of it once, taking
        // the shared count from 1 to 2.
        list.update([](QList<int> &l) { l.append(3); });
        QCOMPARE(calls, 2);
        QCOMPARE(list->size(), 1);
    }

    void containerScopesAndLazyPuts()
    {
        Di &di = Di::instance();
        di.reset();
        // Zeroed after the reset, so nothing the reset does can show in the counts.
        CountingController::inits = CountingController::closes = 0;
        di.beginScope(1);
        // Registers a factory only; the controller is built at the first find(), inside or outside
        // the scope.
        di.lazyPut<CountingController>([] { return makeController<CountingController>(); });
        // Built at once, hence the single init checked below. The tag keeps it apart from the
        // untagged entry of the same type, and the `true` lets it outlive the scope.
        di.put<CountingController>(makeController<CountingController>(), "kalici", true);
        di.endScope();
        QCOMPARE(CountingController::inits, 1);
        QVERIFY(di.isRegistered<CountingController>());
        auto first = di.find<CountingController>();
        // The first find() ran the factory, so inits goes from 1 to 2; the next find() must return
        // that same instance.
        QCOMPARE(CountingController::inits, 2);
        QCOMPARE(di.find<CountingController>(), first);
        // Removes what was registered between beginScope(1) and endScope(), even though the lazy
        // controller was built after the scope had ended.
        di.removeScope(1);
        QVERIFY(!di.isRegistered<CountingController>());
        QVERIFY(di.isRegistered<CountingController>("kalici"));
        // One close, for the scoped controller; the tagged one is still open.
        QCOMPARE(CountingController::closes, 1);
        QVERIFY(first->isClosed());
        di.reset();
    }

    void corruptPreferencesAreSetAside()
    {
        QTemporaryDir tmp;
        const QString path = tmp.path() + "/preferences.ini";
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        // An unclosed quote, control bytes and stray section brackets stand in for a damaged
        // settings file.
        f.write("[General]\nkey=\"unterminated\n\x01\x02[[[\n");
        // Closing flushes the bytes to disk, so the store finds the damaged content when it is
        // pointed at the path.
        f.close();
        Preferences::instance().useFile(path);
        Preferences::instance().setValue("nuvela_theme_mode", "dark");
        QCOMPARE(Preferences::instance().text("nuvela_theme_mode"), QStringLiteral("dark"));
        // The key was not stored, so the answer must be the fallback passed in.
        QVERIFY(Preferences::instance().boolean("yok", true));
    }
};

NUVELA_REGISTER_TEST(PrimitivesTest);
#include "primitives_test.moc"
