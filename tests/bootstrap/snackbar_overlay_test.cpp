/*
 * Drives the snackbar overlay on real windows: one message after another, its place above a
 * dialog's backdrop, its colours and its confirmation dialogs. Constructing an overlay makes it
 * the current UserNotifier, so the static show() calls reach it, and destroying it brings the
 * previous notifier back. Confirmations report through a callback, answered either by
 * DialogDriver, which is told the answer beforehand, or by a real mouse click. Timed and
 * asynchronous results are polled with the QTRY macros.
 */
#include "support/scoped_theme.h"
#include "support/screenshots.h"
#include "support/test_main.h"

#include "core/user_notifier.h"
#include "theme/app_theme.h"
#include "widgets/overlay/confirm_dialog.h"
#include "widgets/overlay/dialog_backdrop.h"
#include "widgets/overlay/dialog_driver.h"
#include "widgets/overlay/snackbar_overlay.h"

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>

#include <optional>

using namespace std::chrono_literals;

class SnackbarOverlayTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void showsOneAtATimeAtTheBottom()
    {
        QWidget window;
        window.resize(800, 600);
        SnackbarOverlay overlay(&window);
        window.show();
        QCOMPARE(UserNotifier::current(), &overlay);
        UserNotifier::show({UserNotifier::Kind::error, "Hata", "Birinci", 60ms});
        UserNotifier::show({UserNotifier::Kind::success, "Başarılı", "İkinci", 60ms});
        // The second message was already sent, yet the first is still shown: messages queue and do
        // not replace each other.
        QCOMPARE(overlay.shownTitle(), QStringLiteral("Hata"));
        QCOMPARE(overlay.shownMessage(), QStringLiteral("Birinci"));
        // In a window 600 high the bottom edge must lie from 561 to 599, inside the window but
        // close to its lower border.
        QVERIFY(overlay.geometry().bottom() < window.height());
        QVERIFY(overlay.geometry().bottom() > window.height() - 40);
        // The first message leaves after its 60 ms and the second takes its place; once that has
        // run out too, nothing is showing.
        QTRY_COMPARE(overlay.shownMessage(), QStringLiteral("İkinci"));
        QTRY_VERIFY(!overlay.isShowing());
    }

    // A snackbar shown before a form opens, or while it is open, stands
    // above the dialog's backdrop, not dimmed under it.
    void standsAboveAnOpenDialogsBackdrop_data()
    {
        QTest::addColumn<bool>("beforeTheDialog");
        QTest::newRow("shown while the dialog is open") << false;
        QTest::newRow("shown before the dialog opens") << true;
    }
    void standsAboveAnOpenDialogsBackdrop()
    {
        QFETCH(bool, beforeTheDialog);
        DialogBackdrop::install();
        QWidget window;
        window.resize(800, 600);
        SnackbarOverlay overlay(&window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const auto snackbar = [] {
            // Five seconds keep the snackbar up through all the checks, so a missing one is not
            // just an expired one.
            UserNotifier::show({UserNotifier::Kind::error, "Hata", "Kaydedilemedi", 5000ms});
        };
        if (beforeTheDialog)
            snackbar();
        auto *dialog = new QDialog(&window);
        // Runs on every way out, including a failed QVERIFY. Declared after the window, it deletes
        // the dialog before the window deletes its children.
        const auto closeDialog = qScopeGuard([dialog] { delete dialog; });
        // open() returns at once, whereas exec() would block here until the dialog closed.
        dialog->open();
        if (!beforeTheDialog)
            snackbar();
        QWidget *shade = DialogBackdrop::shadeOf(&window);
        QVERIFY(shade);
        QVERIFY(overlay.isShowing());
        const QObjectList stack = window.children(); // bottom to top
        // Qt keeps child widgets in stacking order, so a higher index is nearer the viewer.
        QVERIFY(stack.indexOf(&overlay) > stack.indexOf(shade));
        // The snackbar lies fully within the shade's area, so the stacking order really decides
        // whether it is dimmed.
        QVERIFY(shade->geometry().contains(overlay.geometry()));
    }

    void kindColours_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("dark");
        // Colours are AARRGGBB, the layout of QColor::rgba(): 0xFFE53935 is opaque with red E5,
        // green 39 and blue 35.
        QTest::addColumn<uint>("rgba");
        QTest::newRow("error light") << int(UserNotifier::Kind::error) << false << 0xFFE53935u;
        QTest::newRow("error dark") << int(UserNotifier::Kind::error) << true << 0xFFEF5350u;
        QTest::newRow("success light") << int(UserNotifier::Kind::success) << false << 0xFF4CAF50u;
        QTest::newRow("success dark") << int(UserNotifier::Kind::success) << true << 0xFF66BB6Au;
        QTest::newRow("info") << int(UserNotifier::Kind::info) << false << 0xFF005DA9u;
    }
    void kindColours()
    {
        QFETCH(int, kind);
        QFETCH(bool, dark);
        QFETCH(uint, rgba);
        QCOMPARE(SnackbarOverlay::background(UserNotifier::Kind(kind), dark).rgba(), rgba);
    }

    void confirmationsAreDialogsTestsCanAnswer()
    {
        QWidget window;
        SnackbarOverlay overlay(&window);
        window.show();
        QList<bool> answers;
        // The answer is queued before the question is asked, one for each dialog.
        DialogDriver::instance().acceptNext();
        overlay.confirm("Sil", "Emin misiniz?", "Sil", UserNotifier::Action::plain, [&](bool yes) {
            answers.append(yes);
        });
        QTRY_COMPARE(answers, QList<bool>({true}));
        DialogDriver::instance().rejectNext();
        overlay.confirm("Sil", "Emin misiniz?", "Sil", UserNotifier::Action::plain, [&](bool yes) {
            answers.append(yes);
        });
        // The list keeps every call in order, so a callback that ran twice for one question would
        // show as an extra entry.
        QTRY_COMPARE(answers, QList<bool>({true, false}));
        // Both queued answers were used up, leaving none to answer a dialog in a later test.
        QCOMPARE(DialogDriver::instance().pending(), 0);
    }

    // Under the theme the cancel button is a flat text button and the
    // confirm button of a destructive question takes the error colour.
    void confirmationButtons_data()
    {
        QTest::addColumn<int>("action");
        QTest::addColumn<QColor>("confirmFill");
        // Qt Test runs this function before the test body, when ScopedLightTheme is not yet in
        // force, so the error colour is looked up there.
        QTest::newRow("destructive")
            << int(UserNotifier::Action::destructive) << QColor();
        QTest::newRow("plain") << int(UserNotifier::Action::plain)
                               << QColor::fromRgb(AppTheme::kBrandBlue);
    }
    void confirmationButtons()
    {
        QFETCH(int, action);
        QFETCH(QColor, confirmFill);
        // Set before the widgets are created and kept until they are gone, as locals are destroyed
        // in reverse order.
        const ScopedLightTheme theme;
        // Invalid: the current mode's error colour.
        if (!confirmFill.isValid())
            confirmFill = AppTheme::colors().error;
        QWidget window;
        SnackbarOverlay overlay(&window);
        window.show();
        // Empty means not answered yet, which a plain bool could not tell apart from a refusal.
        std::optional<bool> answer;
        overlay.confirm(QStringLiteral("Silinsin mi?"),
                        QStringLiteral("Bu kayıt silinecek."),
                        QStringLiteral("Sil"),
                        UserNotifier::Action(action),
                        [&](bool yes) { answer = yes; });
        auto *dialog = window.findChild<ConfirmDialog *>();
        QVERIFY(dialog);
        QTRY_VERIFY(dialog->isVisible());
        auto *cancel = dialog->findChild<QPushButton *>(QStringLiteral("cancelButton"));
        auto *ok = dialog->findChild<QPushButton *>(QStringLiteral("confirmButton"));
        QVERIFY(cancel && ok);
        QCOMPARE(cancel->text(), QStringLiteral("İptal"));
        QVERIFY(cancel->isFlat());
        for (int width : {500, 900, 1400}) {
            // The window is resized, not the dialog, to show how the dialog fits each width. The
            // plain row at 500 is saved as onay_plain_500.
            window.resize(width, 900);
            TestSupport::saveScreenshot(dialog,
                                        QStringLiteral("onay_%1_%2")
                                            .arg(QLatin1String(QTest::currentDataTag()))
                                            .arg(width));
        }
        // Widget coordinates are used as pixel positions below, which fits a device pixel ratio of
        // 1.
        const QImage shot = dialog->grab().toImage();
        // Away from the texts: a cancel button's corner shows the dialog, a
        // confirm button's the fill.
        const QRect c(cancel->mapTo(dialog, QPoint()), cancel->size());
        const QRect o(ok->mapTo(dialog, QPoint()), ok->size());
        QCOMPARE(shot.pixelColor(c.left() + 3, c.center().y()).rgb(),
                 AppColors::light().surface.rgb());
        QCOMPARE(shot.pixelColor(o.left() + 4, o.center().y()).rgb(), confirmFill.rgb());
        QTest::mouseClick(cancel, Qt::LeftButton);
        QTRY_COMPARE(answer, std::optional<bool>(false));
    }

    void uninstallsItself()
    {
        UserNotifier *before = UserNotifier::current();
        {
            QWidget window;
            // Declared after its parent window, the overlay is destroyed first and leaves the
            // window's child list, so it is not deleted twice.
            SnackbarOverlay overlay(&window);
        }
        // Compared with the notifier found at the start, not with null, so the test also holds
        // when one was already installed.
        QCOMPARE(UserNotifier::current(), before);
    }
};

NUVELA_REGISTER_TEST(SnackbarOverlayTest);
#include "snackbar_overlay_test.moc"
