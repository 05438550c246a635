/*
 * Tests the settings controller together with its password and account dialogs: stored toggles,
 * the order of the password checks, and what the user is told on success, refusal or an exception.
 * Controllers come from loaded(), which lets the event loop run once so stored values are in
 * place. The password service is found through Di, so a test decides whether one exists by
 * registering a FakeChanger or leaving it out, and has to do so before the check runs. Outcomes
 * are read from RecordingNotifier and from the calls the fake noted.
 */
#include "support/recording_notifier.h"
#include "support/test_main.h"

#include "core/di.h"
#include "core/preferences.h"
#include "core/settings/ayarlar_controller.h"
#include "core/settings/password_changer.h"
#include "theme/theme_controller.h"
#include "widgets/overlay/dialog_driver.h"
#include "widgets/settings/delete_account_dialog.h"
#include "widgets/settings/password_change_dialog.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <stdexcept>

namespace {
// Password service with a scripted outcome: `fail` wins over `accept`, and both can be changed
// between two attempts on the same object.
class FakeChanger : public PasswordChanger
{
public:
    bool accept = true;
    bool fail = false; // the service throws
    QList<QStringList> calls;
    QCoro::Task<Result> change(const QString &current, const QString &next) override
    {
        // Noted before the outcome is chosen, so a refused or throwing attempt counts as a call
        // too.
        calls.append({current, next});
        // Thrown inside a coroutine, so the exception reaches the caller when it awaits the task.
        if (fail)
            throw std::runtime_error("bağlantı koptu");
        co_return Result{accept, accept ? QString() : QStringLiteral("Mevcut şifre hatalı")};
    }
};

std::shared_ptr<AyarlarController> loaded()
{
    auto c = makeController<AyarlarController>();
    c->init();
    QTest::qWait(1); // the stored values arrive after init
    return c;
}
} // namespace

class AyarlarControllerTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Empties the container so that a password service or theme controller registered by one test
    // is not found by the next.
    void init() { Di::instance().reset(); }

    void freshDefaultsAndStoredToggles()
    {
        auto c = loaded();
        // The extra parentheses keep the commas inside the braces from being taken as macro
        // argument separators.
        QCOMPARE((QList<bool>{c->pushBildirim(), c->emailBildirim(), c->smsBildirim(),
                              c->calismaHatirlatma(), c->cevrimiciDurum(), c->konumPaylasimi()}),
                 (QList<bool>{true, true, false, true, true, false}));
        c->setSmsBildirim(true);
        QVERIFY(c->smsBildirim());
        QCOMPARE(Preferences::instance().value("ayarlar_sms").toBool(), true);
        // Together with the SMS toggle above, the three values compared at the end all differ from
        // their defaults (true, false, false becomes false, true, true), so a controller that
        // ignored the store would fail.
        c->setPushBildirim(false);
        c->setKonumPaylasimi(true);
        Preferences::instance().sync();

        auto again = loaded();
        QCOMPARE((QList<bool>{again->pushBildirim(), again->smsBildirim(), again->konumPaylasimi()}),
                 (QList<bool>{false, true, true}));
    }

    void passwordChecks_data()
    {
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("next");
        QTest::addColumn<QString>("again");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("service");
        // The other two fields are valid, so the message can only come from the three spaces in
        // the first one being treated as empty.
        QTest::newRow("blank counts as empty") << "   " << "123456" << "123456" << "Tüm alanları doldurun" << true;
        // Breaks two rules at once: five characters, and a repeat that differs. The length message
        // must win.
        QTest::newRow("short before mismatch") << "eski" << "12345" << "99999" << "Yeni şifre en az 6 karakter olmalıdır" << true;
        QTest::newRow("mismatch") << "eski" << "123456" << "1234567" << "Yeni şifreler eşleşmiyor" << true;
        QTest::newRow("no service") << "eski" << "123456" << " 123456 " << "Şifreniz bu ekrandan değiştirilemiyor." << false;
        // All fields are empty and still the missing service is reported, so that check comes
        // before the one for blank fields.
        QTest::newRow("no service before the fields") << "" << "" << "" << "Şifreniz bu ekrandan değiştirilemiyor." << false;
    }
    void passwordChecks()
    {
        QFETCH(QString, current);
        QFETCH(QString, next);
        QFETCH(QString, again);
        QFETCH(QString, message);
        QFETCH(bool, service);
        RecordingNotifier notifier;
        auto changer = std::make_shared<FakeChanger>();
        // The fake is created in both cases and only its registration depends on the row, so the
        // empty call list can be asserted at the end either way.
        if (service)
            Di::instance().put<PasswordChanger>(changer);
        auto c = loaded();
        c->currentPassword = current;
        c->newPassword = next;
        c->newPasswordAgain = again;
        // Each row is refused by a local check: one error message, and the service is not asked.
        QVERIFY(!QCoro::waitFor(c->changePassword()));
        QCOMPARE(notifier.snackbars().size(), 1);
        QCOMPARE(notifier.last().kind, UserNotifier::Kind::error);
        QCOMPARE(notifier.last().message, message);
        QVERIFY(changer->calls.isEmpty());
    }

    // Without a password service the dialog never opens to ask for three
    // passwords: the reason shows at once.
    void noPasswordServiceSaysSoFirst()
    {
        RecordingNotifier notifier;
        auto c = loaded();
        QWidget window;
        window.show();
        // A null result and no dialog among the window's children show that the refusal came
        // before anything was built.
        QVERIFY(!PasswordChangeDialog::showFor(c, &window));
        QVERIFY(!window.findChild<PasswordChangeDialog *>());
        QCOMPARE(notifier.snackbars().size(), 1);
        QCOMPARE(notifier.last().message, QStringLiteral("Şifreniz bu ekrandan değiştirilemiyor."));
    }

    void successOnlyAfterTheServiceConfirms()
    {
        RecordingNotifier notifier;
        auto changer = std::make_shared<FakeChanger>();
        Di::instance().put<PasswordChanger>(changer);
        auto c = loaded();
        // The surrounding spaces must be gone when the service is called: it is expected to get
        // "eski".
        c->currentPassword = QStringLiteral(" eski ");
        c->newPassword = QStringLiteral("yeni123");
        c->newPasswordAgain = QStringLiteral("yeni123");
        // First attempt refused by the service: its own message is passed on to the user.
        changer->accept = false;
        QVERIFY(!QCoro::waitFor(c->changePassword()));
        QCOMPARE(notifier.last().message, QStringLiteral("Mevcut şifre hatalı"));
        changer->accept = true;
        // The fields are not filled in again, so this also shows that a refusal leaves the typed
        // values in the controller.
        QVERIFY(QCoro::waitFor(c->changePassword()));
        QCOMPARE(changer->calls.last(), QStringList({"eski", "yeni123"}));
        QCOMPARE(notifier.last().kind, UserNotifier::Kind::success);
        QCOMPARE(notifier.last().message, QStringLiteral("Şifreniz güncellendi"));
        QVERIFY(!c->passwordChangeInProgress());
    }

    void passwordDialog()
    {
        RecordingNotifier notifier;
        Di::instance().put<PasswordChanger>(std::make_shared<FakeChanger>());
        auto c = loaded();
        // Leftovers from an earlier visit, set before the dialog opens: it has to clear the text
        // and hide the field again.
        c->newPassword = QStringLiteral("kalan");
        c->hideNewPassword = false;
        QWidget window;
        window.show();
        auto *dialog = PasswordChangeDialog::showFor(c, &window);
        // Turns null when the dialog is destroyed, which is how the test sees that it closed for
        // good.
        QPointer<PasswordChangeDialog> guard = dialog;
        auto *next = dialog->findChild<QLineEdit *>("newPassword");
        QCOMPARE(next->text(), QString()); // opened empty and hidden
        QCOMPARE(next->echoMode(), QLineEdit::Password);
        dialog->findChild<QAction *>("newPasswordEye")->trigger();
        QCOMPARE(next->echoMode(), QLineEdit::Normal);

        dialog->findChild<QLineEdit *>("currentPassword")->setText("eski12");
        next->setText("yeni123");
        // The repeat field is still empty, so the click must end in a message and leave the dialog
        // open for correction.
        dialog->findChild<QPushButton *>("updateButton")->click();
        QCOMPARE(notifier.last().message, QStringLiteral("Tüm alanları doldurun"));
        QVERIFY(dialog->isVisible());
        dialog->findChild<QLineEdit *>("newPasswordAgain")->setText("yeni123");
        dialog->findChild<QPushButton *>("updateButton")->click();
        // Polls, because the click does not hand back the task and the dialog may go only after
        // further events.
        QTRY_VERIFY(guard.isNull());
        QCOMPARE(notifier.last().message, QStringLiteral("Şifreniz güncellendi"));
    }

    void dialogRecoversWhenThePasswordServiceThrows()
    {
        RecordingNotifier notifier;
        auto changer = std::make_shared<FakeChanger>();
        changer->fail = true;
        Di::instance().put<PasswordChanger>(changer);
        auto c = loaded();
        QWidget window;
        window.show();
        auto *dialog = PasswordChangeDialog::showFor(c, &window);
        QPointer<PasswordChangeDialog> guard = dialog;
        dialog->findChild<QLineEdit *>("currentPassword")->setText("eski12");
        dialog->findChild<QLineEdit *>("newPassword")->setText("yeni123");
        dialog->findChild<QLineEdit *>("newPasswordAgain")->setText("yeni123");
        auto *update = dialog->findChild<QPushButton *>("updateButton");
        update->click();
        QTRY_COMPARE(notifier.snackbars().size(), 1);
        QCOMPARE(notifier.last().kind, UserNotifier::Kind::error);
        QCOMPARE(notifier.last().message,
                 QStringLiteral("Şifreniz güncellenemedi. Lütfen tekrar deneyin."));
        // After the exception the button must be usable and carry its normal label again, or the
        // user could not retry from the open dialog.
        QVERIFY(update->isEnabled());
        QCOMPARE(update->text(), QStringLiteral("Güncelle"));
        QVERIFY(dialog->isVisible());

        changer->fail = false; // a second try goes through
        update->click();
        QTRY_VERIFY(guard.isNull());
        QCOMPARE(notifier.last().message, QStringLiteral("Şifreniz güncellendi"));
    }

    void deleteAccountRunsTheActionOnlyOnConfirm()
    {
        QWidget window;
        window.show();
        int deleted = 0;
        // The answer is registered before the dialog is shown, since the driver acts on the next
        // dialog that appears.
        DialogDriver::instance().onNextDialog([](QDialog *d) {
            d->findChild<QPushButton *>("cancelButton")->click();
        });
        DeleteAccountDialog::showFor([&] { ++deleted; }, &window);
        QTRY_COMPARE(DialogDriver::instance().pending(), 0);
        // One more turn of the event loop, so that an action wrongly started by the cancel button
        // would be counted before the check.
        QTest::qWait(1);
        QCOMPARE(deleted, 0);
        DialogDriver::instance().onNextDialog([](QDialog *d) {
            d->findChild<QPushButton *>("deleteButton")->click();
        });
        DeleteAccountDialog::showFor([&] { ++deleted; }, &window);
        QTRY_COMPARE(deleted, 1);
    }

    void noticesAndTheme()
    {
        RecordingNotifier notifier;
        auto c = loaded();
        c->rateApp();
        QCOMPARE(notifier.last().title, QStringLiteral("Değerlendirin"));
        // Colour as 0xAARRGGBB: the leading FF means fully opaque.
        QCOMPARE(notifier.last().background.rgba(), 0xFF005DA9u);
        QCOMPARE(notifier.last().duration.count(), 2000);
        auto theme = makeController<ThemeController>();
        // toggleTheme() gets no argument, so the theme controller is registered here for the
        // settings controller to find.
        Di::instance().put(theme);
        c->toggleTheme();
        QCOMPARE(theme->themeMode(), ThemeMode::dark);
        c->toggleTheme();
        QCOMPARE(theme->themeMode(), ThemeMode::light);
    }
};

NUVELA_REGISTER_TEST(AyarlarControllerTest);
#include "ayarlar_controller_test.moc"
