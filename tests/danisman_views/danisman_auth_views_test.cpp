/*
 * Drives the counsellor's login, registration and password reset pages with simulated keys and
 * clicks, and checks the result in the shared DanismanAuthController, the navigator's stack and
 * the requests a fake service recorded. Time comes from a clock the tests move by hand, so a
 * five-minute countdown runs out within moments. Replies are delayed on purpose where a test needs
 * to act while a request is still open. The last test swaps the hand-made replies for a scenario
 * and opens the pages through the real route table.
 */
#include "danisman_controllers/danisman_auth_fixture.h"
#include "support/screenshots.h"
#include "support/test_main.h"

#include "core/countdown.h"
#include "core/navigation/ui_animations.h"
#include "core/oturum.h"
#include "modules/danisman/views/auth/danisman_forgot_password_view.h"
#include "modules/danisman/views/auth/danisman_login_view.h"
#include "modules/danisman/views/auth/danisman_register_view.h"
#include "modules/ortak/views/auth/kurum_giris_tab_widget.h"
#include "modules/ortak/views/auth/sms_code_dialog.h"
#include "modules/ortak/views/auth/step_stack.h"
#include "routes/app_pages.h"
#include "support/scenario_service.h"
#include "widgets/auth_widgets.h"
#include "widgets/busy_button.h"
#include "widgets/navigation/navigator_host.h"
#include "widgets/responsive_auth_layout.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>

using namespace std::chrono_literals;

// The counsellor's sign-in pages as the user sees and drives them.
class DanismanAuthViewsTest : public QObject
{
    Q_OBJECT
    DanismanAuthFixture f;
    // The clock source reads this member at each call, so assigning to it moves the time for the
    // controller and the countdown labels.
    QDateTime m_now;

    // The object name belongs to the AuthTextField wrapper, while keys must go to the line edit
    // inside it. Returns null when the page does not currently hold such a field.
    static QLineEdit *edit(QWidget *page, const QString &name)
    {
        auto *field = page->findChild<AuthTextField *>(name);
        return field ? field->lineEdit() : nullptr;
    }
    // The name may belong to a box around a GradientButton or to the clickable widget itself, so
    // the inner button is preferred and the box is the fallback. A missing box fails the test but
    // returns from this helper only.
    static void click(QWidget *page, const QString &boxName)
    {
        QWidget *box = page->findChild<QWidget *>(boxName);
        QVERIFY2(box, qPrintable(boxName));
        auto *button = box->findChild<GradientButton *>();
        QTest::mouseClick(button ? static_cast<QWidget *>(button) : box, Qt::LeftButton);
    }
    // Asks for visibility relative to the page, so a label on a hidden step counts as absent even
    // though findChild would still return it.
    static QLabel *visibleLabel(QWidget *page, const QString &name)
    {
        auto *label = page->findChild<QLabel *>(name);
        return label && label->isVisibleTo(page) ? label : nullptr;
    }

private Q_SLOTS:
    void init()
    {
        f.setUpAuth();
        UiAnimations::setEnabled(false);
        m_now = QDateTime(QDate(2025, 3, 1), QTime(10, 0));
        Clock::setSource([this] { return m_now; });
        // The remaining time follows the clock above; the tick merely decides how soon a label
        // catches up with it. At 5 ms the waits after a time jump stay short.
        Countdown::setTickForTests(5ms);
    }
    void cleanup()
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            w->deleteLater();
        // deleteLater only queues the deletion. Delivering those events here destroys the leftover
        // windows while the fixture they depend on still exists.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Countdown::setTickForTests(0ms);
        f.tearDownAuth();
    }

    // One width for each layout variant, taken from well inside its range rather than at the
    // limits.
    void pagesAtTheirWidths_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("variant");
        QTest::newRow("500") << 500 << int(ResponsiveAuthLayout::Variant::narrow);
        QTest::newRow("900") << 900 << int(ResponsiveAuthLayout::Variant::medium);
        QTest::newRow("1400") << 1400 << int(ResponsiveAuthLayout::Variant::wide);
    }
    void pagesAtTheirWidths()
    {
        QFETCH(int, width);
        QFETCH(int, variant);
        // The institution tab loads its list from this path; without an entry the chooser awaited
        // below would have nothing to show.
        f.service->respond(
            QStringLiteral("kurum/kurum/kurum_kullanici_yonetimi.php"), [](const auto &) {
                return OrtakFixture::data(Json::array(
                    {Json{{"id", 1}, {"kurum_adi", "Bilgi Koleji"}, {"sehir", "İstanbul"}}}));
            });
        DanismanLoginView login;
        TestSupport::saveScreenshot(&login, QStringLiteral("danisman_login"), width);
        QCOMPARE(int(login.frame()->variant()), variant);
        login.setCurrentTab(1);
        // The chooser stays hidden until the list has arrived, so a screenshot taken straight
        // after the tab change would miss it.
        QVERIFY(f.waitUntil([&] {
            return !login.findChild<KurumGirisTabWidget *>()->findChild<QComboBox *>()->isHidden();
        }));
        TestSupport::saveScreenshot(&login, QStringLiteral("danisman_login_kurum"), width);

        DanismanRegisterView reg;
        TestSupport::saveScreenshot(&reg, QStringLiteral("danisman_register"), width);
        QCOMPARE(int(reg.frame()->variant()), variant);
        QVERIFY(!reg.findChild<AuthTextField *>(QStringLiteral("register_email")));
        auto c = DanismanAuthController::bul();
        // Writing the step into the shared controller turns the page directly, with no form to
        // fill in and no request to answer.
        c->registerStep = 2;
        TestSupport::saveScreenshot(&reg, QStringLiteral("danisman_register_2"), width);

        DanismanForgotPasswordView reset;
        // Registration and reset count their steps separately: registration stands at 2 here, and
        // the reset still begins at 1.
        QCOMPARE(c->resetStep(), 1);
        TestSupport::saveScreenshot(&reset, QStringLiteral("danisman_reset"), width);
        c->resetTelefonController = QStringLiteral("5321234567");
        c->resetStep = 2;
        TestSupport::saveScreenshot(&reset, QStringLiteral("danisman_reset_2"), width);
        c->resetStep = 3;
        TestSupport::saveScreenshot(&reset, QStringLiteral("danisman_reset_3"), width);
    }

    void loginFormDrivesTheSession()
    {
        FakeService::Reply slow = f.record(5, "Elif Yıldırım");
        // The delay keeps the sign-in open while the three presses at the end are delivered; with
        // an instant reply a later press might arrive after it was over.
        slow.delay = 150ms;
        f.answer({{QStringLiteral("login"), slow}});
        DanismanLoginView page;
        page.resize(900, 900);
        page.show();
        auto c = DanismanAuthController::bul();
        QTest::keyClicks(edit(&page, QStringLiteral("login_phone")), QStringLiteral("5321234567"));
        QTest::keyClicks(edit(&page, QStringLiteral("login_password")),
                         QStringLiteral("nuvela123"));
        // Typing reaches the controller's own copy of the field, which is what the sign-in reads,
        // before any button is pressed.
        QCOMPARE(c->telefonController(), QStringLiteral("5321234567"));
        QCOMPARE(edit(&page, QStringLiteral("login_password"))->echoMode(), QLineEdit::Password);
        QTest::mouseClick(page.findChild<QWidget *>(QStringLiteral("login_password_eye")),
                          Qt::LeftButton);
        QCOMPARE(edit(&page, QStringLiteral("login_password"))->echoMode(), QLineEdit::Normal);

        // Switching tabs keeps what was typed.
        page.setCurrentTab(1);
        page.setCurrentTab(0);
        QCOMPARE(edit(&page, QStringLiteral("login_phone"))->text(), QStringLiteral("5321234567"));

        // The reset link opens its page and leaves the box alone.
        QTest::mouseClick(page.findChild<QPushButton *>(QStringLiteral("forgotPassword")),
                          Qt::LeftButton);
        QVERIFY(!c->rememberMe());
        QCOMPARE(f.nav->stackNames().last(), QStringLiteral("/danisman/forgot-password"));
        // Pressing the link again while its page is already on top must not stack a second copy,
        // so the depth stays at 2. The login page is a local object, which is why it can still be
        // clicked here.
        QTest::mouseClick(page.findChild<QPushButton *>(QStringLiteral("forgotPassword")),
                          Qt::LeftButton);
        QCOMPARE(f.nav->depth(), 2);
        // Leaves the reset page again, so that the sign-in starts from the login entry.
        f.nav->back();

        // One press signs in once, however often it is pressed.
        click(&page, QStringLiteral("loginButton"));
        // Two clicks and the Return key are three attempts in total; the service must see one
        // login request, and the stack must hold the home page alone.
        click(&page, QStringLiteral("loginButton"));
        QTest::keyClick(edit(&page, QStringLiteral("login_password")), Qt::Key_Return);
        QVERIFY(f.waitUntil([&] { return c->currentUser().has_value(); }));
        QCOMPARE(f.actions(f.kPath, QStringLiteral("login")).size(), 1);
        QCOMPARE(f.nav->stackNames(), QStringList{QStringLiteral("/danisman/home")});
    }

    void registrationDialogCountsDown()
    {
        DanismanRegisterView page;
        page.resize(900, 900);
        page.show();
        auto c = DanismanAuthController::bul();
        QTest::keyClicks(edit(&page, QStringLiteral("register_phone")),
                         QStringLiteral("5551234567"));
        QTest::mouseClick(page.findChild<QPushButton *>(QStringLiteral("verifyPhone")),
                          Qt::LeftButton);
        SmsCodeDialog *dialog = nullptr;
        // The dialog opens after the code request is answered. The lambda stores the pointer while
        // polling, so the value that ended the wait is the one used below.
        QVERIFY(
            f.waitUntil([&] { return (dialog = page.findChild<SmsCodeDialog *>()) != nullptr; }));
        QLabel *line = visibleLabel(dialog, QStringLiteral("smsCountdown"));
        QVERIFY(line);
        QCOMPARE(line->text(), QStringLiteral("Tekrar gönder (05:00)"));
        m_now = m_now.addSecs(1);
        QVERIFY(
            f.waitUntil([&] { return line->text() == QStringLiteral("Tekrar gönder (04:59)"); }));
        TestSupport::saveScreenshot(dialog, QStringLiteral("danisman_sms_dialog"));
        // Together with the second added above this is 301 seconds, just past the 300 that 05:00
        // stands for. The countdown line then gives way to the resend button.
        m_now = m_now.addSecs(300);
        QVERIFY(f.waitUntil([&] { return !line->isVisibleTo(dialog); }));
        QVERIFY(dialog->findChild<QPushButton *>(QStringLiteral("smsResend"))->isVisibleTo(dialog));

        // Seven digits are typed and the field keeps the first six.
        QTest::keyClicks(dialog->findChild<QLineEdit *>(QStringLiteral("smsCode")),
                         QStringLiteral("1234567"));
        QCOMPARE(c->smsCodeController(), QStringLiteral("123456"));
        click(dialog, QStringLiteral("smsVerify"));
        QVERIFY(f.waitUntil([&] { return c->isPhoneVerified(); }));
        // The dialog is destroyed or detached by now, so neither dialog nor line may be used after
        // this point.
        QVERIFY(f.waitUntil([&] { return page.findChild<SmsCodeDialog *>() == nullptr; }));
        auto *verification = page.findChild<QStackedWidget *>(QStringLiteral("phoneVerification"));
        QCOMPARE(verification->currentWidget()->objectName(), QStringLiteral("phoneVerified"));
    }

    // "Telefonu Doğrula" is busy while the code is sent: disabled, its label
    // "Gönderiliyor...", the ring in the accent colour where the icon was.
    void verifyPhoneIsBusyWhileSending()
    {
        FakeService::Reply slow = FakeService::json(Json{{"success", true}});
        // Long enough for the pixel check, three screenshots and a second click to happen before
        // the reply arrives.
        slow.delay = 1500ms;
        f.answer({{QStringLiteral("send_phone_code"), slow}});
        DanismanRegisterView page;
        page.resize(900, 900);
        page.show();
        QTest::keyClicks(edit(&page, QStringLiteral("register_phone")),
                         QStringLiteral("5551234567"));
        auto *button = qobject_cast<BusyButton *>(
            page.findChild<QPushButton *>(QStringLiteral("verifyPhone")));
        QVERIFY(button);
        // Counts the pixels in the accent range of a grabbed image of the button. A pixel of
        // #005da9, for example, has red 0, green 93 and blue 169 and adds one; the white or grey
        // of a disabled button adds nothing.
        const auto accentPixels = [button] {
            const QImage image = button->grab().toImage();
            int n = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x) {
                    const QColor c = image.pixelColor(x, y);
                    n += c.blue() > 150 && c.red() < 40 && c.green() > 70 && c.green() < 110;
                }
            return n;
        };
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(button->isBusy());
        QVERIFY(!button->isEnabled());
        QCOMPARE(button->text(), QStringLiteral("Gönderiliyor..."));
        QVERIFY(accentPixels() > 10);
        for (int width : {500, 900, 1400})
            TestSupport::saveScreenshot(&page, QStringLiteral("danisman_register_sending"), width);
        // Falls on the disabled button; the request count at the end shows that it sent nothing.
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(f.waitUntil([&] { return page.findChild<SmsCodeDialog *>() != nullptr; }));
        QVERIFY(!button->isBusy());
        QVERIFY(button->isEnabled());
        QCOMPARE(button->text(), QStringLiteral("Telefonu Doğrula"));
        QCOMPARE(f.actions(f.kPath, QStringLiteral("send_phone_code")).size(), 1);
    }

    void resetPageCountsDownAndGoesBackAStep()
    {
        DanismanForgotPasswordView page;
        page.resize(500, 900);
        page.show();
        auto c = DanismanAuthController::bul();
        auto *steps = page.findChild<StepStack *>(QStringLiteral("resetSteps"));
        QCOMPARE(steps->currentWidget()->objectName(), QStringLiteral("resetStep1"));
        QTest::keyClicks(edit(&page, QStringLiteral("reset_phone")), QStringLiteral("5321234567"));
        click(&page, QStringLiteral("sendResetCode"));
        QVERIFY(f.waitUntil([&] { return c->resetStep() == 2; }));
        QCOMPARE(steps->currentWidget()->objectName(), QStringLiteral("resetStep2"));
        QLabel *line = visibleLabel(&page, QStringLiteral("resetCountdown"));
        QVERIFY(line);
        QCOMPARE(line->text(), QStringLiteral("Tekrar gönder (5:00)"));
        // 300 seconds less 75 leaves 225, which is 3:45. This page writes minutes without a
        // leading zero, unlike the registration dialog.
        m_now = m_now.addSecs(75);
        QVERIFY(
            f.waitUntil([&] { return line->text() == QStringLiteral("Tekrar gönder (3:45)"); }));
        QTest::mouseClick(page.findChild<QPushButton *>(QStringLiteral("changePhone")),
                          Qt::LeftButton);
        QCOMPARE(steps->currentWidget()->objectName(), QStringLiteral("resetStep1"));
        // Going back a step does not stop the countdown. Sending the code again from step 1 starts
        // a fresh five minutes from the moved clock.
        QVERIFY(c->resetCountdown() > 0);
        click(&page, QStringLiteral("sendResetCode"));
        QVERIFY(
            f.waitUntil([&] { return line->text() == QStringLiteral("Tekrar gönder (5:00)"); }));

        // Five digits are refused with a message and the page stays on step 2. The digit typed
        // next is appended, making six, and step 3 is checked without a wait because no reply is
        // needed for it.
        QTest::keyClicks(page.findChild<QLineEdit *>(QStringLiteral("reset_code")),
                         QStringLiteral("12345"));
        click(&page, QStringLiteral("verifyResetCode"));
        QCOMPARE(f.lastSnackbarText(), QStringLiteral("Hata|6 haneli doğrulama kodunu girin"));
        QTest::keyClicks(page.findChild<QLineEdit *>(QStringLiteral("reset_code")),
                         QStringLiteral("6"));
        click(&page, QStringLiteral("verifyResetCode"));
        QCOMPARE(steps->currentWidget()->objectName(), QStringLiteral("resetStep3"));
    }

    // The scenario's counsellor signs in through the route table's pages,
    // by phone and through her institution.
    void scenarioCounsellorSignsIn()
    {
        ScenarioService scenario;
        QString error;
        QVERIFY2(scenario.load(QStringLiteral(NUVELA_SCENARIO_DIR), &error), qPrintable(error));
        scenario.attach(*f.service);
        // From here page changes go to this navigator instead of the fixture's. It needs the host
        // as presenter, since the test takes its pages from host.topPage().
        AppNavigator nav(AppPages::pages());
        NavigatorHost host(&nav);
        nav.setPresenter(&host);
        host.resize(900, 900);
        host.show();
        QVERIFY(nav.replaceAll(QStringLiteral("/danisman/login")));
        auto *login = qobject_cast<DanismanLoginView *>(host.topPage());
        QVERIFY(login);
        QTest::keyClicks(edit(login, QStringLiteral("login_phone")), QStringLiteral("5321234567"));
        QTest::keyClicks(edit(login, QStringLiteral("login_password")),
                         QStringLiteral("nuvela123"));
        click(login, QStringLiteral("loginButton"));
        QVERIFY(f.waitUntil(
            [&] { return nav.stackNames() == QStringList{QStringLiteral("/danisman/home")}; }));
        auto c = DanismanAuthController::bul();
        QCOMPARE(c->currentUser()->adSoyad, QStringLiteral("Elif Yıldırım"));
        QCOMPARE(json::intAt(*NvLogger::I().userContext(), "kurum_id"), 1);
        QCOMPARE(Oturum::aktif()->email, QStringLiteral("elif.yildirim@bilgikoleji.k12.tr"));

        // Runs the event loop until the logout coroutine has finished, so the stack can be
        // compared straight away.
        QCoro::waitFor(c->logout());
        QCOMPARE(nav.stackNames(), QStringList{QStringLiteral("/role-selection")});
        QVERIFY(nav.replaceAll(QStringLiteral("/danisman/login")));
        // Logging out and returning built a new page; the earlier pointer belongs to one that has
        // left the stack.
        login = qobject_cast<DanismanLoginView *>(host.topPage());
        QVERIFY(login);
        // Remember-me was off: the phone stays, the password is gone.
        QCOMPARE(edit(login, QStringLiteral("login_phone"))->text(), QStringLiteral("5321234567"));
        QVERIFY(edit(login, QStringLiteral("login_password"))->text().isEmpty());
        login->setCurrentTab(1);
        auto *tab = login->findChild<KurumGirisTabWidget *>();
        auto *chooser = tab->findChild<QComboBox *>();
        QVERIFY(f.waitUntil([&] { return chooser->count() > 0; }));
        chooser->setCurrentIndex(0);
        // insert() puts the name in whole, because keyClicks reduces characters to Latin-1 and the
        // dotless ı has no place there.
        edit(tab, QStringLiteral("kurum_giris_danisman_ad"))
            ->insert(QStringLiteral("Elif Yıldırım"));
        QTest::keyClicks(edit(tab, QStringLiteral("kurum_giris_danisman_sifre")),
                         QStringLiteral("nuvela123"));
        QTest::keyClick(edit(tab, QStringLiteral("kurum_giris_danisman_sifre")), Qt::Key_Return);
        QVERIFY(f.waitUntil(
            [&] { return nav.stackNames() == QStringList{QStringLiteral("/danisman/home")}; }));
        QCOMPARE(c->currentUser()->id, 1);
        QCOMPARE(f.lastSnackbarText(),
                 QStringLiteral("Hoş Geldiniz! 🏫|Giriş başarılı — Bilgi Koleji Kadıköy Kampüsü"));
    }
};

NUVELA_REGISTER_TEST(DanismanAuthViewsTest);
#include "danisman_auth_views_test.moc"
