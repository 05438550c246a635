#include "support/test_main.h"

#include "widgets/wrap_label.h"

#include <QTest>

#include <functional>

// A kept height must always be the one QLabel measures with the same inputs.
class WrapLabelTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void heightsFollowTheInputs_data()
    {
        QTest::addColumn<std::function<void(QLabel &)>>("change");
        QTest::newRow("nothing") << std::function<void(QLabel &)>([](QLabel &) {});
        QTest::newRow("longer text") << std::function<void(QLabel &)>([](QLabel &l) {
            l.setText(l.text().repeated(3));
        });
        QTest::newRow("larger font") << std::function<void(QLabel &)>([](QLabel &l) {
            QFont f = l.font();
            f.setPixelSize(22);
            l.setFont(f);
        });
        QTest::newRow("margins") << std::function<void(QLabel &)>([](QLabel &l) {
            l.setContentsMargins(30, 8, 30, 8);
        });
        QTest::newRow("margin and indent") << std::function<void(QLabel &)>([](QLabel &l) {
            l.setMargin(6);
            l.setIndent(24);
        });
        QTest::newRow("sheet padding") << std::function<void(QLabel &)>([](QLabel &l) {
            l.setStyleSheet(QStringLiteral("padding: 10px 40px; font-size: 18px;"));
            l.ensurePolished();
        });
        QTest::newRow("no wrap") << std::function<void(QLabel &)>([](QLabel &l) { l.setWordWrap(false); });
    }
    void heightsFollowTheInputs()
    {
        QFETCH(std::function<void(QLabel &)>, change);
        const QString text = QStringLiteral(
            "Bu listede henüz kayıt yok; yeni bir kayıt eklediğinizde burada görünecek ve "
            "öğrencilerinizle paylaşılacak.");
        WrapLabel kept(text);
        QLabel plain(text);
        plain.setWordWrap(true);
        const QList<int> widths{-1, 0, 120, 240, 480, 120, 900, 60, 240};
        for (int w : widths)
            QCOMPARE(kept.heightForWidth(w), plain.heightForWidth(w));
        change(kept);
        change(plain);
        // The last widths first: those are the ones still kept.
        for (auto w = widths.crbegin(); w != widths.crend(); ++w)
            QCOMPARE(kept.heightForWidth(*w), plain.heightForWidth(*w));
    }
};

NUVELA_REGISTER_TEST(WrapLabelTest);
#include "wrap_label_test.moc"
