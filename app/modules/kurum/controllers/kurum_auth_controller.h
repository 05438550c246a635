#pragma once

#include "core/home/home_tab_state.h"
#include "models/kurum/kurum_model.h"
#include "modules/ortak/controllers/role_auth_controller.h"

#include <optional>

// The institution's session: the signed-in record that every institution
// page reads for its id and name, the login, three-step registration and
// reset of the sign-in kit, and the home's page index.
class KurumAuthController : public RoleAuthController, public HomeTabState
{
    Q_OBJECT
public:
    static constexpr int kAkademiTab = 60;

    KurumAuthController();

    static inline const QString kRole = QStringLiteral("kurum");
    static inline const QString kLoginRoute = QStringLiteral("/kurum/login");
    static inline const QString kHomeRoute = QStringLiteral("/kurum/home");

    // The registered controller, or a new one registered for the whole run.
    static std::shared_ptr<KurumAuthController> bul();
    static HomeTabState::Rules kurumRules();

    Rx<std::optional<KurumModel>> currentKurum;

    // The institution's registration fields beyond the kit's phone and password.
    Rx<QString> kayitKurumAdi;
    Rx<QString> kayitKurumTuru{QStringLiteral("okul")};
    Rx<QString> kayitEmail;
    Rx<QString> kayitAdres;
    Rx<QString> kayitYetkiliAdSoyad;
    Rx<QString> kayitYetkiliTelefon;
    Rx<QString> kayitVergiNo;
    Rx<QString> kayitHakkinda;

    // Creates the institution from the three steps and signs it in.
    QCoro::Task<> registerAccount();

    std::optional<SignedIn> signedIn() const override;

protected:
    bool applySignedIn(const Json &record) override;
    void clearSignedIn() override;
    void clearRegisterForm() override;
    std::optional<QString> registerStepOneProblem() const override;
};
