/*
 * Pins the exact text that the formatters, the CSV writer and the typed-number and date readers
 * produce or accept, and checks that the clipboard can be swapped. Rows name the function or
 * dialect to use as text, and the test body turns that name into a call, so a new form needs both
 * a row and an entry in the body. The readers return an optional, and their rows carry a marker
 * for refused input. The CSV slots go from single lines and cells up to whole texts with byte
 * order mark and header.
 */
#include "support/recording_clipboard.h"
#include "support/test_main.h"

#include "core/csv_writer.h"
#include "core/turkish_format.h"
#include "platform/clipboard.h"

#include <QHash>
#include <QTest>
#include <QTimeZone>

#include <functional>
#include <limits>

// The named number, per-cent, date and initial forms, the number and date
// readers, and the CSV dialects with the formula guard.
class TextHelpersTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void numberForms_data()
    {
        // The key of an entry in the table inside numberForms(), not a format string.
        QTest::addColumn<QString>("form");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        const double inf = std::numeric_limits<double>::infinity();
        const double nan = std::numeric_limits<double>::quiet_NaN();
        QTest::newRow("money grouped") << "money" << 1234.6 << "₺1.235";
        QTest::newRow("money negative") << "money" << -1500.0 << "-₺1.500";
        // Rounding to even would give ₺0 here.
        QTest::newRow("money half away from zero") << "money" << 0.5 << "₺1";
        QTest::newRow("money 1e308 is no amount") << "money" << 1e308 << "—";
        QTest::newRow("money -1e308 is no amount") << "money" << -1e308 << "—";
        QTest::newRow("money NaN") << "money" << nan << "—";
        QTest::newRow("money infinity") << "money" << inf << "—";
        QTest::newRow("one decimal") << "one" << 45.3 << "45.3";
        // 45.25 is exact in binary, so this is a real tie; rounding to even would give 45.2.
        QTest::newRow("one decimal tie up") << "one" << 45.25 << "45.3";
        QTest::newRow("one decimal tie away from zero") << "one" << -45.25 << "-45.3";
        QTest::newRow("one decimal of a whole") << "one" << 7.0 << "7.0";
        // Rounding leaves a negative zero, whose minus must not be shown.
        QTest::newRow("one decimal no negative zero") << "one" << -0.04 << "0.0";
        QTest::newRow("one decimal no grouping") << "one" << 12500.55 << "12500.6";
        // This form has no upper limit as money has. The expected text runs to hundreds of digits,
        // so Qt writes it.
        QTest::newRow("one decimal 1e308") << "one" << 1e308 << QString::number(1e308, 'f', 1);
        QTest::newRow("one decimal NaN") << "one" << nan << "—";
        QTest::newRow("one decimal infinity") << "one" << -inf << "—";
        QTest::newRow("per cent before") << "before" << 75.0 << "%75";
        QTest::newRow("per cent before rounds") << "before" << 74.5 << "%75";
        QTest::newRow("per cent after") << "after" << 75.0 << "75%";
        // The per-cent sign stays beside the dash, whereas the money forms drop their sign for a
        // value that is no number.
        QTest::newRow("per cent after NaN") << "after" << nan << "—%";
        QTest::newRow("per cent before, one decimal") << "before1" << 45.25 << "%45.3";
        QTest::newRow("lira grouped") << "lira" << 2750480.6 << "₺2.750.481";
        // The minus stands after the lira sign, the reverse of money, which gives "-₺1.500" for
        // the same value.
        QTest::newRow("lira minus after the sign") << "lira" << -1500.0 << "₺-1.500";
        // Rounding comes before grouping, so the fourth digit it creates still gets its dot.
        QTest::newRow("lira half up") << "lira" << 999.5 << "₺1.000";
        QTest::newRow("lira zero") << "lira" << 0.0 << "₺0";
        QTest::newRow("lira NaN") << "lira" << nan << "—";
        // The sign comes from the direction flag: both rows pass a positive amount.
        QTest::newRow("signed in") << "in" << 250.0 << "+₺250";
        QTest::newRow("signed out") << "out" << 1500.0 << "-₺1.500";
        // This form has a decimal point and no grouping, so 1500 does not become "1.500".
        QTest::newRow("two decimals") << "two" << 1500.0 << "₺1500.00";
        QTest::newRow("two decimals rounds") << "two" << 12345.678 << "₺12345.68";
        QTest::newRow("whole lira") << "whole" << 1500.4 << "1.500 ₺";
        QTest::newRow("whole lira infinity") << "whole" << inf << "—";
        // Differs from the whole form above in the missing group dot: "12501 ₺", not "12.501 ₺".
        QTest::newRow("plain lira rounds, no grouping") << "plain" << 12500.6 << "12501 ₺";
        QTest::newRow("plain lira below zero") << "plain" << -250.4 << "-250 ₺";
        QTest::newRow("plain lira NaN") << "plain" << nan << "—";
        QTest::newRow("short thousands") << "short" << 12500.0 << "12.5K ₺";
        QTest::newRow("short thousands one decimal") << "short" << 23000.0 << "23.0K ₺";
        // 1240000 / 1000000 = 1.24, cut to one decimal by rounding.
        QTest::newRow("short millions") << "short" << 1240000.0 << "1.2M ₺";
        QTest::newRow("short below a thousand") << "short" << 850.0 << "850 ₺";
        // The unit is chosen from the value before rounding: 999.6 is below a thousand, so it
        // prints as 1000 and not as 1.0K.
        QTest::newRow("short rounds below, not up") << "short" << 999.6 << "1000 ₺";
        QTest::newRow("short exactly a thousand") << "short" << 1000.0 << "1.0K ₺";
        QTest::newRow("short NaN") << "short" << nan << "—";
        // Without the sign, thousands lose their decimal (15.4 becomes 15), while the millions in
        // the next row keep one.
        QTest::newRow("short, no sign: thousands whole") << "shortPlain" << 15400.0 << "15K";
        QTest::newRow("short, no sign: millions") << "shortPlain" << 2500000.0 << "2.5M";
        QTest::newRow("short, no sign: below") << "shortPlain" << 850.2 << "850";
    }
    void numberForms()
    {
        QFETCH(QString, form);
        QFETCH(double, value);
        QFETCH(QString, text);
        using namespace TurkishFormat;
        // The lambdas give every function the same one-argument shape, which lets percentBefore
        // appear twice, with and without its number of decimals.
        const QHash<QString, std::function<QString(double)>> forms{
            {"money", [](double v) { return money(v); }},
            {"one", [](double v) { return oneDecimal(v); }},
            {"before", [](double v) { return percentBefore(v); }},
            {"after", [](double v) { return percentAfter(v); }},
            {"before1", [](double v) { return percentBefore(v, 1); }},
            {"lira", [](double v) { return lira(v); }},
            {"in", [](double v) { return signedLira(v, true); }},
            {"out", [](double v) { return signedLira(v, false); }},
            {"two", [](double v) { return liraTwoDecimals(v); }},
            {"whole", [](double v) { return wholeLira(v); }},
            {"short", [](double v) { return shortLira(v); }},
            {"plain", [](double v) { return plainLira(v); }},
            {"shortPlain", [](double v) { return shortAmount(v); }},
        };
        // value() on a missing key returns an empty std::function, and calling that throws; a
        // misspelt form should fail here instead.
        QVERIFY(forms.contains(form));
        QCOMPARE(forms.value(form)(value), text);
    }

    void timeForms_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("text");
        QTest::newRow("range") << "09:30" << "10:10" << "09:30-10:10";
        // Seconds are cut, not rounded: 10:10:59 stays 10:10.
        QTest::newRow("seconds dropped") << "09:30:00" << "10:10:59" << "09:30-10:10";
        // The time is taken out of a full date and time, and with no end there is no dash.
        QTest::newRow("date and time") << "2025-03-14 09:30:00" << "" << "09:30";
        QTest::newRow("start alone") << "08:00" << "" << "08:00";
        QTest::newRow("end alone") << "" << "17:45" << "17:45";
        // Text that is no valid time passes through as written and is not dropped.
        QTest::newRow("no hour 25") << "25:00" << "" << "25:00";
        QTest::newRow("words kept") << "sabah" << "öğle" << "sabah-öğle";
        QTest::newRow("neither") << "" << "" << "";
    }
    void timeForms()
    {
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(QString, text);
        QCOMPARE(TurkishFormat::timeRange(start, end), text);
    }

    void dateForms()
    {
        QCOMPARE(TurkishFormat::timeOfDay(QTime(9, 5)), QStringLiteral("09:05"));
        // A null time or date gives empty text, so a field without a value stays blank.
        QCOMPARE(TurkishFormat::timeOfDay(QTime()), QString());
        // No leading zeros in this form, unlike the ISO one below.
        QCOMPARE(TurkishFormat::dayMonthYear(QDate(2025, 3, 5)), QStringLiteral("5/3/2025"));
        QCOMPARE(TurkishFormat::dayMonthYear(QDate(2025, 12, 25)), QStringLiteral("25/12/2025"));
        QCOMPARE(TurkishFormat::isoDate(QDate(2025, 3, 5)), QStringLiteral("2025-03-05"));
        QCOMPARE(TurkishFormat::dayMonthYear(QDate()), QString());
        QCOMPARE(TurkishFormat::isoDate(QDate()), QString());
    }

    void firstLetter_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("letter");
        QTest::newRow("plain") << "zeynep Arslan"
                               << "Z";
        // Upper case follows Turkish rules: i gives İ, and ı in the next row gives I.
        QTest::newRow("dotted i") << "ipek"
                                  << "İ";
        QTest::newRow("dotless ı") << "ılgaz"
                                   << "I";
        QTest::newRow("ş") << "şule"
                           << "Ş";
        QTest::newRow("leading blanks") << "  ömer"
                                        << "Ö";
        QTest::newRow("empty") << ""
                               << "?";
        // A name of blanks is treated like an empty one.
        QTest::newRow("blanks") << " \t "
                                << "?";
        // The emoji takes two QChars; cutting after the first would leave half a surrogate pair.
        QTest::newRow("an emoji stays whole") << "😀 Ekip"
                                              << "😀";
    }
    void firstLetter()
    {
        QFETCH(QString, name);
        QFETCH(QString, letter);
        QCOMPARE(TurkishFormat::firstLetter(name), letter);
    }

    // A service value as the user reads it.
    void plainText_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("text") << R"("Ali Veli")" << "Ali Veli";
        // The type decides, not the look: this is text and keeps its ".0", while the real 12.0
        // further down loses it.
        QTest::newRow("text of a real stays") << R"("12.0")" << "12.0";
        QTest::newRow("whole number") << "12" << "12";
        QTest::newRow("negative whole") << "-250" << "-250";
        // 2^64-1 does not fit a qint64, and going through a double would lose its last digits.
        QTest::newRow("beyond 63 bits") << "18446744073709551615" << "18446744073709551615";
        QTest::newRow("whole real") << "12.0" << "12";
        QTest::newRow("negative whole real") << "-1500.0" << "-1500";
        // Dropping the decimals must not leave "-0".
        QTest::newRow("negative zero") << "-0.0" << "0";
        QTest::newRow("real") << "2.5" << "2.5";
        // The shortest text that reads back as the same double, not its long binary expansion.
        QTest::newRow("tenth") << "0.1" << "0.1";
        QTest::newRow("many places") << "85.333333333333" << "85.333333333333";
        // Whole in value, but far too large to be written as an integer, so the exponent form
        // stays.
        QTest::newRow("huge real") << "1e300" << "1e+300";
        QTest::newRow("true") << "true" << "true";
        QTest::newRow("false") << "false" << "false";
        QTest::newRow("null") << "null" << "";
        // Items follow the same rules as single values, so 2.0 becomes 2. The null and the empty
        // text give nothing and are left out along with their separators.
        QTest::newRow("list") << R"([1, 2.0, "a", null, ""])" << "1, 2, a";
        QTest::newRow("empty list") << "[]" << "";
        QTest::newRow("object") << R"({"a":1})" << R"({"a":1})";
    }
    void plainText()
    {
        QFETCH(QString, value);
        QFETCH(QString, text);
        const Json parsed = json::parse(value);
        // Catches a row whose JSON is itself mistyped, before the result is blamed on plainText.
        QVERIFY(!parsed.is_discarded());
        QCOMPARE(TurkishFormat::plainText(parsed), text);
    }
    // Numbers as people type them; what is not one is none, never 0.
    void readNumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<double>("value");
        QTest::newRow("decimal comma") << "85,5" << true << 85.5;
        QTest::newRow("Turkish amount") << "12.500,50" << true << 12500.5;
        QTest::newRow("comma decimal short") << "12,5" << true << 12.5;
        // One digit after the point cannot be a thousands group, so the point is a decimal mark.
        QTest::newRow("decimal point") << "1500.5" << true << 1500.5;
        // Exactly three digits after a single dot read as a Turkish thousands group: 1500, not
        // 1.5.
        QTest::newRow("thousands dot") << "1.500" << true << 1500.0;
        QTest::newRow("two thousands dots") << "1.500.000" << true << 1500000.0;
        // With both marks present the later one is the decimal mark, here the point.
        QTest::newRow("English amount") << "1,500.25" << true << 1500.25;
        QTest::newRow("whole") << "85" << true << 85.0;
        QTest::newRow("negative") << "-12,5" << true << -12.5;
        QTest::newRow("blanks around") << " 90 " << true << 90.0;
        QTest::newRow("empty") << "" << false << 0.0;
        QTest::newRow("letters") << "seksen" << false << 0.0;
        QTest::newRow("two commas") << "8,5,5" << false << 0.0;
        // Several dots can only be grouping, and then each group needs three digits.
        QTest::newRow("bad grouping") << "12.5.3" << false << 0.0;
        // Dots before a decimal comma must be proper groups as well; "50" is one digit short.
        QTest::newRow("bad grouping before the comma") << "1.50,5" << false << 0.0;
        QTest::newRow("trailing mark") << "85," << false << 0.0;
        // All digits, but 400 nines overflow a double to infinity, which is refused.
        QTest::newRow("not finite") << QString(400, u'9') << false << 0.0;
        QTest::newRow("nan text") << "nan" << false << 0.0;
        // Typed amounts: the one reader of the forms and the list's number fields.
        QTest::newRow("amount: Turkish") << "12.500,50" << true << 12500.5;
        // A thousands group does not start with 0, so this dot is a decimal mark, unlike in
        // "1.500".
        QTest::newRow("amount: half with zero") << "0.500" << true << 0.5;
        QTest::newRow("amount: negative zero point") << "-0.500" << true << -0.5;
        QTest::newRow("amount: lira sign and blank") << "₺ 250" << true << 250.0;
        QTest::newRow("amount: lira sign after minus") << "-₺1.500" << true << -1500.0;
        // The no-break blank serves as a group mark here: 1 500,25.
        QTest::newRow("amount: no-break blank") << QStringLiteral("1\u00A0500,25") << true
                                                << 1500.25;
        QTest::newRow("amount: minus") << "-5" << true << -5.0;
        QTest::newRow("amount: plus") << "+5" << true << 5.0;
        // Four digits before the dot cannot be the head of a group, so three digits after it are
        // decimals.
        QTest::newRow("amount: long whole before a point") << "1234.567" << true << 1234.567;
        QTest::newRow("amount: words") << "abc" << false << 0.0;
        QTest::newRow("amount: blank") << "   " << false << 0.0;
        QTest::newRow("amount: lira sign alone") << "₺" << false << 0.0;
        // Neither reading works: the leading 0 rules out grouping, and two dots rule out a decimal
        // point.
        QTest::newRow("amount: zero group with more dots") << "0.500.000" << false << 0.0;
    }
    void readNumber()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(double, value);
        const std::optional<double> got = TurkishFormat::readNumber(text);
        QCOMPARE(got.has_value(), ok);
        // For refused rows the value column is a filler, and there is nothing in the optional to
        // read.
        if (ok)
            QCOMPARE(*got, value);
    }

    void readIsoDateTime_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDateTime>("moment");
        // A default QDateTime is invalid and marks the rows that must be refused.
        const QDateTime none;
        QTest::newRow("bare date: local midnight")
            << "2025-03-14" << QDateTime(QDate(2025, 3, 14), QTime(0, 0));
        QTest::newRow("with minutes")
            << "2025-03-14 09:30" << QDateTime(QDate(2025, 3, 14), QTime(9, 30));
        QTest::newRow("with seconds")
            << "2025-03-14 09:30:15" << QDateTime(QDate(2025, 3, 14), QTime(9, 30, 15));
        QTest::newRow("ISO with T")
            << "2025-03-14T09:30:00" << QDateTime(QDate(2025, 3, 14), QTime(9, 30));
        // The Z makes this a moment in UTC; read as local time it would differ wherever the zone
        // is not at offset zero.
        QTest::newRow("UTC") << "2025-03-14T09:30:00Z"
                             << QDateTime(QDate(2025, 3, 14), QTime(9, 30), QTimeZone::utc());
        // A day the month does not have is refused, not moved into March.
        QTest::newRow("no 30 February") << "2025-02-30" << none;
        QTest::newRow("hour 25") << "2025-03-14 25:00" << none;
        QTest::newRow("day first") << "14.03.2025" << none;
        // Month and day need two digits each.
        QTest::newRow("short month") << "2025-3-14" << none;
        QTest::newRow("words") << "yarın" << none;
        QTest::newRow("empty") << "" << none;
    }
    void readIsoDateTime()
    {
        QFETCH(QString, text);
        QFETCH(QDateTime, moment);
        const std::optional<QDateTime> got = TurkishFormat::readIsoDateTime(text);
        QCOMPARE(got.has_value(), moment.isValid());
        // QDateTime equality compares moments, not the zone they are written in.
        if (got)
            QCOMPARE(*got, moment);
    }

    void csvDialects_data()
    {
        QTest::addColumn<QString>("dialect");
        QTest::addColumn<QStringList>("cells");
        QTest::addColumn<QString>("line");
        // One cell for each difficulty: a quote, both separators, a line break and nothing at all.
        // The dialects below treat the same four cells differently.
        const QStringList tricky{QStringLiteral("Ayşe \"Ayo\" Kaya"),
                                 QStringLiteral("a,b;c"),
                                 QStringLiteral("iki\nsatır"),
                                 QStringLiteral("")};
        // Quotes are doubled inside a quoted cell. The empty last cell is left bare, so the line
        // ends in a comma.
        QTest::newRow("comma: quoted where needed")
            << "comma" << tricky << "\"Ayşe \"\"Ayo\"\" Kaya\",\"a,b;c\",\"iki\nsatır\",\n";
        QTest::newRow("comma: plain cells bare")
            << "comma" << QStringList{"12", "Matematik"} << "12,Matematik\n";
        // Even the empty cell gets its pair of quotes.
        QTest::newRow("personnel: every cell quoted")
            << "personnel" << tricky << "\"Ayşe \"\"Ayo\"\" Kaya\",\"a,b;c\",\"iki\nsatır\",\"\"\n";
        // With no quoting, a ";" or a line break in a cell would break the columns or the row, so
        // they become "," and a blank. Quotes need no doubling then.
        QTest::newRow("semicolon: nothing quoted, ; and line breaks replaced")
            << "semicolon" << tricky << "Ayşe \"Ayo\" Kaya;a,b,c;iki satır;\n";
        // Replacing CR and LF one by one would leave two blanks.
        QTest::newRow("semicolon: CR LF is one blank")
            << "semicolon" << QStringList{"bir\r\niki", "x"} << "bir iki;x\n";
        // Not a ready-made dialect: csvDialects() builds it from the comma one.
        QTest::newRow("history: some columns quoted, a message on one line")
            << "history" << QStringList{"7", "Başlık, \"özel\"", "bir\niki", "veli"}
            << "7,\"Başlık, \"\"özel\"\"\",\"bir iki\",veli\n";
    }
    void csvDialects()
    {
        QFETCH(QString, dialect);
        QFETCH(QStringList, cells);
        QFETCH(QString, line);
        // Any other name, "history" included, starts from the comma dialect.
        CsvWriter::Dialect d = dialect == QLatin1String("personnel")   ? CsvWriter::personnel()
                               : dialect == QLatin1String("semicolon") ? CsvWriter::semicolon()
                                                                       : CsvWriter::comma();
        if (dialect == QLatin1String("history")) {
            using Q = CsvWriter::Quote;
            // One rule per column, in cell order. The third cell stays quoted even after its line
            // break has become a blank.
            d.columnQuotes = {Q::never, Q::always, Q::always, Q::never};
            d.lineBreakInCell = QStringLiteral(" ");
        }
        QCOMPARE(CsvWriter::line(cells, d), line);
    }

    // A cell a spreadsheet would run gets a leading "'"; numbers stay numbers.
    void formulaGuard_data()
    {
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("written");
        QTest::newRow("equals") << "=SUM(A1:A9)"
                                << "'=SUM(A1:A9)";
        // Starts with a plus and is no plain number because of the blank, so it is guarded.
        QTest::newRow("plus") << "+90 212"
                              << "'+90 212";
        QTest::newRow("minus formula") << "-2+3"
                                       << "'-2+3";
        QTest::newRow("at") << "@SUM(1)"
                            << "'@SUM(1)";
        QTest::newRow("command") << "=cmd|' /C calc'!A0"
                                 << "'=cmd|' /C calc'!A0";
        // A leading minus alone is not enough for the guard: the cell reads as a number and must
        // stay one, so a sheet can add it up.
        QTest::newRow("negative amount") << "-250"
                                         << "-250";
        // The decimal comma counts as part of a number too.
        QTest::newRow("negative decimal") << "-12,5"
                                          << "-12,5";
        QTest::newRow("plain text") << "Matematik"
                                    << "Matematik";
        // Only the start of a cell matters.
        QTest::newRow("equals later") << "a=b"
                                      << "a=b";
        QTest::newRow("empty") << ""
                               << "";
    }
    void formulaGuard()
    {
        QFETCH(QString, cell);
        QFETCH(QString, written);
        QCOMPARE(CsvWriter::guarded(cell), written);
        // The semicolon dialect adds no quotes, so the cell comes out exactly as guarded() wrote
        // it.
        QCOMPARE(CsvWriter::cell(cell, CsvWriter::semicolon()), written);
        CsvWriter::Dialect off = CsvWriter::semicolon();
        // With the guard off, the same cells must pass unchanged.
        off.formulaGuard = false;
        QCOMPARE(CsvWriter::cell(cell, off), cell);
    }

    void csvByteOrderMark()
    {
        const QList<QStringList> rows{{"Ad", "Soyad"}, {"Selin", "Aydın"}};
        const QByteArray bytes = CsvWriter::utf8(rows, CsvWriter::personnel());
        // A hex escape swallows every hex digit after it; the escaped quote ends \xBF here.
        // Unquoted, the "A" of "Ad" would become part of the escape.
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF\"Ad\",\"Soyad\"\n"));
        // The mark takes three bytes in UTF-8; skipping them leaves the text to compare.
        QCOMPARE(QString::fromUtf8(bytes.mid(3)),
                 QStringLiteral("\"Ad\",\"Soyad\"\n\"Selin\",\"Aydın\"\n"));
        QVERIFY(!CsvWriter::utf8(rows, CsvWriter::comma()).startsWith("\xEF\xBB\xBF"));
        CsvWriter::Dialect crlf = CsvWriter::comma();
        // The line end belongs to the dialect and follows the last row too.
        crlf.lineEnd = QStringLiteral("\r\n");
        QCOMPARE(CsvWriter::text(rows, crlf), QStringLiteral("Ad,Soyad\r\nSelin,Aydın\r\n"));
        // Without rows, the mark is still written, as the single character U+FEFF.
        QCOMPARE(CsvWriter::text({}, CsvWriter::personnel()), QString(QChar(0xFEFF)));
    }

    // The header line has its own rule: as it is, or quoted without doubling;
    // never guarded, never more than one line.
    void csvHeaderRow_data()
    {
        QTest::addColumn<QString>("dialect");
        QTest::addColumn<QStringList>("header");
        // The expected text holds the header and the data row together, so the rows show the
        // difference: "=durum" stays as it is in the header, while "=1+1" gets its "'" as data.
        QTest::addColumn<QString>("text");
        // Every row below is {"=1+1", "a \"b\""}.
        QTest::newRow("comma: keys as they are")
            << "comma" << QStringList{"ad soyad", "=durum"}
            << "ad soyad,=durum\n'=1+1,\"a \"\"b\"\"\"\n";
        // The header keeps "Soyad" in single quotes inside its own, whereas the data cell below
        // doubles them.
        QTest::newRow("personnel: quoted, a quote inside left single")
            << "personnel" << QStringList{"Ad \"Soyad\"", "Tür"}
            << QStringLiteral("\uFEFF\"Ad \"Soyad\"\",\"Tür\"\n\"'=1+1\",\"a \"\"b\"\"\"\n");
        QTest::newRow("semicolon: fixed names")
            << "semicolon" << QStringList{"Ay", "Gelir"} << "Ay;Gelir\n'=1+1;a \"b\"\n";
        // In the comma dialect a data cell would keep its break inside quotes; in a header it
        // becomes a blank.
        QTest::newRow("a line break in a name stays on one line")
            << "comma" << QStringList{"iki\nsatır"} << "iki satır\n'=1+1,\"a \"\"b\"\"\"\n";
    }
    void csvHeaderRow()
    {
        QFETCH(QString, dialect);
        QFETCH(QStringList, header);
        QFETCH(QString, text);
        const CsvWriter::Dialect d = dialect == QLatin1String("personnel") ? CsvWriter::personnel()
                                     : dialect == QLatin1String("semicolon")
                                         ? CsvWriter::semicolon()
                                         : CsvWriter::comma();
        QCOMPARE(CsvWriter::text(header, {{"=1+1", "a \"b\""}}, d), text);
        // No rows: the header alone.
        const QString alone = CsvWriter::text(header, {}, d);
        // Exactly one line end means that no empty data row was written after the header.
        QCOMPARE(alone.count(u'\n'), 1);
        // Adding rows must not change what comes before them, byte order mark included.
        QVERIFY(text.startsWith(alone));
    }

    void clipboardIsReplaceable()
    {
        DesktopClipboard desktop;
        desktop.setText(QStringLiteral("Tarih;Tutar\n"));
        QCOMPARE(desktop.text(), QStringLiteral("Tarih;Tutar\n"));
        {
            // Takes over as the current clipboard while it lives. The inner braces end its life
            // before the last check, which needs the desktop one back.
            RecordingClipboard recording;
            Clipboard::current().setText(QStringLiteral("bir"));
            Clipboard::current().setText(QStringLiteral("iki"));
            QCOMPARE(recording.texts(), QStringList({"bir", "iki"}));
            // Writes through current() went to the recorder, so the desktop text is still the one
            // set at the start.
            QCOMPARE(desktop.text(), QStringLiteral("Tarih;Tutar\n"));
        }
        // On a pointer, a failed dynamic_cast gives null, so a recorder left in place fails the
        // check and does not throw.
        QVERIFY(dynamic_cast<DesktopClipboard *>(&Clipboard::current()));
    }
};

NUVELA_REGISTER_TEST(TextHelpersTest);
#include "text_helpers_test.moc"
