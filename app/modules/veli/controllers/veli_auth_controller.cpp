/*
 * Keeps the signed-in parent's session and turns the registration form and the profile editor into
 * JSON requests. The constructor hands the base class a configuration and the profile calls. bul()
 * supplies one shared, initialised controller. Registration gathers the trimmed fields and leaves
 * the request to submitRegistration(). The editor is filled from currentUser() and sent back by
 * updateProfile(). Pages ask childFor() which child they may show, so an id from a route never
 * replaces the linked one.
 */
#include "veli_auth_controller.h"

#include "core/di.h"
#include "modules/ortak/controllers/kurum_ai_controller.h"
#include "services/api_services/veli_api_service.h"

namespace {
const QString kHata = QStringLiteral("Hata");

RoleAuthController::Config veliConfig()
{
    using A = VeliApiService;
    RoleAuthController::Config c = MemberAuthBase::memberConfig(
        VeliAuthController::kRole, QStringLiteral("Veli"), QStringLiteral("veli"));
    c.autoLoginKey = QStringLiteral("veli_auto_login");
    c.rememberAfterRegistration = true;
    // Two form steps and one request: no phone verification, no reset.
    c.verifyRegistrationPhone = false;
    // The slots are positional: login, logout and register are filled, and the four after them
    // stay empty.
    c.api = {&A::veliLogin,
             &A::veliLogout,
             [](Json body) { return A::veliRegister(body); },
             {},
             {},
             {},
             {}};
    return c;
}

MemberAuthBase::ProfileApi veliProfileApi()
{
    using A = VeliApiService;
    // In order: read, update and photo upload. The upload's progress argument is accepted but not
    // passed on.
    return {&A::getVeli,
            [](Json body) { return A::veliGuncelle(body); },
            [](qint64 id, QString path, QString name, ApiUploadProgress) {
                return A::veliFotoYukle(id, path, name);
            }};
}

// Tells "nothing asked" (none) from "asked for something unreadable" (-1). Since a linked child id
// is 1 or more, -1 matches no child and childFor() refuses it. A map is searched for "ogrenci_id",
// then "cocuk_id"; a map with neither also ends as -1.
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
    : MemberAuthController(veliConfig(), veliProfileApi())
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
    // init() runs inside the factory, so a controller that is already registered is not
    // initialised again.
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
    // With linked child 7, an absent request or "7" gives 7, while 8 or "abc" gives none. Without
    // a linked child the answer is none whatever was asked.
    const std::optional<qint64> child = linkedChild();
    const std::optional<qint64> asked = requestedId(requested);
    if (!child || (asked && *asked != *child))
        return std::nullopt;
    return child;
}

void VeliAuthController::clearSignedIn()
{
    MemberAuthController::clearSignedIn();
    resetTabs();
    // These three are not in profileTexts(), so they are emptied by name.
    editYeniSifreController = QString();
    editCinsiyet = std::nullopt;
    editDogumTarihi = std::nullopt;
}

// Each row ties an editor field to a record member and its JSON key, the same key
// VeliModel::fromJson reads. Password, gender and birth date are handled separately in
// updateProfile().
QList<VeliAuthController::ProfileText> VeliAuthController::profileTexts()
{
    using M = VeliModel;
    return {{&editAdSoyadController, &M::adSoyad, "ad_soyad"},
            {&editEmailController, &M::email, "email"},
            {&editTelefonController, &M::telefon, "telefon"},
            {&editSehirController, &M::sehir, "sehir"},
            {&editIlceController, &M::ilce, "ilce"},
            {&editMeslekController, &M::meslek, "meslek"},
            {&editYakinlikController, &M::yakinlik, "yakinlik"},
            {&editAdresController, &M::adres, "adres"},
            {&editTcKimlikController, &M::tcKimlik, "tc_kimlik"}};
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
    // A second tap during a running request ends here, before another account request is built.
    if (isLoading())
        co_return;
    if (!acceptTerms()) {
        showError(kHata, QStringLiteral("Kullanım koşullarını kabul etmelisiniz"));
        co_return;
    }
    const auto t = [](const Rx<QString> &field) {
        return field().trimmed();
    };
    // The trimmed phone and password go both into the body and to submitRegistration(), so the
    // sign-in that follows uses exactly what was registered.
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
    // Must come first: the record is dereferenced next.
    if (!loadProfileTexts())
        return;
    const VeliModel &v = *currentUser();
    editYeniSifreController = QString();
    editCinsiyet = chosen(v.cinsiyet);
    editDogumTarihi = recordDate(v.dogumTarihi);
}

QCoro::Task<> VeliAuthController::updateProfile()
{
    if (!canSaveProfile(editAdSoyadController()))
        co_return;
    // Keeps the controller alive across the wait, because a field is written after it.
    auto self = sharedAs<VeliAuthController>();
    Json body = profileTextBody();
    body["cinsiyet"] = editCinsiyet().value_or(QString()).toStdString();
    body["dogum_tarihi"] = dateText(editDogumTarihi());
    // The "sifre" key is left out when the field is blank, whereas an unset gender is sent as
    // empty text.
    if (const QString sifre = editYeniSifreController().trimmed(); !sifre.isEmpty())
        body["sifre"] = sifre.toStdString();
    // A new password is sent once.
    const bool saved = co_await saveProfile(std::move(body));
    // After a failed save the typed password stays in the editor for another try.
    if (saved)
        editYeniSifreController = QString();
}
