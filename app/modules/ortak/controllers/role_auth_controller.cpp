#include "role_auth_controller.h"

#include "bildirim_controller.h"
#include "mesajlasma_controller.h"

#include "core/di.h"
#include "core/guarded.h"
#include "core/navigation/app_navigator.h"
#include "core/oturum.h"
#include "core/preferences.h"
#include "core/user_notifier.h"
#include "sayfalar/dudi/dudi_controller.h"
#include "sayfalar/sorubankas/sorubankas_nav.h"
#include "services/api_services/api_base.h"
#include "services/nv_cache.h"
#include "theme/app_colors.h"
#include "theme/system_overlay_style.h"
#include "theme/theme_controller.h"

namespace {
// The home's bar colour in the theme in force.
QColor signedInNavColor()
{
    const auto theme = Di::instance().find<ThemeController>();
    return AppColors::of(theme && theme->isDark()).navBar;
}

const QColor kErrorBg = QColor::fromRgba(0xFFFFCDD2);
const QColor kErrorFg = QColor::fromRgba(0xFFC62828);
const QColor kSuccessBg = QColor::fromRgba(0xFFC8E6C9);
const QColor kSuccessFg = QColor::fromRgba(0xFF2E7D32);

const QString kHata = QStringLiteral("Hata");
const QString kCodeSent = QStringLiteral("Kod Gönderildi 📱");
const QString kCodeSentText = QStringLiteral("SMS doğrulama kodu telefonunuza gönderildi");
const QString kBadPhone = QStringLiteral("Geçerli bir telefon numarası girin");
const QString kBadCode = QStringLiteral("6 haneli doğrulama kodunu girin");

void replaceAll(const QString &route)
{
    if (AppNavigator *nav = AppNavigator::active())
        nav->replaceAll(route);
}

QCoro::Task<> ignoreResult(RoleAuthController::Call call)
{
    co_await std::move(call);
}
} // namespace

RoleAuthController::RoleAuthController(Config config)
    : m_config(std::move(config))
    , m_log(m_config.logTag)
    , m_remembered(m_config.remembered)
    , m_countdown(countdown, this)
    , m_resetCountdown(resetCountdown, this)
{
    // A number changed after its verification has to be verified again.
    kayitTelefonController.subscribe(this, [this] {
        if (isPhoneVerified() && kayitTelefonController().trimmed() != m_verifiedPhone)
            isPhoneVerified = false;
    });
}

void RoleAuthController::onInit()
{
    Controller::onInit();
    Guarded::start(loadSavedCredentials());
}

void RoleAuthController::showError(const QString &title, const QString &message)
{
    UserNotifier::Snackbar s{UserNotifier::Kind::error, title, message};
    s.background = kErrorBg;
    s.foreground = kErrorFg;
    UserNotifier::show(s);
}

void RoleAuthController::showSuccess(const QString &title,
                                     const QString &message,
                                     std::chrono::milliseconds duration)
{
    UserNotifier::Snackbar s{UserNotifier::Kind::success, title, message, duration};
    s.background = kSuccessBg;
    s.foreground = kSuccessFg;
    UserNotifier::show(s);
}

QString RoleAuthController::failureMessage(const ApiResponse &response)
{
    // A reply that says success but carries no record is no sign-in; its
    // "İşlem başarılı" must not be shown as the reason.
    if (response.success)
        return QStringLiteral("Sunucudan kullanıcı bilgisi alınamadı. Lütfen tekrar deneyin.");
    return response.message;
}

bool RoleAuthController::acceptLogin(const ApiResponse &response)
{
    const Json &record = response.payload();
    return response.success && record.is_object() && signInWithRecord(record);
}

bool RoleAuthController::signInWithRecord(const Json &record)
{
    if (!record.is_object() || !applySignedIn(record))
        return false;
    // A record without a usable id ("abc", 0, none) signs nobody in.
    const std::optional<SignedIn> user = signedIn();
    if (!user || user->id <= 0) {
        m_log.warn(QStringLiteral("Kullanıcı kaydında geçerli bir id yok"),
                   Json{{"id", json::member(record, "id")}});
        clearSignedIn();
        return false;
    }
    setUserContext();
    return true;
}

void RoleAuthController::setUserContext()
{
    const std::optional<SignedIn> user = signedIn();
    if (!user)
        return;
    std::optional<qint64> kurum;
    if (user->kurumId && *user->kurumId >= 1)
        kurum = user->kurumId;
    // Role, id, name and institution only: no contact data in log records.
    Oturum::setEmail(m_config.role, user->id, user->email);
    NvLogger::I().setUser(user->name, user->id, m_config.role, kurum, user->ekstra);
}

QCoro::Task<> RoleAuthController::login()
{
    if (isLoading())
        co_return;
    const QString telefon = telefonController().trimmed();
    const QString sifre = sifreController().trimmed();
    if (telefon.isEmpty() || sifre.isEmpty()) {
        showError(kHata, QStringLiteral("Telefon ve şifre boş bırakılamaz"));
        co_return;
    }
    auto self = shared_from_this();
    isLoading = true;
    if (m_config.logPhoneTail)
        m_log.info(m_config.logs.loginAttempt,
                   Json{{"telefon_son4",
                         telefon.size() >= 4 ? telefon.right(4).toStdString() : std::string("?")}});
    else
        m_log.info(m_config.logs.loginAttempt);
    const ApiResponse response = co_await m_config.api.login(telefon, sifre);
    isLoading = false;
    if (!acceptLogin(response)) {
        m_log.warn(m_config.logs.loginFailed,
                   Json{{"mesaj", response.message.toStdString()}, {"http", response.statusCode}});
        showError(QStringLiteral("Giriş Başarısız"), failureMessage(response));
        co_return;
    }
    const SignedIn user = signedIn().value_or(SignedIn{});
    m_log.info(m_config.logs.loginSucceeded, Json{{m_config.idLogKey.toStdString(), user.id}});
    co_await saveCredentials();
    SystemOverlay::setNavBarColor(signedInNavColor());
    replaceAll(m_config.homeRoute);
    showSuccess(m_config.welcomeTitle, QStringLiteral("Merhaba ") + user.name);
}

QCoro::Task<> RoleAuthController::saveCredentials()
{
    auto self = shared_from_this();
    const bool remember = rememberMe();
    const bool stored
        = co_await m_remembered.save(remember, telefonController(), sifreController());
    if (!m_config.autoLoginKey.isEmpty())
        Preferences::instance().setValue(m_config.autoLoginKey, remember);
    if (!stored && !m_toldNoStore) {
        m_toldNoStore = true;
        UserNotifier::info(QStringLiteral("Beni Hatırla"),
                           QStringLiteral("Bu bilgisayarda güvenli şifre deposu yok; yalnızca "
                                          "telefon numaranız hatırlanacak."));
    }
}

QCoro::Task<> RoleAuthController::loadSavedCredentials()
{
    auto self = shared_from_this();
    const RememberedLogin::Saved saved = co_await m_remembered.load();
    rememberMe = saved.rememberMe;
    if (saved.rememberMe) {
        telefonController = saved.phone;
        sifreController = saved.password;
    }
}

QCoro::Task<> RoleAuthController::logout()
{
    const std::optional<SignedIn> user = signedIn();
    const qint64 id = user ? user->id : 0;
    m_log.info(m_config.logs.loggingOut,
               Json{{m_config.idLogKey.toStdString(), user ? Json(id) : Json(nullptr)}});
    // Nothing asked for this user is read, or asked again, after this.
    ApiBase::cancelReads();
    if (user)
        Guarded::start(ignoreResult(m_config.api.logout(id)));
    NvLogger::I().clearUser();
    if (!m_config.autoLoginKey.isEmpty())
        Preferences::instance().setValue(m_config.autoLoginKey, false);
    endSessionState(id);
    clearSignedIn();
    if (!rememberMe())
        sifreController = QString();
    SystemOverlay::setNavBarColor(m_config.signedOutNavColor);
    replaceAll(m_config.signedOutRoute);
    Q_EMIT signedOut(id);
    co_return;
}

void RoleAuthController::endSessionState(qint64 id)
{
    Di &di = Di::instance();
    if (auto centre = di.find<BildirimController>();
        centre && centre->rol() == m_config.role && centre->id() == id)
        di.remove<BildirimController>();
    di.remove<MesajlasmaController>(MesajlasmaController::etiket(m_config.role, id));
    // The question bank's section and chosen student belong to this user.
    if (auto nav = di.find<SoruBankasiNavController>())
        nav->reset();
    // The guidance portal's ID, password, cookies and data were this user's;
    // the next lookup makes a new controller with a new portal client.
    if (auto dudi = di.find<DudiController>())
        dudi->forgetSession();
    di.remove<DudiController>();
    if (id > 0)
        NvCache::clearUser(m_config.role, id);
}

std::optional<QString> RoleAuthController::registerStepOneProblem() const
{
    if (kayitAdSoyadController().trimmed().isEmpty() || kayitTelefonController().trimmed().isEmpty()
        || kayitSifreController().trimmed().size() < 6)
        return QStringLiteral("Ad soyad, telefon ve şifre (min. 6 karakter) gerekli");
    return std::nullopt;
}

void RoleAuthController::nextRegisterStep()
{
    if (registerStep() == 1) {
        if (const auto problem = registerStepOneProblem()) {
            showError(kHata, *problem);
            return;
        }
        if (m_config.registrationCodeStep) {
            if (!isSendingCode())
                Guarded::start(sendCodeAndGoStep2());
            return;
        }
        if (m_config.verifyRegistrationPhone && !isPhoneVerified()) {
            showError(
                kHata,
                QStringLiteral("Devam etmeden önce telefon numaranızı doğrulamanız gerekiyor"));
            Q_EMIT smsDialogRequested();
            return;
        }
    }
    if (registerStep() < m_config.registerSteps)
        registerStep = registerStep() + 1;
}

void RoleAuthController::prevRegisterStep()
{
    if (registerStep() > 1)
        registerStep = registerStep() - 1;
}

QCoro::Task<bool> RoleAuthController::requestPhoneCode()
{
    if (isSendingCode())
        co_return false;
    // A code is on its way to this number: the dialog opens again instead
    // of a second code.
    if (!m_config.resendDuringCountdown && countdown() > 0 && !isPhoneVerified()
        && kayitTelefonController().trimmed() == m_codeSentTo) {
        Q_EMIT smsDialogRequested();
        co_return false;
    }
    const QString telefon = kayitTelefonController().trimmed();
    if (telefon.size() < 10) {
        showError(kHata, kBadPhone);
        co_return false;
    }
    auto self = shared_from_this();
    isSendingCode = true;
    const ApiResponse response = co_await m_config.api.sendPhoneCode(telefon);
    isSendingCode = false;
    if (!response.success) {
        showError(kHata, response.message);
        co_return false;
    }
    m_codeSentTo = telefon;
    m_countdown.start(kCodeResendSeconds);
    showSuccess(kCodeSent, kCodeSentText);
    co_return true;
}

QCoro::Task<> RoleAuthController::sendPhoneCode()
{
    auto self = shared_from_this();
    const bool sent = co_await requestPhoneCode();
    if (sent && !m_config.registrationCodeStep)
        Q_EMIT smsDialogRequested();
}

QCoro::Task<> RoleAuthController::sendCodeAndGoStep2()
{
    auto self = shared_from_this();
    const bool sent = co_await requestPhoneCode();
    if (!sent || registerStep() != 1)
        co_return;
    m_verifiedPhone = kayitTelefonController().trimmed();
    smsCodeController = QString();
    registerStep = 2;
}

QCoro::Task<> RoleAuthController::verifyPhoneCode()
{
    if (isVerifyingCode())
        co_return;
    const QString telefon = kayitTelefonController().trimmed();
    const QString code = smsCodeController().trimmed();
    if (code.size() != 6) {
        showError(kHata, kBadCode);
        co_return;
    }
    auto self = shared_from_this();
    isVerifyingCode = true;
    const ApiResponse response = co_await m_config.api.verifyPhoneCode(telefon, code);
    isVerifyingCode = false;
    if (!response.success) {
        showError(kHata, response.message);
        co_return;
    }
    m_verifiedPhone = telefon;
    isPhoneVerified = true;
    smsCodeController = QString();
    Q_EMIT smsDialogCloseRequested();
    showSuccess(QStringLiteral("Doğrulandı ✅"),
                QStringLiteral("Telefon numaranız başarıyla doğrulandı"));
}

void RoleAuthController::clearRegisterForm()
{
    kayitAdSoyadController = QString();
    kayitTelefonController = QString();
    kayitSifreController = QString();
    smsCodeController = QString();
    registerStep = 1;
    acceptTerms = false;
    isPhoneVerified = false;
    m_verifiedPhone.clear();
    countdown = 0;
}

QCoro::Task<>
RoleAuthController::submitRegistration(Json body, QString signInName, QString password)
{
    if (isLoading())
        co_return;
    auto self = shared_from_this();
    isLoading = true;
    const ApiResponse created = co_await m_config.api.registerAccount(std::move(body));
    isLoading = false;
    if (!created.success) {
        m_log.warn(m_config.logs.registerFailed, Json{{"mesaj", created.message.toStdString()}});
        showError(QStringLiteral("Kayıt Başarısız"), created.message);
        co_return;
    }
    m_log.info(m_config.logs.registered);
    clearRegisterForm();
    bool signedInNow = m_config.registrationReplySignsIn && acceptLogin(created);
    ApiResponse response = created;
    if (!signedInNow) {
        isLoading = true;
        response = co_await m_config.api.login(signInName, password);
        isLoading = false;
        signedInNow = acceptLogin(response);
    }
    if (!signedInNow) {
        // The account exists: the login page gets the name and password to
        // try again, and says why the home did not open.
        telefonController = signInName;
        sifreController = password;
        replaceAll(m_config.loginRoute);
        showError(QStringLiteral("Giriş Yapılamadı"),
                  QStringLiteral("Hesabınız oluşturuldu ancak giriş yapılamadı: ")
                      + failureMessage(response));
        co_return;
    }
    if (m_config.rememberAfterRegistration) {
        // The remember-me box keeps the user's choice here too.
        telefonController = signInName;
        sifreController = rememberMe() ? password : QString();
        co_await saveCredentials();
    }
    SystemOverlay::setNavBarColor(signedInNavColor());
    replaceAll(m_config.homeRoute);
    showSuccess(QStringLiteral("Kayıt Başarılı! 🎉"), QStringLiteral("Hoş geldiniz"));
}

QCoro::Task<>
RoleAuthController::verifyAndSubmitRegistration(Json body, QString signInName, QString password)
{
    if (isLoading())
        co_return;
    const QString code = smsCodeController().trimmed();
    if (code.size() != 6) {
        showError(kHata, kBadCode);
        co_return;
    }
    auto self = shared_from_this();
    // The code was sent to the number of step 1.
    const QString telefon
        = m_verifiedPhone.isEmpty() ? kayitTelefonController().trimmed() : m_verifiedPhone;
    isLoading = true;
    const ApiResponse verified = co_await m_config.api.verifyPhoneCode(telefon, code);
    isLoading = false;
    if (!verified.success) {
        showError(kHata, verified.message);
        co_return;
    }
    isPhoneVerified = true;
    co_await submitRegistration(std::move(body), std::move(signInName), std::move(password));
}

void RoleAuthController::openForgotPassword()
{
    resetTelefonController = QString();
    resetCodeController = QString();
    resetSifreController = QString();
    resetSifreTekrarController = QString();
    resetStep = 1;
    resetCountdown = 0;
    isResetPasswordHidden = true;
    isResetConfirmHidden = true;
}

QCoro::Task<> RoleAuthController::sendResetCode()
{
    if (isResetLoading() || (!m_config.resendDuringCountdown && resetCountdown() > 0))
        co_return;
    const QString telefon = resetTelefonController().trimmed();
    if (telefon.size() < 10) {
        showError(kHata, kBadPhone);
        co_return;
    }
    auto self = shared_from_this();
    isResetLoading = true;
    const ApiResponse response = co_await m_config.api.resetSendCode(telefon);
    isResetLoading = false;
    if (!response.success) {
        showError(kHata, response.message);
        co_return;
    }
    resetStep = 2;
    m_resetCountdown.start(kCodeResendSeconds);
    showSuccess(kCodeSent, kCodeSentText);
}

void RoleAuthController::verifyResetCode()
{
    if (resetCodeController().trimmed().size() == 6)
        resetStep = 3;
    else
        showError(kHata, kBadCode);
}

QCoro::Task<> RoleAuthController::resetPassword()
{
    // With two steps the code is typed beside the new password.
    if (m_config.resetSteps == 2 && resetCodeController().trimmed().size() != 6) {
        showError(kHata, kBadCode);
        co_return;
    }
    if (isResetLoading())
        co_return;
    const QString sifre = resetSifreController().trimmed();
    const QString tekrar = resetSifreTekrarController().trimmed();
    if (sifre.size() < 6) {
        showError(kHata, QStringLiteral("Şifre en az 6 karakter olmalı"));
        co_return;
    }
    if (sifre != tekrar) {
        showError(kHata, QStringLiteral("Şifreler eşleşmiyor"));
        co_return;
    }
    auto self = shared_from_this();
    const QString telefon = resetTelefonController().trimmed();
    isResetLoading = true;
    const ApiResponse reset
        = co_await m_config.api.resetPassword(telefon, resetCodeController().trimmed(), sifre);
    isResetLoading = false;
    if (!reset.success) {
        showError(kHata, reset.message);
        co_return;
    }
    const ApiResponse response = co_await m_config.api.login(telefon, sifre);
    resetStep = 0;
    if (!acceptLogin(response)) {
        if (AppNavigator *nav = AppNavigator::active())
            nav->back();
        telefonController = telefon;
        showSuccess(QStringLiteral("Başarılı ✅"),
                    QStringLiteral("Şifreniz güncellendi, yeni şifrenizle giriş yapabilirsiniz"),
                    kResetSnackbar);
        co_return;
    }
    telefonController = telefon;
    sifreController = sifre;
    // The remember-me box keeps the user's choice.
    co_await saveCredentials();
    SystemOverlay::setNavBarColor(signedInNavColor());
    replaceAll(m_config.homeRoute);
    showSuccess(QStringLiteral("Başarılı ✅"),
                QStringLiteral("Şifreniz güncellendi ve giriş yapıldı"),
                kResetSnackbar);
}
