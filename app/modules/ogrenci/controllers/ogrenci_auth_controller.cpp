/*
 * Fits the shared member sign-in flow to the student role and adds the home's tabs and the profile
 * editor. The constructor hands the base a configuration and a set of profile calls, both built
 * from the student API service, and hands the tab state its rules. Loading the editor copies the
 * signed-in record into the form fields, and saving turns those fields back into one JSON body.
 * Both directions rest on the table of text fields, while interests, birth date, gender and blood
 * type are converted by hand.
 */
#include "ogrenci_auth_controller.h"

#include "modules/ortak/controllers/danisman_ilan_controller.h"
#include "modules/ortak/controllers/danisman_profile_controller.h"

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
    // Filled by position, so the order of the calls must follow the order of the fields in the
    // configuration's `api`.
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
    // "Matematik, , Müzik " gives ["Matematik", "Müzik"]. The trimming also undoes the ", " with
    // which loadEditProfileData joins the list.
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
    // The routes begin at index 5, the value of narrowTabs, and 10 to 12 have none. Entries 7 and
    // 14 have to stay in step with kMesajlarTab and kAkademiTab.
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
    // The factory runs init() before it returns, so a caller that causes the creation gets a
    // controller that is already initialised.
    return Di::instance().findOrPut<OgrenciAuthController>([] {
        auto c = makeController<OgrenciAuthController>();
        c->init();
        return c;
    });
}

void OgrenciAuthController::akademiAc(const QString &kind)
{
    // `tip` is a plain string that notifies nobody, so it is set before the tab and the counter
    // change; whoever reacts to those reads the new kind. Raising the counter makes a second
    // request for the same kind a change too.
    tip = kind;
    changeTabDesktop(kAkademiTab);
    akademiKomut = akademiKomut() + 1;
}

void OgrenciAuthController::clearSignedIn()
{
    // The four editor fields emptied below are exactly those that profileTexts does not list.
    // akademiKomut is not reset, so its count runs on into the next session.
    MemberAuthController::clearSignedIn();
    resetTabs();
    tip.clear();
    editInterestsField = QString();
    editBirthDate = std::nullopt;
    editGender = std::nullopt;
    editBloodType = std::nullopt;
}

QList<OgrenciAuthController::ProfileText> OgrenciAuthController::profileTexts()
{
    using M = OgrenciModel;
    // Each row ties an editor field to its model member and to the JSON key that
    // OgrenciModel::fromJson reads. A wrong pairing would still compile, as the fields share one
    // type and so do the members.
    return {{&editNameField, &M::adSoyad, "ad_soyad"},
            {&editEmailField, &M::email, "email"},
            {&editPhoneField, &M::telefon, "telefon"},
            {&editSchoolField, &M::okulAdi, "okul_adi"},
            {&editClassField, &M::sinif, "sinif"},
            {&editCityField, &M::sehir, "sehir"},
            {&editDistrictField, &M::ilce, "ilce"},
            {&editTargetUniversityField, &M::hedefUniversite, "hedef_universite"},
            {&editTargetDepartmentField, &M::hedefBolum, "hedef_bolum"},
            {&editTargetHighSchoolField, &M::hedefLise, "hedef_lise"},
            {&editIdentityNumberField, &M::tcKimlik, "tc_kimlik"},
            {&editAddressField, &M::adres, "adres"},
            {&editNotesField, &M::notlar, "notlar"}};
}

std::optional<QString> OgrenciAuthController::registerStepOneProblem() const
{
    // The base's checks come first, so the message about the terms appears only when they found
    // nothing wrong.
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
    // The body carries the same trimmed phone and password that are passed on separately below, so
    // the account is created with the values the later steps use.
    Json body{{"ad_soyad", kayitAdSoyadController().trimmed().toStdString()},
              {"sifre", sifre.toStdString()},
              {"telefon", telefon.toStdString()}};
    co_await verifyAndSubmitRegistration(std::move(body), telefon, sifre);
}

void OgrenciAuthController::loadEditProfileData()
{
    // On false the remaining fields keep their values, and the record is dereferenced only after
    // this check.
    if (!loadProfileTexts())
        return;
    const OgrenciModel &o = *currentUser();
    editInterestsField = o.ilgiAlanlari.join(QStringLiteral(", "));
    editGender = chosen(o.cinsiyet);
    editBloodType = chosen(o.kanGrubu);
    editBirthDate = recordDate(o.dogumGunu);
}

QCoro::Task<> OgrenciAuthController::updateProfile()
{
    if (!canSaveProfile(editNameField()))
        co_return;
    // Held in the coroutine's frame so that the controller outlives the await, even if its other
    // owners let go meanwhile.
    auto self = sharedAs<OgrenciAuthController>();
    Json body = profileTextBody();
    // A choice not made is sent as an empty string, so the key is present in every request.
    body["cinsiyet"] = editGender().value_or(QString()).toStdString();
    body["kan_grubu"] = editBloodType().value_or(QString()).toStdString();
    body["dogum_gunu"] = dateText(editBirthDate());
    body["ilgi_alanlari"] = interests(editInterestsField());
    co_await saveProfile(std::move(body));
}
