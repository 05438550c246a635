#pragma once

#include "core/home/home_tab_state.h"
#include "modules/ogrenci/models/ogrenci_model.h"
#include "modules/ortak/controllers/member_auth_controller.h"

#include <QDate>

#include <memory>
#include <optional>

// The student's session: the signed-in record, the login, registration and
// reset state of the sign-in kit, the home's page index, the academy
// command and the profile editor's form.
class OgrenciAuthController : public MemberAuthController<OgrenciModel>, public HomeTabState
{
    Q_OBJECT
public:
    OgrenciAuthController();

    static inline const QString kRole = QStringLiteral("ogrenci");
    static inline const QString kLoginRoute = QStringLiteral("/ogrenci/login");
    static inline const QString kHomeRoute = QStringLiteral("/ogrenci/home");
    static constexpr int kAkademiTab = 14;
    static constexpr int kMesajlarTab = 7;

    // The registered controller, or a new one registered for the whole run.
    static std::shared_ptr<OgrenciAuthController> bul();
    static HomeTabState::Rules studentRules();

    // Academy: the content kind asked for last ("", "video" or "pdf") and a
    // counter every request raises.
    QString tip;
    Rx<int> akademiKomut{0};
    void akademiAc(const QString &kind = {});

    // Profile editor, filled from the record by loadEditProfileData.
    Rx<QString> editNameField;
    Rx<QString> editEmailField;
    Rx<QString> editSchoolField;
    Rx<QString> editClassField;
    Rx<QString> editCityField;
    Rx<QString> editDistrictField;
    Rx<QString> editTargetUniversityField;
    Rx<QString> editTargetDepartmentField;
    Rx<QString> editTargetHighSchoolField;
    Rx<QString> editInterestsField;
    Rx<QString> editPhoneField;
    Rx<QString> editIdentityNumberField;
    Rx<QString> editAddressField;
    Rx<QString> editNotesField;
    Rx<std::optional<QDate>> editBirthDate;
    Rx<std::optional<QString>> editGender;
    Rx<std::optional<QString>> editBloodType;

    // Step 2 of the registration: verifies the code, creates the account, signs in.
    QCoro::Task<> registerAccount();

    void loadEditProfileData();
    // Sends the editor's fields; on success the record is read again and
    // profileSaved is emitted (the editor closes).
    QCoro::Task<> updateProfile();

protected:
    void clearSignedIn() override;
    QList<ProfileText> profileTexts() override;
    std::optional<QString> registerStepOneProblem() const override;
};
