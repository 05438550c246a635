/*
 * Runs the administrator's session on top of the shared role sign-in base, which gets its role,
 * routes, log texts and service calls from a configuration built here. The base calls back into
 * the overrides that store a signed-in record or clear it, and currentAdmin is the state the rest
 * depends on. Registration and the invitation-code calls go to the service as coroutines guarded
 * by busy flags. The code calls remember the administrator's id before they suspend and compare it
 * afterwards, so a reply never lands in another person's session.
 */
#include "admin_auth_controller.h"

#include "admin_dashboard_controller.h"
#include "admin_kayit_kurallari.h"

#include "core/di.h"
#include "services/api_services/admin_api_service.h"

namespace {
RoleAuthController::Config adminConfig()
{
    using A = AdminApiService;
    RoleAuthController::Config c;
    c.role = AdminAuthController::kRole;
    c.logTag = QStringLiteral("AdminAuth");
    c.idLogKey = QStringLiteral("admin_id");
    c.remembered = {QStringLiteral("admin_remember_me"),
                    QStringLiteral("admin_saved_email"),
                    QStringLiteral("admin_saved_password")};
    c.loginRoute = AdminAuthController::kLoginRoute;
    c.homeRoute = AdminAuthController::kHomeRoute;
    // fromRgba reads the number as alpha, red, green, blue: FF is fully opaque, then red 0, green
    // 119 (77) and blue 200 (C8).
    c.signedOutNavColor = QColor::fromRgba(0xFF0077C8);
    c.registrationReplySignsIn = true;
    c.logs = {QStringLiteral("Admin giriş denemesi"),
              QStringLiteral("Admin girişi başarılı"),
              QStringLiteral("Admin girişi başarısız"),
              QStringLiteral("Admin çıkış yapıyor"),
              QStringLiteral("Admin kaydı başarısız"),
              QStringLiteral("Yeni admin kaydı başarılı")};
    // The administrator has no phone verification and no password reset.
    c.api.login = &A::adminLogin;
    c.api.logout = &A::adminLogout;
    c.api.registerAccount = [](Json body) {
        return A::adminRegister(body);
    };
    return c;
}

HomeTabState::Rules adminRules()
{
    // narrowTabs is a count while the two maxima are indexes: with kLastTab at 5 there are 6 tabs,
    // numbered 0 to 5. A new page needs only kLastTab raised for all three to follow.
    HomeTabState::Rules rules;
    // Every page switches in place; no index opens a route of its own.
    rules.narrowTabs = AdminAuthController::kLastTab + 1;
    rules.maxTab = AdminAuthController::kLastTab;
    rules.maxDesktopTab = AdminAuthController::kLastTab;
    return rules;
}

const QString kHata = QStringLiteral("Hata");
} // namespace

AdminAuthController::AdminAuthController()
    : RoleAuthController(adminConfig())
    , HomeTabState(adminRules())
{}

// The factory runs only when no controller is registered yet, and init() is called before the new
// object is handed to the container.
std::shared_ptr<AdminAuthController> AdminAuthController::bul()
{
    return Di::instance().findOrPut<AdminAuthController>([] {
        auto c = makeController<AdminAuthController>();
        c->init();
        return c;
    });
}

// Uses find, not bul(), so merely asking who is signed in never creates a session controller as a
// side effect.
std::optional<AdminModel> AdminAuthController::signedInAdmin()
{
    const auto c = Di::instance().find<AdminAuthController>();
    return c ? c->currentAdmin() : std::nullopt;
}

std::optional<RoleAuthController::SignedIn> AdminAuthController::signedIn() const
{
    if (!currentAdmin())
        return std::nullopt;
    const AdminModel &a = *currentAdmin();
    return SignedIn{a.id, a.adSoyad, std::nullopt, a.email};
}

bool AdminAuthController::applySignedIn(const Json &record)
{
    AdminModel admin = AdminModel::fromJson(record);
    // A record without a positive id is refused before any state changes, so whoever was signed in
    // stays as they were.
    if (admin.id <= 0)
        return false;
    // Another administrator's codes are not this one's.
    if (!currentAdmin() || currentAdmin()->id != admin.id)
        referralCodes = QList<Json>();
    // Must come after the comparison above, which needs the former id. If administrator 7 is
    // applied again the loaded codes stay; if 8 follows 7 they are emptied first.
    currentAdmin = std::move(admin);
    return true;
}

void AdminAuthController::clearSignedIn()
{
    currentAdmin = std::nullopt;
    resetTabs();
    referralCodes = QList<Json>();
    clearRegisterForm();
    // With "remember me" on, the address stays in the login form for the next sign-in.
    if (!rememberMe())
        emailController = QString();
    // The approvals and user lists belong to the administrator who left.
    Di::instance().remove<AdminDashboardController>();
}

void AdminAuthController::clearRegisterForm()
{
    // The base cannot clear the code, e-mail and confirmation fields, because this class declares
    // them; they are emptied below.
    RoleAuthController::clearRegisterForm();
    referralCodeController = QString();
    registerEmailController = QString();
    registerPasswordConfirmController = QString();
    isRegisterPasswordHidden = true;
    isRegisterConfirmHidden = true;
}

bool AdminAuthController::kodKullanildi(const Json &row)
{
    return json::boolAt(row, "kullanildi");
}

QCoro::Task<> AdminAuthController::login()
{
    if (isLoading())
        co_return;
    // Emptiness is judged on the trimmed text, so a password made only of spaces is refused here,
    // without a request.
    if (emailController().trimmed().isEmpty() || passwordController().trimmed().isEmpty()) {
        showError(kHata, QStringLiteral("E-posta ve şifre boş bırakılamaz"));
        co_return;
    }
    // The local pointer lives in the coroutine frame and keeps the controller alive while it is
    // suspended, even if the container drops it meanwhile.
    auto self = shared_from_this();
    co_await RoleAuthController::login();
}

QCoro::Task<> AdminAuthController::registerAccount()
{
    // A running login blocks registration too, since a successful registration also signs in and
    // the two would compete for the same session.
    if (isRegistering() || isLoading())
        co_return;
    // A trimmed snapshot of the form: the same values are checked, used for code validation and
    // sent, even if the fields are edited while a request runs.
    const AdminKayitKurallari::Form form{referralCodeController().trimmed(),
                                         registerNameController().trimmed(),
                                         registerEmailController().trimmed(),
                                         registerPasswordController().trimmed(),
                                         registerPasswordConfirmController().trimmed()};
    if (const auto problem = AdminKayitKurallari::sorun(form)) {
        showError(kHata, *problem);
        co_return;
    }
    auto self = shared_from_this();
    // Set only after the local checks, so their early returns have no flag to undo. From here on,
    // each return has to reset it, or the form would stay blocked.
    isRegistering = true;
    const ApiResponse valid = co_await AdminApiService::adminValidateReferralCode(form.kod);
    if (!valid.success) {
        isRegistering = false;
        showError(QStringLiteral("Geçersiz Kod"), valid.message);
        co_return;
    }
    Json body{{"kod", form.kod.toStdString()},
              {"ad_soyad", form.adSoyad.toStdString()},
              {"email", form.email.toStdString()},
              {"sifre", form.sifre.toStdString()}};
    co_await submitRegistration(std::move(body), form.email, form.sifre);
    isRegistering = false;
}

QCoro::Task<> AdminAuthController::fetchReferralCodes()
{
    if (!currentAdmin() || isLoadingReferralCodes())
        co_return;
    auto self = shared_from_this();
    const qint64 id = currentAdmin()->id;
    isLoadingReferralCodes = true;
    const ApiResponse response = co_await AdminApiService::adminListReferralCodes(id);
    // Reset before the checks below, so that a dropped or failed reply cannot leave the list
    // marked as loading and block later fetches.
    isLoadingReferralCodes = false;
    // A reply for an administrator who has left is dropped.
    if (!currentAdmin() || currentAdmin()->id != id)
        co_return;
    const Json &list = response.payload();
    // A failed reply keeps the rows already shown, whereas a successful empty array replaces them
    // with an empty list.
    if (!response.success || !list.is_array())
        co_return;
    QList<Json> rows;
    for (const Json &row : list) {
        if (row.is_object())
            rows.append(row);
    }
    referralCodes = std::move(rows);
}

QCoro::Task<> AdminAuthController::generateReferralCode()
{
    if (!currentAdmin() || isGeneratingReferralCode())
        co_return;
    auto self = shared_from_this();
    const qint64 id = currentAdmin()->id;
    isGeneratingReferralCode = true;
    const ApiResponse response = co_await AdminApiService::adminGenerateReferralCode(id);
    isGeneratingReferralCode = false;
    if (!currentAdmin() || currentAdmin()->id != id)
        co_return;
    const Json &data = response.payload();
    const QString kod = json::stringAt(data, "kod");
    // Only a code the service sent counts as made.
    if (!response.success || !data.is_object() || kod.isEmpty()) {
        log().warn(QStringLiteral("Davet kodu üretilemedi"),
                   Json{{"mesaj", response.message.toStdString()}});
        // Two cases end here: a refused request shows the service's own message, while a success
        // without a usable code gets a fixed text, as its message need not describe a problem.
        showError(kHata,
                  response.success ? QStringLiteral("Sunucu davet kodu göndermedi.")
                                   : response.message);
        co_return;
    }
    log().info(QStringLiteral("Davet kodu üretildi"), Json{{"admin_id", id}});
    // Awaited before the signal, so the reload has finished, or been skipped because another one
    // is running, by the time listeners receive the code.
    co_await fetchReferralCodes();
    Q_EMIT referralCodeGenerated(kod);
}
