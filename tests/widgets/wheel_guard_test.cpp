/*
 * Sends one wheel step straight to a guarded combo box inside a scroll area and checks that its
 * choice moves only when the combo has focus. Each data row decides which of two widgets is
 * focused before the event goes out.
 */
#include "support/test_main.h"

#include "widgets/wheel_guard.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QScrollArea>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>

// A guarded combo takes the wheel only with focus; otherwise the form scrolls.
class WheelGuardTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void wheelGoesToTheFormUnlessFocused_data()
    {
        QTest::addColumn<bool>("focused");
        QTest::newRow("not focused: the form scrolls") << false;
        QTest::newRow("focused: the choice changes") << true;
    }
    void wheelGoesToTheFormUnlessFocused()
    {
        QFETCH(bool, focused);
        QScrollArea area;
        area.resize(300, 200);
        auto *content = new QWidget;
        auto *layout = new QVBoxLayout(content);
        auto *combo = new QComboBox;
        combo->addItems(
            {QStringLiteral("Lise"), QStringLiteral("Ortaokul"), QStringLiteral("İlkokul")});
        // The middle entry leaves room to move either way, so a step in any direction would show.
        combo->setCurrentIndex(1);
        layout->addWidget(combo);
        auto *other = new QLineEdit;
        layout->addWidget(other);
        layout->addSpacing(2000);
        area.setWidget(content);
        area.setWidgetResizable(true);
        WheelGuard::install(combo);
        area.show();
        QVERIFY(QTest::qWaitForWindowExposed(&area));
        // The line edit takes the focus in the other row, so the combo can't be holding it by
        // default.
        QWidget *holder = focused ? static_cast<QWidget *>(combo) : other;
        holder->setFocus();
        QTRY_VERIFY(holder->hasFocus());

        const QPointF at = QPointF(combo->rect().center());
        // An angle delta of -120 is one notch down: with focus, index 1 becomes 2.
        QWheelEvent wheel(at,
                          combo->mapToGlobal(at),
                          QPoint(),
                          QPoint(0, -120),
                          Qt::NoButton,
                          Qt::NoModifier,
                          Qt::NoScrollPhase,
                          false);
        // sendEvent delivers before it returns, so the index can be read at once.
        QApplication::sendEvent(combo, &wheel);

        QCOMPARE(combo->currentIndex() != 1, focused);
    }
};
NUVELA_REGISTER_TEST(WheelGuardTest);
#include "wheel_guard_test.moc"
