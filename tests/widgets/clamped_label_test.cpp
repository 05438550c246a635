/*
 * Checks that a label breaks its text into no more lines than allowed at a width of 160 px, marks
 * only cut text with an ellipsis, and takes up height only when it has text.
 */
#include "support/test_main.h"

#include "widgets/clamped_label.h"

#include <QFontMetrics>
#include <QTest>

class ClampedLabelTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void linesStopAtTheLimit_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("maxLines");
        QTest::addColumn<int>("lines");
        QTest::addColumn<bool>("elided");
        const QString longText = QStringLiteral(
            "Ergenlerle ve aileleriyle sınav dönemlerinde çalışıyorum ve kaygıyı yönetmeyi "
            "öğretiyorum; hafta içi akşamları ve cumartesi günleri görüşme yapıyorum.");
        QTest::newRow("short") << QStringLiteral("Kısa") << 3 << 1 << false;
        QTest::newRow("long, three lines") << longText << 3 << 3 << true;
        QTest::newRow("long, one line") << longText << 1 << 1 << true;
        // The line break forces a second line although both words are short; two of three lines
        // are used, so nothing is cut.
        QTest::newRow("line breaks") << QStringLiteral("Bir\nİki") << 3 << 2 << false;
        QTest::newRow("empty") << QString() << 3 << 0 << false;
    }
    void linesStopAtTheLimit()
    {
        QFETCH(QString, text);
        QFETCH(int, maxLines);
        QFETCH(int, lines);
        QFETCH(bool, elided);
        ClampedLabel label(text, maxLines);
        const QStringList shown = label.lines(160);
        QCOMPARE(shown.size(), lines);
        // Empty text gives an empty list, on which last() must not be called. U+2026 is the
        // ellipsis.
        if (lines > 0)
            QCOMPARE(shown.last().endsWith(QChar(0x2026)), elided);
        const QFontMetrics fm(label.font());
        // The ellipsis counts towards the width as well.
        for (const QString &line : shown)
            QVERIFY2(fm.horizontalAdvance(line) <= 160, qPrintable(line));
        label.setLineHeight(1.5);
        QCOMPARE(label.heightForWidth(160) > 0, lines > 0);
    }
};

NUVELA_REGISTER_TEST(ClampedLabelTest);
#include "clamped_label_test.moc"
