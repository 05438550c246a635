#pragma once

#include "modules/danisman/controllers/danisman_home_tabs.h"
#include "modules/ortak/models/danisman_model.h"
#include "modules/ortak/controllers/member_auth_controller.h"

#include <optional>

// The counsellor's session: the signed-in record, the login, registration
// and reset state of the sign-in kit, and the home's tab state.
class DanismanAuthController : public MemberAuthController<DanismanModel>, public DanismanHomeTabs
{
    Q_OBJECT
public:
    DanismanAuthController();

    static inline const QString kRole = QStringLiteral("danisman");
    static inline const QString kLoginRoute = QStringLiteral("/danisman/login");
    static inline const QString kHomeRoute = QStringLiteral("/danisman/home");

    // The registered controller, or a new one registered for the whole run.
    static std::shared_ptr<DanismanAuthController> bul();

    // The counsellor's own registration fields (the e-mail field is on no page).
    Rx<QString> kayitEmailController;
    Rx<QString> kayitUzmanlikController;
    Rx<QString> kayitBioController;
    Rx<QString> kayitSehirController;

    // Creates the account from the form and signs in.
    QCoro::Task<> registerAccount();

protected:
    void clearSignedIn() override;
    void clearRegisterForm() override;
};
