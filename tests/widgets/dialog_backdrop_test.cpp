/*
 * Checks when a dialog puts a shade over its parent window: the shade appears on opening, follows
 * the window's size and goes when the dialog is rejected or deleted. Four kinds of dialog must get
 * none.
 */
#include "support/test_main.h"

#include "widgets/overlay/dialog_backdrop.h"

#include <QDialog>
#include <QTest>

#include <memory>

// A modal dialog dims the window under it until it closes.
class DialogBackdropTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Installed once, before the first test, since both tests look for shades.
    void initTestCase() { DialogBackdrop::install(); }

    void modalDialogDimsItsWindow()
    {
        QWidget window;
        window.resize(900, 600);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(!DialogBackdrop::shadeOf(&window));

        auto *dialog = new QDialog(&window);
        // open() shows the dialog as window modal and returns at once, so the test can go on while
        // it is up.
        dialog->open();
        QWidget *shade = DialogBackdrop::shadeOf(&window);
        QVERIFY(shade);
        QCOMPARE(shade->geometry(), window.rect());
        window.resize(500, 700); // follows the window
        QTRY_COMPARE(shade->geometry(), window.rect());

        dialog->reject();
        // Checked without waiting: the shade must be gone as soon as reject() returns.
        QVERIFY(!DialogBackdrop::shadeOf(&window));
        dialog->open(); // again, then gone with the dialog itself
        QVERIFY(DialogBackdrop::shadeOf(&window));
        delete dialog;
        QVERIFY(!DialogBackdrop::shadeOf(&window));
    }

    void leavesAloneWhatDrawsItsOwnBarrier_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("not modal") << 0;
        QTest::newRow("translucent sheet") << 1;
        QTest::newRow("popup") << 2;
        QTest::newRow("no parent window") << 3;
    }
    void leavesAloneWhatDrawsItsOwnBarrier()
    {
        QFETCH(int, kind);
        QWidget window;
        window.resize(600, 400);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Declared after the window, so it is destroyed first; otherwise the window would delete
        // its child and the pointer would delete it again.
        std::unique_ptr<QDialog> dialog(
            new QDialog(kind == 3 ? nullptr : &window, kind == 2 ? Qt::Popup : Qt::Dialog));
        if (kind == 1)
            dialog->setAttribute(Qt::WA_TranslucentBackground);
        // show() leaves the dialog non-modal, while open() makes the other three modal, so there
        // something else must keep the shade away.
        if (kind == 0)
            dialog->show();
        else
            dialog->open();
        QVERIFY(!DialogBackdrop::shadeOf(&window));
    }
};

NUVELA_REGISTER_TEST(DialogBackdropTest);
#include "dialog_backdrop_test.moc"
