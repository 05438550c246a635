#pragma once

#include "core/home/home_tab_state.h"
#include "modules/admin/models/admin_model.h"
#include "modules/ortak/controllers/role_auth_controller.h"

#include <QList>

#include <memory>
#include <optional>

// The administrator's session on the sign-in kit: e-mail login with
// remember-me, registration with a single-use invitation code, the
// administrator's invitation codes and the home's page index.
class AdminAuthController : public RoleAuthController, public HomeTabState
{
    Q_OBJECT
public:
    AdminAuthController();

    static inline const QString kRole = QStringLiteral("admin");
    static inline const QString kLoginRoute = QStringLiteral("/admin/login");
    static inline const QString kRegisterRoute = QStringLiteral("/admin/register");
    static inline const QString kHomeRoute = QStringLiteral("/admin/home");
    static constexpr int kLastTab = 5;

    // The registered controller, or a new one registered for the whole run.
    static std::shared_ptr<AdminAuthController> bul();
    // The signed-in administrator of the registered controller, if any.
    static std::optional<AdminModel> signedInAdmin();

    // The login form is the kit's, with an e-mail address for the phone.
    Rx<QString> &emailController = telefonController;
    Rx<QString> &passwordController = sifreController;
    Rx<int> &selectedTab = currentIndex;

    Rx<std::optional<AdminModel>> currentAdmin;

    // Registration; the name and password are the kit's fields.
    Rx<QString> referralCodeController;
    Rx<QString> &registerNameController = kayitAdSoyadController;
    Rx<QString> registerEmailController;
    Rx<QString> &registerPasswordController = kayitSifreController;
    Rx<QString> registerPasswordConfirmController;
    Rx<bool> isRegistering{false};
    Rx<bool> isRegisterConfirmHidden{true};

    // The signed-in administrator's invitation codes, rows as received.
    Rx<QList<Json>> referralCodes;
    Rx<bool> isLoadingReferralCodes{false};
    Rx<bool> isGeneratingReferralCode{false};

    // The kit's sign-in with the e-mail address; the address is not logged.
    QCoro::Task<> login();
    // Checks the form, validates the code, creates the account and signs in.
    QCoro::Task<> registerAccount();
    QCoro::Task<> generateReferralCode();
    QCoro::Task<> fetchReferralCodes();

    std::optional<SignedIn> signedIn() const override;

    // Whether an invitation-code row counts as used (true, 1 or "1").
    static bool kodKullanildi(const Json &row);

Q_SIGNALS:
    // A new code arrived and the list holds it; the settings page shows it.
    void referralCodeGenerated(const QString &kod);

protected:
    bool applySignedIn(const Json &record) override;
    void clearSignedIn() override;
    void clearRegisterForm() override;
};
