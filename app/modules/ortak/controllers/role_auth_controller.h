#pragma once

#include "core/controller.h"
#include "core/countdown.h"
#include "core/json.h"
#include "core/logging/nv_logger.h"
#include "core/rx.h"
#include "services/api_services/api_response.h"
#include "services/remembered_login.h"

#include <QColor>
#include <QCoroTask>
#include <QString>

#include <chrono>
#include <functional>
#include <optional>

// The session of one member role, shared by every role's auth controller:
// phone login, remember-me, registration phone verification with its resend
// countdown, the three-step password reset and logout. A role supplies its
// service operations, keys and routes, and keeps its signed-in record.
class RoleAuthController : public Controller
{
    Q_OBJECT
public:
    using Call = QCoro::Task<ApiResponse>;
    struct Api
    {
        std::function<Call(QString telefon, QString sifre)> login;
        std::function<Call(qint64 id)> logout;
        std::function<Call(Json body)> registerAccount;
        std::function<Call(QString telefon)> sendPhoneCode;
        std::function<Call(QString telefon, QString code)> verifyPhoneCode;
        std::function<Call(QString telefon)> resetSendCode;
        std::function<Call(QString telefon, QString code, QString yeniSifre)> resetPassword;
    };
    struct LogTexts
    {
        QString loginAttempt;   // "Danışman giriş denemesi"
        QString loginSucceeded; // "Danışman girişi başarılı"
        QString loginFailed;    // "Danışman girişi başarısız"
        QString loggingOut;     // "Danışman çıkış yapıyor"
        QString registerFailed; // "Danışman kaydı başarısız"
        QString registered;     // "Yeni danışman kaydı oluşturuldu"
    };
    struct Config
    {
        QString role;     // "danisman": user context, caches and messaging tags
        QString logTag;   // "DanismanAuth"
        QString idLogKey; // "danisman_id"
        RememberedLogin::Keys remembered;
        QString loginRoute;
        QString homeRoute;
        QString signedOutRoute = QStringLiteral("/role-selection");
        QColor signedOutNavColor;
        LogTexts logs;
        Api api;
        QString welcomeTitle = QStringLiteral("Hoş Geldiniz! 👋");
        // Preferences flag written with every saved login and false at
        // logout (never read); empty: none.
        QString autoLoginKey;
        // The last step of the registration form.
        int registerSteps = 2;
        // A registration reply carrying the new record signs in with it,
        // without a login request.
        bool registrationReplySignsIn = false;
        // After a registration's sign-in the login is remembered as the
        // login page's remember-me box says.
        bool rememberAfterRegistration = false;
        // Whether a code may be asked for again while its countdown runs;
        // without, the code dialog opens again instead.
        bool resendDuringCountdown = true;
        // The login attempt logs the phone's last four characters ("telefon_son4").
        bool logPhoneTail = false;
        // Registration asks the SMS code on its step 2 (step 1 sends it) instead
        // of verifying the phone in a dialog on step 1.
        bool registrationCodeStep = false;
        // Step 1 of the registration goes on only with a verified phone; off:
        // the phone is not verified at all.
        bool verifyRegistrationPhone = true;
        // 3: phone, code, new password; 2: phone, then code with the new password.
        int resetSteps = 3;
    };
    // Who is signed in, as the user context and logout need it.
    struct SignedIn
    {
        qint64 id = 0;
        QString name;
        std::optional<qint64> kurumId;
        QString email;                // in the user context when known
        Json ekstra = Json::object(); // the role's further entries of the user context
    };

    static constexpr int kCodeResendSeconds = 300;
    static constexpr std::chrono::milliseconds kResetSnackbar{4000};

    explicit RoleAuthController(Config config);

    const Config &config() const { return m_config; }

    // Login form.
    Rx<QString> telefonController;
    Rx<QString> sifreController;
    Rx<bool> isLoading{false};
    Rx<bool> isPasswordHidden{true};
    Rx<bool> rememberMe{false};

    // Registration: the shared fields and the phone verification.
    Rx<QString> kayitAdSoyadController;
    Rx<QString> kayitTelefonController;
    Rx<QString> kayitSifreController;
    Rx<bool> isRegisterPasswordHidden{true};
    Rx<bool> acceptTerms{false};
    Rx<int> registerStep{1};
    Rx<QString> smsCodeController;
    Rx<bool> isPhoneVerified{false};
    Rx<bool> isSendingCode{false};
    Rx<bool> isVerifyingCode{false};
    Rx<int> countdown{0};

    // Password reset; step 0 is closed, 1 to 3 the steps.
    Rx<QString> resetTelefonController;
    Rx<QString> resetCodeController;
    Rx<QString> resetSifreController;
    Rx<QString> resetSifreTekrarController;
    Rx<int> resetStep{0};
    Rx<bool> isResetLoading{false};
    Rx<int> resetCountdown{0};
    Rx<bool> isResetPasswordHidden{true};
    Rx<bool> isResetConfirmHidden{true};

    // Signs in with the login fields.
    QCoro::Task<> login();
    // Signs out locally at once; the service's logout is not awaited.
    QCoro::Task<> logout();
    void togglePasswordVisibility() { isPasswordHidden = !isPasswordHidden(); }

    void nextRegisterStep();
    void prevRegisterStep();
    QCoro::Task<> sendPhoneCode();
    QCoro::Task<> verifyPhoneCode();

    void openForgotPassword();
    void closeForgotPassword() { resetStep = 0; }
    QCoro::Task<> sendResetCode();
    void verifyResetCode();
    QCoro::Task<> resetPassword();

    // Puts a member record an institution login returned into the session
    // (and the user context); false, changing nothing, when it is no record.
    bool signInWithRecord(const Json &record);

    virtual std::optional<SignedIn> signedIn() const = 0;

    // The account flows' snackbars: dark red on light red, dark green on light green.
    static void showError(const QString &title, const QString &message);
    static void showSuccess(const QString &title,
                            const QString &message,
                            std::chrono::milliseconds duration = std::chrono::milliseconds(3000));

Q_SIGNALS:
    // The registration page opens the code dialog on this.
    void smsDialogRequested();
    // A verified code closes the topmost code dialog.
    void smsDialogCloseRequested();
    // After the local sign-out; `id` is the user who left (0 when none).
    void signedOut(qint64 id);

protected:
    void onInit() override;

    // The role's record from a service record; false when it cannot be one.
    virtual bool applySignedIn(const Json &record) = 0;
    virtual void clearSignedIn() = 0;
    // Empties the role's own registration fields; the base clears the shared ones.
    virtual void clearRegisterForm();
    // Role-specific checks of step 1 of the registration; a message stops it.
    virtual std::optional<QString> registerStepOneProblem() const;

    // Sends the registration and signs in with the kept name and password.
    QCoro::Task<> submitRegistration(Json body, QString signInName, QString password);
    // The code step's end: verifies the typed code, then submits.
    QCoro::Task<> verifyAndSubmitRegistration(Json body, QString signInName, QString password);

    const TaggedLogger &log() const { return m_log; }

private:
    // The registration code request; true when the service sent one.
    QCoro::Task<bool> requestPhoneCode();
    QCoro::Task<> sendCodeAndGoStep2();
    QCoro::Task<> saveCredentials();
    QCoro::Task<> loadSavedCredentials();
    // Takes a successful reply: the record goes in and the user context is set.
    bool acceptLogin(const ApiResponse &response);
    void setUserContext();
    void endSessionState(qint64 id);
    static QString failureMessage(const ApiResponse &response);

    Config m_config;
    TaggedLogger m_log;
    RememberedLogin m_remembered;
    Countdown m_countdown;
    Countdown m_resetCountdown;
    QString m_verifiedPhone; // the registration phone as it was verified
    QString m_codeSentTo;    // the number the running countdown's code went to
    bool m_toldNoStore = false;
};
