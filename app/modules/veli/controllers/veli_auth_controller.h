#pragma once

#include "core/home/home_tab_state.h"
#include "modules/ortak/controllers/member_auth_controller.h"
#include "modules/veli/models/veli_model.h"

#include <QDate>
#include <QVariant>

#include <memory>
#include <optional>

// The parent's session: the signed-in record with its linked child, the
// login and two-step registration of the sign-in kit, the home's page
// index and notification panel, and the profile editor's form.
class VeliAuthController : public MemberAuthController<VeliModel>, public HomeTabState
{
    Q_OBJECT
public:
    VeliAuthController();

    static inline const QString kRole = QStringLiteral("veli");
    static inline const QString kLoginRoute = QStringLiteral("/veli/login");
    static inline const QString kHomeRoute = QStringLiteral("/veli/home");
    static inline const QString kProfilDuzenleRoute = QStringLiteral("/veli/profil-duzenle");

    // Pages of the parent home.
    enum Tab : int {
        kDashboardTab = 0,
        kDanismanlarTab = 1,
        kProfilTab = 4,
        kDenemeTab = 8,
        kDersProgramiTab = 9,
        kIstatistikTab = 10,
        kDevamsizlikTab = 11,
        kRandevuTab = 12,
        kMesajlarTab = 13,
        kAyarlarTab = 14,
        kAiTab = 15,
        kKurumHubTab = 20,
    };

    // The registered controller, or a new one registered for the whole run.
    static std::shared_ptr<VeliAuthController> bul();
    static HomeTabState::Rules parentRules();

    // Registration fields beyond the kit's name, phone and password.
    Rx<QString> regEmailController; // no page offers it: sent empty
    Rx<QString> regCocukAdiController;
    Rx<QString> regCocukOkuluController;
    Rx<QString> regSehirController; // one "Şehir, İlçe" text

    // Profile editor, filled from the record by loadEditProfileData.
    Rx<QString> editAdSoyadController;
    Rx<QString> editEmailController;
    Rx<QString> editTelefonController;
    Rx<QString> editSehirController;
    Rx<QString> editIlceController;
    Rx<QString> editMeslekController;
    Rx<QString> editYakinlikController;
    Rx<QString> editAdresController;
    Rx<QString> editTcKimlikController;
    Rx<QString> editYeniSifreController; // empty: the password stays
    Rx<std::optional<QString>> editCinsiyet;
    Rx<std::optional<QDate>> editDogumTarihi;

    // Step 2 of the registration: creates the account and signs in with it.
    QCoro::Task<> registerAccount();

    void loadEditProfileData();
    // Sends the editor's fields; on success the record is read again and
    // profileSaved is emitted (the editor closes).
    QCoro::Task<> updateProfile();

    // The linked child of the signed-in parent (id 1 or more).
    std::optional<qint64> linkedChild() const;
    // The child a page may show when something else names one (a route or a
    // notification): the linked child, and only when `requested` is absent
    // or names that child.
    std::optional<qint64> childFor(const QVariant &requested) const;

protected:
    // The parent's requests carry no institution header.
    std::optional<qint64> kurumOf(const VeliModel &) const override { return std::nullopt; }
    void clearSignedIn() override;
    QList<ProfileText> profileTexts() override;
    void clearRegisterForm() override;
};
