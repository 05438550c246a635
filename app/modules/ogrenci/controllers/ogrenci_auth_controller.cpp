#include "ogrenci_auth_controller.h"

#include "core/di.h"
#include "core/guarded.h"
#include "core/navigation/app_navigator.h"
#include "modules/ortak/controllers/profil_fotografi.h"
#include "services/api_services/ogrenci_api_service.h"

#include <QFileInfo>

namespace {
const QString kHata = QStringLiteral("Hata");

RoleAuthController::Config ogrenciConfig()
{
    using A = OgrenciApiService;
    RoleAuthController::Config c;
    c.role = OgrenciAuthController::kRole;
    c.logTag = QStringLiteral("OgrenciAuth");
    c.idLogKey = QStringLiteral("ogrenci_id");
    c.remembered = {QStringLiteral("ogrenci_remember"),
                    QStringLiteral("ogrenci_phone"),
                    QStringLiteral("ogrenci_password")};
    c.loginRoute = OgrenciAuthController::kLoginRoute;
    c.homeRoute = OgrenciAuthController::kHomeRoute;
    c.signedOutNavColor = QColor::fromRgba(0xFF0077C8);
    c.logs = {QStringLiteral("Öğrenci giriş denemesi"),
              QStringLiteral("Öğrenci girişi başarılı"),
              QStringLiteral("Öğrenci girişi başarısız"),
              QStringLiteral("Öğrenci çıkış yapıyor"),
              QStringLiteral("Öğrenci kaydı başarısız"),
              QStringLiteral("Yeni öğrenci kaydı oluşturuldu")};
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

ApiUploadProgress progressOf(const std::shared_ptr<OgrenciAuthController> &controller)
{
    return [guard = std::weak_ptr<OgrenciAuthController>(controller)](qint64 sent, qint64 total) {
        if (const auto c = guard.lock(); c && total > 0)
            c->uploadProgress = double(sent) / double(total);
    };
}
} // namespace

OgrenciAuthController::OgrenciAuthController()
    : RoleAuthController(ogrenciConfig())
    , HomeTabState(studentRules())
{}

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

std::optional<RoleAuthController::SignedIn> OgrenciAuthController::signedIn() const
{
    if (!currentUser())
        return std::nullopt;
    const OgrenciModel &o = *currentUser();
    std::optional<qint64> kurum;
    if (o.kurumId >= 1)
        kurum = o.kurumId;
    return SignedIn{o.id, o.adSoyad, kurum, o.email};
}

bool OgrenciAuthController::applySignedIn(const Json &record)
{
    const OgrenciModel model = OgrenciModel::fromJson(record);
    // A record without an id is no account.
    if (model.id < 1)
        return false;
    currentUser = model;
    return true;
}

void OgrenciAuthController::clearSignedIn()
{
    currentUser = std::nullopt;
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

QCoro::Task<> OgrenciAuthController::refreshRecord(qint64 id)
{
    auto self = sharedAs<OgrenciAuthController>();
    const ApiResponse r = co_await OgrenciApiService::getOgrenci(id);
    // Only the same student's record replaces the one shown.
    if (r.success && r.payload().is_object() && currentUser() && currentUser()->id == id) {
        const OgrenciModel fresh = OgrenciModel::fromJson(r.payload());
        if (fresh.id == id)
            currentUser = fresh;
    }
}

QCoro::Task<> OgrenciAuthController::updateProfile()
{
    if (!currentUser() || isSavingProfile())
        co_return;
    const QString name = editNameField().trimmed();
    if (name.isEmpty()) {
        showError(kHata, QStringLiteral("Ad soyad boş bırakılamaz"));
        co_return;
    }
    auto self = sharedAs<OgrenciAuthController>();
    const qint64 id = currentUser()->id;
    const auto t = [](const Rx<QString> &field) {
        return field().trimmed().toStdString();
    };
    const std::optional<QDate> birth = editBirthDate();
    Json body{{"id", id},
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
    isSavingProfile = true;
    const ApiResponse r = co_await OgrenciApiService::ogrenciGuncelle(body);
    isSavingProfile = false;
    if (!r.success) {
        showError(kHata, r.message);
        co_return;
    }
    co_await refreshRecord(id);
    Q_EMIT profileSaved();
    showSuccess(QStringLiteral("Başarılı ✅"), QStringLiteral("Profil bilgileriniz güncellendi"));
}

QCoro::Task<> OgrenciAuthController::pickAndUploadPhoto()
{
    if (!currentUser() || isUploadingPhoto())
        co_return;
    const std::optional<QString> picked = ProfilFotografi::sec();
    if (!picked)
        co_return;
    const QString path = *picked;
    auto self = sharedAs<OgrenciAuthController>();
    const qint64 id = currentUser()->id;
    isUploadingPhoto = true;
    uploadProgress = 0.0;
    const ApiUploadProgress progress = progressOf(self);
    const QString name = QFileInfo(path).fileName();
    const ApiResponse r = co_await OgrenciApiService::ogrenciFotoYukle(id, path, name, progress);
    isUploadingPhoto = false;
    if (!r.success) {
        showError(kHata, r.message);
        co_return;
    }
    uploadProgress = 1.0;
    co_await refreshRecord(id);
    showSuccess(QStringLiteral("Başarılı ✅"), QStringLiteral("Profil fotoğrafınız güncellendi"));
}
