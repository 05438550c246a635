#include "veli_auth_controller.h"

#include "core/di.h"
#include "modules/kurum/controllers/kurum_ai_controller.h"
#include "modules/ortak/controllers/profil_fotografi.h"
#include "services/api_services/veli_api_service.h"

#include <QFileInfo>

namespace {
const QString kHata = QStringLiteral("Hata");

RoleAuthController::Config veliConfig()
{
    using A = VeliApiService;
    RoleAuthController::Config c;
    c.role = VeliAuthController::kRole;
    c.logTag = QStringLiteral("VeliAuth");
    c.idLogKey = QStringLiteral("veli_id");
    c.remembered = {QStringLiteral("veli_remember_me"),
                    QStringLiteral("veli_saved_phone"),
                    QStringLiteral("veli_saved_password")};
    c.loginRoute = VeliAuthController::kLoginRoute;
    c.homeRoute = VeliAuthController::kHomeRoute;
    c.signedOutNavColor = QColor::fromRgba(0xFF0077C8);
    c.logs = {QStringLiteral("Veli giriş denemesi"),
              QStringLiteral("Veli girişi başarılı"),
              QStringLiteral("Veli girişi başarısız"),
              QStringLiteral("Veli çıkış yapıyor"),
              QStringLiteral("Veli kaydı başarısız"),
              QStringLiteral("Yeni veli kaydı oluşturuldu")};
    c.autoLoginKey = QStringLiteral("veli_auto_login");
    c.rememberAfterRegistration = true;
    // Two form steps and one request: no phone verification, no reset.
    c.verifyRegistrationPhone = false;
    c.api = {&A::veliLogin,
             &A::veliLogout,
             [](Json body) { return A::veliRegister(body); },
             {},
             {},
             {},
             {}};
    return c;
}

std::optional<qint64> requestedId(const QVariant &requested)
{
    if (!requested.isValid() || requested.isNull())
        return std::nullopt;
    QVariant v = requested;
    if (v.typeId() == QMetaType::QVariantMap)
        v = v.toMap().value(QStringLiteral("ogrenci_id"),
                            v.toMap().value(QStringLiteral("cocuk_id")));
    bool ok = false;
    const qint64 id = v.toLongLong(&ok);
    return ok ? std::optional<qint64>(id) : std::optional<qint64>(-1);
}
} // namespace

VeliAuthController::VeliAuthController()
    : RoleAuthController(veliConfig())
    , HomeTabState(parentRules())
{
    // The assistant's conversation belonged to the parent who left.
    connect(this, &RoleAuthController::signedOut, this, [] {
        Di::instance().remove<KurumAiController>(KurumAiController::kTag);
    });
}

HomeTabState::Rules VeliAuthController::parentRules()
{
    Rules rules;
    rules.narrowTabs = 5;
    rules.maxTab = 99;
    rules.maxDesktopTab = 99;
    return rules;
}

std::shared_ptr<VeliAuthController> VeliAuthController::bul()
{
    return Di::instance().findOrPut<VeliAuthController>([] {
        auto c = makeController<VeliAuthController>();
        c->init();
        return c;
    });
}

std::optional<qint64> VeliAuthController::linkedChild() const
{
    return currentUser() ? currentUser()->linkedChild() : std::nullopt;
}

std::optional<qint64> VeliAuthController::childFor(const QVariant &requested) const
{
    const std::optional<qint64> child = linkedChild();
    const std::optional<qint64> asked = requestedId(requested);
    if (!child || (asked && *asked != *child))
        return std::nullopt;
    return child;
}

std::optional<RoleAuthController::SignedIn> VeliAuthController::signedIn() const
{
    if (!currentUser())
        return std::nullopt;
    const VeliModel &v = *currentUser();
    // The parent's requests carry no institution header.
    return SignedIn{v.id, v.adSoyad, std::nullopt, v.email};
}

bool VeliAuthController::applySignedIn(const Json &record)
{
    const VeliModel model = VeliModel::fromJson(record);
    // A record without an id is no account.
    if (model.id < 1)
        return false;
    currentUser = model;
    return true;
}

void VeliAuthController::clearSignedIn()
{
    currentUser = std::nullopt;
    resetTabs();
    // The editor held the parent who left.
    for (Rx<QString> *field : {&editAdSoyadController,
                               &editEmailController,
                               &editTelefonController,
                               &editSehirController,
                               &editIlceController,
                               &editMeslekController,
                               &editYakinlikController,
                               &editAdresController,
                               &editTcKimlikController,
                               &editYeniSifreController})
        *field = QString();
    editCinsiyet = std::nullopt;
    editDogumTarihi = std::nullopt;
}

void VeliAuthController::clearRegisterForm()
{
    RoleAuthController::clearRegisterForm();
    regEmailController = QString();
    regCocukAdiController = QString();
    regCocukOkuluController = QString();
    regSehirController = QString();
}

QCoro::Task<> VeliAuthController::registerAccount()
{
    if (isLoading())
        co_return;
    if (!acceptTerms()) {
        showError(kHata, QStringLiteral("Kullanım koşullarını kabul etmelisiniz"));
        co_return;
    }
    const auto t = [](const Rx<QString> &field) {
        return field().trimmed();
    };
    const QString telefon = t(kayitTelefonController);
    const QString sifre = t(kayitSifreController);
    Json body = Json::object();
    body["ad_soyad"] = t(kayitAdSoyadController).toStdString();
    body["sifre"] = sifre.toStdString();
    body["telefon"] = telefon.toStdString();
    body["email"] = t(regEmailController).toStdString();
    body["cocuk_adi"] = t(regCocukAdiController).toStdString();
    body["cocuk_okulu"] = t(regCocukOkuluController).toStdString();
    body["sehir"] = t(regSehirController).toStdString();
    co_await submitRegistration(std::move(body), telefon, sifre);
}

void VeliAuthController::loadEditProfileData()
{
    if (!currentUser())
        return;
    const VeliModel &v = *currentUser();
    editAdSoyadController = v.adSoyad;
    editEmailController = v.email;
    editTelefonController = v.telefon;
    editSehirController = v.sehir;
    editIlceController = v.ilce;
    editMeslekController = v.meslek;
    editYakinlikController = v.yakinlik;
    editAdresController = v.adres;
    editTcKimlikController = v.tcKimlik;
    editYeniSifreController = QString();
    editCinsiyet = v.cinsiyet.isEmpty() ? std::nullopt : std::optional<QString>(v.cinsiyet);
    // A date alone or a date with a time of day.
    QDate birth = QDate::fromString(v.dogumTarihi.trimmed(), Qt::ISODate);
    if (!birth.isValid())
        birth = QDateTime::fromString(v.dogumTarihi.trimmed(), Qt::ISODate).date();
    editDogumTarihi = birth.isValid() ? std::optional<QDate>(birth) : std::nullopt;
}

QCoro::Task<> VeliAuthController::refreshCurrentUser()
{
    if (!currentUser())
        co_return;
    auto self = sharedAs<VeliAuthController>();
    const qint64 id = currentUser()->id;
    const ApiResponse r = co_await VeliApiService::getVeli(id);
    // Only the same parent's record replaces the one shown.
    if (r.success && r.payload().is_object() && currentUser() && currentUser()->id == id) {
        const VeliModel fresh = VeliModel::fromJson(r.payload());
        if (fresh.id == id)
            currentUser = fresh;
    }
}

QCoro::Task<> VeliAuthController::updateProfile()
{
    if (!currentUser() || isSavingProfile())
        co_return;
    const QString name = editAdSoyadController().trimmed();
    if (name.isEmpty()) {
        showError(kHata, QStringLiteral("Ad soyad boş bırakılamaz"));
        co_return;
    }
    auto self = sharedAs<VeliAuthController>();
    const qint64 id = currentUser()->id;
    const auto t = [](const Rx<QString> &field) {
        return field().trimmed().toStdString();
    };
    const std::optional<QDate> birth = editDogumTarihi();
    Json body = Json::object();
    body["id"] = id;
    body["ad_soyad"] = name.toStdString();
    body["email"] = t(editEmailController);
    body["telefon"] = t(editTelefonController);
    body["sehir"] = t(editSehirController);
    body["ilce"] = t(editIlceController);
    body["meslek"] = t(editMeslekController);
    body["yakinlik"] = t(editYakinlikController);
    body["adres"] = t(editAdresController);
    body["tc_kimlik"] = t(editTcKimlikController);
    body["cinsiyet"] = editCinsiyet().value_or(QString()).toStdString();
    body["dogum_tarihi"]
        = birth ? birth->toString(QStringLiteral("yyyy-MM-dd")).toStdString() : std::string();
    if (const QString sifre = editYeniSifreController().trimmed(); !sifre.isEmpty())
        body["sifre"] = sifre.toStdString();
    isSavingProfile = true;
    const ApiResponse r = co_await VeliApiService::veliGuncelle(body);
    isSavingProfile = false;
    if (!r.success) {
        showError(kHata, r.message);
        co_return;
    }
    editYeniSifreController = QString();
    co_await refreshCurrentUser();
    Q_EMIT profileSaved();
    showSuccess(QStringLiteral("Başarılı ✅"), QStringLiteral("Profil bilgileriniz güncellendi"));
}

QCoro::Task<> VeliAuthController::pickAndUploadPhoto()
{
    if (!currentUser() || isUploadingPhoto())
        co_return;
    const std::optional<QString> picked = ProfilFotografi::sec();
    if (!picked)
        co_return;
    const QString path = *picked;
    auto self = sharedAs<VeliAuthController>();
    const qint64 id = currentUser()->id;
    isUploadingPhoto = true;
    const QString name = QFileInfo(path).fileName();
    const ApiResponse r = co_await VeliApiService::veliFotoYukle(id, path, name);
    isUploadingPhoto = false;
    if (!r.success) {
        showError(kHata,
                  r.message.isEmpty() ? QStringLiteral("Fotoğraf yüklenirken bir hata oluştu")
                                      : r.message);
        co_return;
    }
    co_await refreshCurrentUser();
    showSuccess(QStringLiteral("Başarılı ✅"), QStringLiteral("Profil fotoğrafınız güncellendi"));
}
