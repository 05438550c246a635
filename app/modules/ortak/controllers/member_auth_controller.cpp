/*
 * Adds profile work to the role login: re-reading the signed-in member's record, saving the
 * profile and uploading a photo. The service calls come in as functions in m_profile, so one class
 * serves several roles. Saving and uploading both finish by calling refreshCurrentUser, which
 * brings the stored record up to date. The coroutines hold a shared pointer to the controller
 * while they wait, and the two busy flags keep the page informed.
 */
#include "member_auth_controller.h"

#include "profil_fotografi.h"

#include <QFileInfo>

namespace {
const QString kHata = QStringLiteral("Hata");
} // namespace

MemberAuthBase::MemberAuthBase(Config config, ProfileApi profile)
    : RoleAuthController(std::move(config))
    , m_profile(std::move(profile))
{}

// Derives keys and routes from the role word: "veli" gives the log tag "VeliAuth", the keys
// "veli_id" and "veli_remember_me", and the route "/veli/login". Changing a role word therefore
// also loses sight of the login details saved under the old keys.
RoleAuthController::Config
MemberAuthBase::memberConfig(const QString &role, const QString &name, const QString &lowerName)
{
    Config c;
    c.role = role;
    c.logTag = role.left(1).toUpper() + role.mid(1) + QStringLiteral("Auth");
    c.idLogKey = role + QStringLiteral("_id");
    c.remembered = {role + QStringLiteral("_remember_me"),
                    role + QStringLiteral("_saved_phone"),
                    role + QStringLiteral("_saved_password")};
    c.loginRoute = u'/' + role + QStringLiteral("/login");
    c.homeRoute = u'/' + role + QStringLiteral("/home");
    c.signedOutNavColor = QColor::fromRgba(0xFF0077C8);
    // Filled by position, so the order of these texts must follow the order of the fields in the
    // config.
    c.logs = {name + QStringLiteral(" giriş denemesi"),
              name + QStringLiteral(" girişi başarılı"),
              name + QStringLiteral(" girişi başarısız"),
              name + QStringLiteral(" çıkış yapıyor"),
              name + QStringLiteral(" kaydı başarısız"),
              QStringLiteral("Yeni ") + lowerName + QStringLiteral(" kaydı oluşturuldu")};
    return c;
}

QCoro::Task<> MemberAuthBase::refreshCurrentUser()
{
    const std::optional<SignedIn> user = signedIn();
    if (!user || !m_profile.fetchRecord)
        co_return;
    auto self = shared_from_this();
    const qint64 id = user->id;
    const ApiResponse r = co_await m_profile.fetchRecord(id);
    // Only the same member's record replaces the one shown.
    const std::optional<SignedIn> now = signedIn();
    // The member may have signed out or changed during the request. If 5 asked and 8 is signed in
    // now, the reply is dropped; a record carrying another id is dropped as well.
    if (r.success && r.payload().is_object() && now && now->id == id && recordId(r.payload()) == id)
        applySignedIn(r.payload());
}

std::optional<QString> MemberAuthBase::chosen(const QString &code)
{
    return code.isEmpty() ? std::nullopt : std::optional<QString>(code);
}

std::optional<QDate> MemberAuthBase::recordDate(const QString &text)
{
    // The day of "yyyy-MM-dd", "yyyy-MM-ddTHH:mm:ss" and "yyyy-MM-dd HH:mm:ss".
    const QDate date = QDate::fromString(text.trimmed().left(10), Qt::ISODate);
    return date.isValid() ? std::optional<QDate>(date) : std::nullopt;
}

// A missing date becomes an empty string.
std::string MemberAuthBase::dateText(const std::optional<QDate> &date)
{
    return date ? date->toString(QStringLiteral("yyyy-MM-dd")).toStdString() : std::string();
}

// Returns false silently when nobody is signed in or a save is running; only an empty name brings
// a message. saveProfile does not repeat these checks, so they belong before it.
bool MemberAuthBase::canSaveProfile(const QString &name) const
{
    if (!signedIn() || isSavingProfile())
        return false;
    if (name.trimmed().isEmpty()) {
        showError(kHata, QStringLiteral("Ad soyad boş bırakılamaz"));
        return false;
    }
    return true;
}

QCoro::Task<bool> MemberAuthBase::saveProfile(Json body)
{
    auto self = shared_from_this();
    isSavingProfile = true;
    const ApiResponse r = co_await m_profile.updateProfile(std::move(body));
    isSavingProfile = false;
    if (!r.success) {
        showError(kHata, r.message);
        co_return false;
    }
    // Awaited before the signal, so listeners run after the attempt to re-read the record.
    co_await refreshCurrentUser();
    Q_EMIT profileSaved();
    showSuccess(QStringLiteral("Başarılı ✅"), QStringLiteral("Profil bilgileriniz güncellendi"));
    co_return true;
}

QCoro::Task<> MemberAuthBase::pickAndUploadPhoto()
{
    const std::optional<SignedIn> user = signedIn();
    if (!user || isUploadingPhoto() || !m_profile.uploadPhoto)
        co_return;
    const std::optional<QString> picked = co_await ProfilFotografi::sec();
    // A cancelled choice ends here without a message.
    if (!picked)
        co_return;
    const QString path = *picked;
    auto self = shared_from_this();
    const qint64 id = user->id;
    isUploadingPhoto = true;
    uploadProgress = 0.0;
    // Holds only a weak pointer, so a late progress call neither keeps the controller alive nor
    // touches it once it is gone. A total of zero or less is skipped, which avoids a division by
    // zero; 256 of 1024 bytes gives 0.25.
    const ApiUploadProgress progress
        = [guard = std::weak_ptr<Controller>(self), this](qint64 sent, qint64 total) {
              if (const auto alive = guard.lock(); alive && total > 0)
                  uploadProgress = double(sent) / double(total);
          };
    const QString name = QFileInfo(path).fileName();
    const ApiResponse r = co_await m_profile.uploadPhoto(id, path, name, progress);
    isUploadingPhoto = false;
    if (!r.success) {
        showError(kHata,
                  r.message.isEmpty() ? QStringLiteral("Fotoğraf yüklenirken bir hata oluştu")
                                      : r.message);
        co_return;
    }
    // Set explicitly, because the last progress call need not have reported the full size.
    uploadProgress = 1.0;
    co_await refreshCurrentUser();
    showSuccess(QStringLiteral("Başarılı ✅"), QStringLiteral("Profil fotoğrafınız güncellendi"));
}
