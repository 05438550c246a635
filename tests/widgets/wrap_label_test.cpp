/*
 * Checks WrapLabel against a plain QLabel given the same text and the same change, so QLabel
 * itself supplies every expected size. One table of changes feeds three of the tests: a label
 * changed after measuring, two labels differing by one change, and a one-line label. A fourth test
 * uses pictures only. All of them compare through measuresAlike, whose repeated and reversed
 * widths ask again for heights already measured.
 */
#include "support/test_main.h"

#include "widgets/wrap_label.h"

#include <QPixmap>
#include <QTest>

#include <algorithm>
#include <functional>
#include <tuple>

// A kept height must always be the one QLabel measures with the same inputs.
class WrapLabelTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void heightsFollowTheInputs_data() { addChanges(); }
    void heightsFollowTheInputs()
    {
        QFETCH(std::function<void(QLabel &)>, change);
        WrapLabel kept(kText);
        QLabel plain(kText);
        plain.setWordWrap(true);
        // Measuring before the change matters: it gives the label heights to keep, so one that
        // outlives the change shows up in the second pass.
        measuresAlike(kept, plain);
        change(kept);
        change(plain);
        // The last widths first: those are the ones still kept.
        measuresAlike(kept, plain, true);
    }

    // Measures are shared between labels only where every input matches: a
    // label told apart by one input measures as a plain label with it, and
    // the one measured first keeps its own.
    void lookAlikesMeasureAsTheirOwn_data() { addChanges(); }
    void lookAlikesMeasureAsTheirOwn()
    {
        QFETCH(std::function<void(QLabel &)>, change);
        WrapLabel first(kText);
        QLabel plainFirst(kText);
        plainFirst.setWordWrap(true);
        measuresAlike(first, plainFirst);

        // Starts with the same text as the first label, so only the change tells the two apart.
        WrapLabel second(kText);
        QLabel plainSecond(kText);
        plainSecond.setWordWrap(true);
        change(second);
        change(plainSecond);
        measuresAlike(second, plainSecond);
        // The first label is asked again after the second has measured, which catches a height of
        // the second being handed to the first.
        measuresAlike(first, plainFirst, true);
    }

    // Pictures have no text to tell them apart: each label measures its own.
    void picturesMeasureTheirOwn()
    {
        WrapLabel small, tall;
        QLabel plainSmall, plainTall;
        // Sides of 20 and 160 are far enough apart that a size taken from the other label can't
        // pass.
        for (auto [label, plain, side] : {std::tuple<QLabel *, QLabel *, int>{&small, &plainSmall, 20},
                                          {&tall, &plainTall, 160}}) {
            QPixmap picture(side, side);
            picture.fill(Qt::red);
            label->setPixmap(picture);
            plain->setPixmap(picture);
            // A plain QLabel starts without word wrap, so it is switched on here to match.
            plain->setWordWrap(true);
        }
        measuresAlike(small, plainSmall);
        measuresAlike(tall, plainTall);
    }

    // A label on one line measures and lays out as a plain QLabel does.
    void oneLineMeasuresAsAPlainLabel_data() { addChanges(); }
    void oneLineMeasuresAsAPlainLabel()
    {
        QFETCH(std::function<void(QLabel &)>, change);
        // With no parent to own the label, the scoped pointer deletes it.
        QScopedPointer<WrapLabel> kept(WrapLabel::oneLine(kText, nullptr));
        QLabel plain(kText);
        QVERIFY(!kept->wordWrap());
        // QLabel's size policy carries a height-for-width flag that follows word wrap, so a policy
        // left over from wrapping would differ here.
        QCOMPARE(kept->sizePolicy(), plain.sizePolicy());
        measuresAlike(*kept, plain);
        change(*kept);
        change(plain);
        QCOMPARE(kept->sizePolicy(), plain.sizePolicy());
        measuresAlike(*kept, plain, true);
    }

private:
    inline static const QString kText = QStringLiteral(
        "Bu listede henüz kayıt yok; yeni bir kayıt eklediğinizde burada görünecek ve "
        "öğrencilerinizle paylaşılacak.");

    // Column name and type must match the QFETCH in the tests. Each change runs on both the kept
    // and the plain label, so it may depend only on the label passed in.
    static void addChanges()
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
        QTest::newRow("bolder font") << std::function<void(QLabel &)>([](QLabel &l) {
            QFont f = l.font();
            f.setWeight(QFont::Bold);
            l.setFont(f);
        });
        QTest::newRow("margins") << std::function<void(QLabel &)>([](QLabel &l) {
            l.setContentsMargins(30, 8, 30, 8);
        });
        QTest::newRow("margin and indent") << std::function<void(QLabel &)>([](QLabel &l) {
            l.setMargin(6);
            l.setIndent(24);
        });
        QTest::newRow("minimum size") << std::function<void(QLabel &)>([](QLabel &l) { l.setMinimumSize(40, 90); });
        QTest::newRow("maximum width") << std::function<void(QLabel &)>([](QLabel &l) { l.setMaximumWidth(150); });
        QTest::newRow("rich text") << std::function<void(QLabel &)>([](QLabel &l) {
            l.setTextFormat(Qt::RichText);
            l.setText(QStringLiteral("<b>%1</b>").arg(l.text()));
        });
        QTest::newRow("sheet padding") << std::function<void(QLabel &)>([](QLabel &l) {
            l.setStyleSheet(QStringLiteral("padding: 10px 40px; font-size: 18px;"));
            // These labels are never shown, so polishing is forced to have the sheet applied
            // before anything is measured.
            l.ensurePolished();
        });
        QTest::newRow("frame") << std::function<void(QLabel &)>([](QLabel &l) {
            l.setFrameStyle(QFrame::Box | QFrame::Plain);
            l.setLineWidth(5);
        });
        QTest::newRow("sheet border") << std::function<void(QLabel &)>([](QLabel &l) {
            l.setStyleSheet(QStringLiteral("border: 7px solid red;"));
            l.ensurePolished();
        });
        // Setting a pixmap replaces the text, so the label goes from text to picture after it has
        // been measured.
        QTest::newRow("picture") << std::function<void(QLabel &)>([](QLabel &l) {
            QPixmap picture(64, 140);
            picture.fill(Qt::red);
            l.setPixmap(picture);
        });
        // For the one-line label this changes nothing, as it already doesn't wrap.
        QTest::newRow("no wrap") << std::function<void(QLabel &)>([](QLabel &l) { l.setWordWrap(false); });
    }

    // The hints and the heights for a row of widths, some asked twice.
    static void measuresAlike(const QLabel &kept, const QLabel &plain, bool backwards = false)
    {
        // A failing QCOMPARE returns from this helper only; the row is marked failed, but the
        // calling test runs on.
        QCOMPARE(kept.sizeHint(), plain.sizeHint());
        QCOMPARE(kept.minimumSizeHint(), plain.minimumSizeHint());
        // 120 and 240 come twice with other widths between them, so a repeat must give the same
        // height as the first time. -1 and 0 cover widths with no room for text. Reversed, the
        // list starts at 429, the width asked last in a forward pass.
        QList<int> widths{-1, 0, 120, 240, 480, 120, 900, 60, 240, 131, 159, 241, 423, 429};
        if (backwards)
            std::reverse(widths.begin(), widths.end());
        for (int w : widths)
            QCOMPARE(kept.heightForWidth(w), plain.heightForWidth(w));
    }
};

NUVELA_REGISTER_TEST(WrapLabelTest);
#include "wrap_label_test.moc"
