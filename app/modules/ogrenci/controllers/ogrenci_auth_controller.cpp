#include "ogrenci_auth_controller.h"

#include "modules/danisman/controllers/danisman_ilan_controller.h"
#include "modules/danisman/controllers/danisman_profile_controller.h"

#include "core/di.h"
#include "services/api_services/ogrenci_api_service.h"

namespace {
RoleAuthController::Config ogrenciConfig()
{
    using A = OgrenciApiService;
    RoleAuthController::Config c = MemberAuthBase::memberConfig(
        OgrenciAuthController::kRole, QStringLiteral("Öğrenci"), QStringLiteral("öğrenci"));
    c.remembered = {QStringLiteral("ogrenci_remember"),
                    QStringLiteral("ogrenci_phone"),
                    QStringLiteral("ogrenci_password")};
    c.logPhoneTail = true;
    c.registrationCodeStep = true;
    c.resetSteps = 2;
    c.api = {&A::ogrenciLogin,
             &A::ogrenciLogout,
             [](Json body) { return A::ogrenciRegister(body); },
             &A::ogrenciSendPhoneCode,
             &A::ogrenciVerifyPhoneCode,
             &A::ogrenciResetPasswordSendCode,
             &A::ogrenciResetPassword};
    return c;
}

MemberAuthBase::ProfileApi ogrenciProfileApi()
{
    using A = OgrenciApiService;
    return {&A::getOgrenci,
            [](Json body) { return A::ogrenciGuncelle(body); },
            [](qint64 id, QString path, QString name, ApiUploadProgress progress) {
                return A::ogrenciFotoYukle(id, path, name, progress);
            }};
}

// "ilgi_alanlari" from the editor's text: pieces between commas, trimmed,
// empty ones dropped.
Json interests(const QString &text)
{
    Json list = Json::array();
    for (const QString &piece : text.split(u',')) {
        const QString t = piece.trimmed();
        if (!t.isEmpty())
            list.push_back(t.toStdString());
    }
    return list;
}
} // namespace

OgrenciAuthController::OgrenciAuthController()
    : MemberAuthController(ogrenciConfig(), ogrenciProfileApi())
    , HomeTabState(studentRules())
{
    // The counsellor lists made for the student's page size go with them.
    connect(this, &RoleAuthController::signedOut, this, [] {
        Di &di = Di::instance();
        di.remove<DanismanProfileController>();
        di.remove<DanismanIlanController>();
    });
}

HomeTabState::Rules OgrenciAuthController::studentRules()
{
    Rules rules;
    rules.narrowTabs = 5;
    rules.maxTab = 17;
    rules.maxDesktopTab = 99;
    rules.routes = {
        {5, QStringLiteral("/ogrenci/calisma-plani")},
        {6, QStringLiteral("/ogrenci/sinav-takip")},
        {7, QStringLiteral("/ogrenci/mesajlar-sayfa")},
        {8, QStringLiteral("/ogrenci/ayarlar")},
        {9, QStringLiteral("/ogrenci/harita")},
        // Pages the narrow layout has no place for open as their own pages.
        {13, QStringLiteral("/ogrenci/deneme-sonuclarim")},
        {14, QStringLiteral("/ogrenci/akademi")},
        {15, QStringLiteral("/ogrenci/ders-programim")},
        {16, QStringLiteral("/ogrenci/devamsizliklar")},
        {17, QStringLiteral("/ogrenci/nuvela-ai")},
    };
    return rules;
}

std::shared_ptr<OgrenciAuthController> OgrenciAuthController::bul()
{
    return Di::instance().findOrPut<OgrenciAuthController>([] {
        auto c = makeController<OgrenciAuthController>();
        c->init();
        return c;
    });
}

void OgrenciAuthController::akademiAc(const QString &kind)
{
    tip = kind;
    changeTabDesktop(kAkademiTab);
    akademiKomut = akademiKomut() + 1;
}

void OgrenciAuthController::clearSignedIn()
{
    MemberAuthController::clearSignedIn();
    resetTabs();
    tip.clear();
    // The editor held the student who left.
    for (Rx<QString> *field : {&editNameField,
                               &editEmailField,
                               &editSchoolField,
                               &editClassField,
                               &editCityField,
                               &editDistrictField,
                               &editTargetUniversityField,
                               &editTargetDepartmentField,
                               &editTargetHighSchoolField,
                               &editInterestsField,
                               &editPhoneField,
                               &editIdentityNumberField,
                               &editAddressField,
                               &editNotesField})
        *field = QString();
    editBirthDate = std::nullopt;
    editGender = std::nullopt;
    editBloodType = std::nullopt;
}

std::optional<QString> OgrenciAuthController::registerStepOneProblem() const
{
    if (auto problem = RoleAuthController::registerStepOneProblem())
        return problem;
    if (!acceptTerms())
        return QStringLiteral("Kullanım koşullarını kabul etmelisiniz");
    return std::nullopt;
}

QCoro::Task<> OgrenciAuthController::registerAccount()
{
    const QString telefon = kayitTelefonController().trimmed();
    const QString sifre = kayitSifreController().trimmed();
    Json body{{"ad_soyad", kayitAdSoyadController().trimmed().toStdString()},
              {"sifre", sifre.toStdString()},
              {"telefon", telefon.toStdString()}};
    co_await verifyAndSubmitRegistration(std::move(body), telefon, sifre);
}

void OgrenciAuthController::loadEditProfileData()
{
    if (!currentUser())
        return;
    const OgrenciModel &o = *currentUser();
    editNameField = o.adSoyad;
    editEmailField = o.email;
    editSchoolField = o.okulAdi;
    editClassField = o.sinif;
    editCityField = o.sehir;
    editDistrictField = o.ilce;
    editTargetUniversityField = o.hedefUniversite;
    editTargetDepartmentField = o.hedefBolum;
    editTargetHighSchoolField = o.hedefLise;
    editInterestsField = o.ilgiAlanlari.join(QStringLiteral(", "));
    editPhoneField = o.telefon;
    editIdentityNumberField = o.tcKimlik;
    editAddressField = o.adres;
    editNotesField = o.notlar;
    editGender = o.cinsiyet.isEmpty() ? std::nullopt : std::optional<QString>(o.cinsiyet);
    editBloodType = o.kanGrubu.isEmpty() ? std::nullopt : std::optional<QString>(o.kanGrubu);
    const QDate birth = QDate::fromString(o.dogumGunu.left(10), Qt::ISODate);
    editBirthDate = birth.isValid() ? std::optional<QDate>(birth) : std::nullopt;
}

QCoro::Task<> OgrenciAuthController::updateProfile()
{
    const QString name = editNameField().trimmed();
    if (!canSaveProfile(name))
        co_return;
    auto self = sharedAs<OgrenciAuthController>();
    const auto t = [](const Rx<QString> &field) {
        return field().trimmed().toStdString();
    };
    const std::optional<QDate> birth = editBirthDate();
    Json body{{"id", currentUser()->id},
              {"ad_soyad", name.toStdString()},
              {"email", t(editEmailField)},
              {"telefon", t(editPhoneField)},
              {"okul_adi", t(editSchoolField)},
              {"sinif", t(editClassField)},
              {"sehir", t(editCityField)},
              {"ilce", t(editDistrictField)},
              {"hedef_universite", t(editTargetUniversityField)},
              {"hedef_bolum", t(editTargetDepartmentField)},
              {"hedef_lise", t(editTargetHighSchoolField)},
              {"tc_kimlik", t(editIdentityNumberField)},
              {"adres", t(editAddressField)},
              {"notlar", t(editNotesField)},
              {"cinsiyet", editGender().value_or(QString()).toStdString()},
              {"kan_grubu", editBloodType().value_or(QString()).toStdString()},
              {"dogum_gunu",
               birth ? birth->toString(QStringLiteral("yyyy-MM-dd")).toStdString() : std::string()},
              {"ilgi_alanlari", interests(editInterestsField())}};
    co_await saveProfile(std::move(body));
}
