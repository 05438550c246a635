/*
 * Checks how a text is measured for SMS and what sending it costs. Each parts() row gives a text
 * with its expected count, encoding and number of parts, and the test derives the limits from the
 * encoding: 160 places alone or 153 per joined part, 70 or 67 for Unicode. The joined limits are
 * lower because each part of a long message carries a header. cost() then multiplies recipients,
 * parts and unit price for the channels that send SMS.
 */
#include "support/test_main.h"

#include "core/sms_sayaci.h"

#include <QTest>

// The SMS figures around each limit: plain text, the extension table's
// double places, the Turkish letters in and out of GSM-7, emoji; the cost per
// channel.
class SmsSayaciTest : public QObject
{
    Q_OBJECT

    static QString tekrar(const QString &s, int n) { return s.repeated(n); }

private Q_SLOTS:
    void parts_data()
    {
        QTest::addColumn<QString>("metin");
        QTest::addColumn<int>("karakter");
        QTest::addColumn<bool>("unicode");
        QTest::addColumn<int>("parca");
        const QString a = QStringLiteral("a");
        // Nothing to send is zero parts, not one.
        QTest::newRow("empty") << QString() << 0 << false << 0;
        QTest::newRow("plain 160") << tekrar(a, 160) << 160 << false << 1;
        QTest::newRow("plain 161") << tekrar(a, 161) << 161 << false << 2;
        // 306 is 2 × 153, the most that two joined parts hold; one letter more needs a third.
        QTest::newRow("plain 306") << tekrar(a, 306) << 306 << false << 2;
        QTest::newRow("plain 307") << tekrar(a, 307) << 307 << false << 3;
        // Once a text is split, the first part loses places too. Counting 160 + 153 = 313 would
        // wrongly give two parts here.
        QTest::newRow("plain 313") << tekrar(a, 313) << 313 << false << 3;
        QTest::newRow("plain 459") << tekrar(a, 459) << 459 << false << 3;
        QTest::newRow("plain 460") << tekrar(a, 460) << 460 << false << 4;
        // "€", "{" and "~" take two places each
        QTest::newRow("euro 80") << tekrar(QStringLiteral("€"), 80) << 80 << false << 1;
        // 80 × 2 + 1 = 161 places, one over the limit, although the reported count is 81
        // characters. Parts follow places, the count follows characters.
        QTest::newRow("euro 80 + a") << tekrar(QStringLiteral("€"), 80) + a << 81 << false << 2;
        // 79 × 2 + 3 = 161 places from 82 characters.
        QTest::newRow("braces 79 + a") << tekrar(QStringLiteral("{"), 79) + tekrar(a, 3) << 82 << false << 2;
        QTest::newRow("tilde 80") << tekrar(QStringLiteral("~"), 80) << 80 << false << 1;
        // ü Ü ö Ö Ç are in the default table
        QTest::newRow("u umlaut 160") << tekrar(QStringLiteral("ü"), 160) << 160 << false << 1;
        QTest::newRow("C cedilla, O, U 161") << tekrar(QStringLiteral("ÇÖÜö"), 40) + a << 161 << false << 2;
        // ğ Ğ ş Ş ı İ ç are not
        QTest::newRow("s cedilla 70") << tekrar(QStringLiteral("ş"), 70) << 70 << true << 1;
        QTest::newRow("s cedilla 71") << tekrar(QStringLiteral("ş"), 71) << 71 << true << 2;
        // One letter outside the table moves the whole text to Unicode, so 134 = 2 × 67 is the
        // most for two parts.
        QTest::newRow("one ş 134") << QStringLiteral("ş") + tekrar(a, 133) << 134 << true << 2;
        QTest::newRow("one ş 135") << QStringLiteral("ş") + tekrar(a, 134) << 135 << true << 3;
        // The Unicode twin of the 313 row: 70 + 67 = 137 would be two parts if the first kept its
        // full size.
        QTest::newRow("one ş 137") << QStringLiteral("ş") + tekrar(a, 136) << 137 << true << 3;
        QTest::newRow("dotted I") << QStringLiteral("İ") + tekrar(a, 69) << 70 << true << 1;
        QTest::newRow("dotless i") << QStringLiteral("ı") + tekrar(a, 70) << 71 << true << 2;
        QTest::newRow("small c cedilla") << QStringLiteral("ç") + tekrar(a, 70) << 71 << true << 2;
        QTest::newRow("g breve") << QStringLiteral("Ğ") << 1 << true << 1;
        // other scripts and emoji: UTF-16 code units
        QTest::newRow("a circumflex") << QStringLiteral("â") + tekrar(a, 69) << 70 << true << 1;
        QTest::newRow("cyrillic") << QStringLiteral("Привет") << 6 << true << 1;
        // The emoji is a surrogate pair and counts as two: 68 + 2 = 70 still fits one part.
        QTest::newRow("emoji at 70") << tekrar(a, 68) + QStringLiteral("😀") << 70 << true << 1;
        QTest::newRow("emoji at 71") << tekrar(a, 69) + QStringLiteral("😀") << 71 << true << 2;
        // 149 + 2 = 151 units is more than 2 × 67 = 134, hence three parts, though as plain text
        // that length would fit in one.
        QTest::newRow("149 letters and an emoji") << tekrar(a, 149) + QStringLiteral("😀") << 151 << true << 3;
    }
    void parts()
    {
        QFETCH(QString, metin);
        QFETCH(int, karakter);
        QFETCH(bool, unicode);
        QFETCH(int, parca);
        const SmsSayaci::Olcum o = SmsSayaci::olc(metin);
        QCOMPARE(o.karakter, karakter);
        QCOMPARE(o.unicode, unicode);
        QCOMPARE(o.sinir, unicode ? 70 : 160);
        QCOMPARE(o.sinirDevami, unicode ? 67 : 153);
        QCOMPARE(o.parca, parca);
    }

    void cost_data()
    {
        QTest::addColumn<QString>("kanal");
        QTest::addColumn<qint64>("alici");
        QTest::addColumn<int>("parca");
        QTest::addColumn<double>("ucret");
        QTest::addColumn<double>("maliyet");
        QTest::newRow("sms") << "sms" << qint64(40) << 2 << 0.09 << 7.2;
        // 100 × 2 × 0.09 = 18, the same as SMS alone: the other channels add nothing.
        QTest::newRow("all channels") << "tumu" << qint64(100) << 2 << 0.09 << 18.0;
        // E-mail costs nothing even with parts and a price given.
        QTest::newRow("e-mail") << "eposta" << qint64(100) << 2 << 0.09 << 0.0;
        QTest::newRow("push") << "bildirim" << qint64(100) << 2 << 0.09 << 0.0;
        QTest::newRow("no parts") << "sms" << qint64(100) << 0 << 0.09 << 0.0;
        QTest::newRow("own price") << "sms" << qint64(3) << 3 << 0.25 << 2.25;
    }
    void cost()
    {
        QFETCH(QString, kanal);
        QFETCH(qint64, alici);
        QFETCH(int, parca);
        QFETCH(double, ucret);
        QFETCH(double, maliyet);
        // qFuzzyCompare is relative and does not work against 0, which several rows expect; adding
        // 1 to both sides makes those rows comparable while still forgiving the rounding in
        // products such as 40 × 2 × 0.09.
        QVERIFY(qFuzzyCompare(1 + SmsSayaci::maliyet(kanal, alici, parca, ucret), 1 + maliyet));
    }
};

NUVELA_REGISTER_TEST(SmsSayaciTest);
#include "sms_sayaci_test.moc"
