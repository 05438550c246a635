#pragma once

#include "core/home/home_tab_state.h"
#include "modules/ogretmen/models/ogretmen_model.h"
#include "modules/ortak/controllers/member_auth_controller.h"

#include <memory>
#include <optional>

// The teacher's session: the signed-in record, the login and two-step
// registration of the sign-in kit, the home's page index and the academy
// command. There is no password reset.
class OgretmenAuthController : public MemberAuthController<OgretmenModel>, public HomeTabState
{
    Q_OBJECT
public:
    OgretmenAuthController();

    static inline const QString kRole = QStringLiteral("ogretmen");
    static inline const QString kLoginRoute = QStringLiteral("/ogretmen/login");
    static inline const QString kHomeRoute = QStringLiteral("/ogretmen/home");
    static constexpr int kProfilTab = 4;
    static constexpr int kDudiTab = 8;
    static constexpr int kDenemeTab = 9;
    static constexpr int kAkademiTab = 10;
    static constexpr int kAiTab = 11;
    static constexpr int kSoruBankasiTab = 12;
    static constexpr int kYksOzelTab = 70;
    static constexpr int kRandevuTab = 80;
    static constexpr int kOgrencilerTab = 100;
    static constexpr int kMesajlarTab = 101;
    static constexpr int kAyarlarTab = 102;

    // The registered controller, or a new one registered for the whole run.
    static std::shared_ptr<OgretmenAuthController> bul();
    static HomeTabState::Rules teacherRules();

    // Step 2 of the registration (the e-mail field is on no page).
    Rx<QString> kayitEmailController;
    Rx<QString> kayitOkulAdiController;
    Rx<QString> kayitBransController;
    Rx<QString> kayitSehirController;

    // Sends the registration, then signs in with the new phone and password.
    QCoro::Task<> registerAccount();

protected:
    void clearSignedIn() override;
    void clearRegisterForm() override;
};
