/*
 * Backs a settings page with observable values that views read, and keeps the switches in
 * Preferences through one table. Loading walks the table once the event loop runs after init; a
 * setter looks its member up in the same table, changes it and writes it. The password change
 * checks the fields, then awaits the service found in Di, with the progress flag raised only
 * around that wait. Outcomes reach the user through UserNotifier.
 */
#include "ayarlar_controller.h"

#include "core/di.h"
#include "core/logging/nv_logger.h"
#include "core/preferences.h"
#include "core/user_notifier.h"
#include "password_changer.h"
#include "theme_toggle.h"

#include <QTimer>

using namespace std::chrono_literals;

namespace {
// Prefixes a short name for the store: "push" is kept as "ayarlar_push".
QString key(const char *shortName)
{
    return QStringLiteral("ayarlar_") + QLatin1String(shortName);
}

void notice(const QString &title, const QString &message)
{
    UserNotifier::show({UserNotifier::Kind::info, title, message, 2000ms,
                        QColor::fromRgba(0xFF005DA9), QColor(Qt::white)});
}
} // namespace

// The timer is bound to this object, so it does not fire into a controller destroyed before the
// event loop gets to it.
void AyarlarController::onInit()
{
    // Read after init returns, as the stored values arrive later.
    QTimer::singleShot(0, this, [this] { loadPrefs(); });
}

// Ties each short key to its member. Loading and saving both go through this table, so a switch
// missing here is neither read nor written. After a key is renamed, the value stored under the old
// name is no longer read and the default applies again.
const AyarlarController::Switch AyarlarController::kSwitches[6] = {
    {"push", &AyarlarController::pushBildirim},
    {"email", &AyarlarController::emailBildirim},
    {"sms", &AyarlarController::smsBildirim},
    {"calisma", &AyarlarController::calismaHatirlatma},
    {"cevrimici", &AyarlarController::cevrimiciDurum},
    {"konum", &AyarlarController::konumPaylasimi},
};

void AyarlarController::loadPrefs()
{
    const Preferences &p = Preferences::instance();
    // The value a switch holds now is the fallback, so a key not yet stored leaves the default
    // from the header. Assigning directly instead of through setSwitch writes nothing back, and Rx
    // notifies only when the value differs.
    for (const Switch &s : kSwitches)
        this->*s.value = p.boolean(key(s.key), (this->*s.value)());
}

void AyarlarController::setSwitch(Rx<bool> AyarlarController::*value, bool on)
{
    for (const Switch &s : kSwitches) {
        // Matched by member pointer, not by value, as several switches can be on at once.
        if (s.value == value) {
            this->*value = on;
            Preferences::instance().setValue(key(s.key), on);
            return;
        }
    }
}

void AyarlarController::setPushBildirim(bool on)
{
    setSwitch(&AyarlarController::pushBildirim, on);
}
void AyarlarController::setEmailBildirim(bool on)
{
    setSwitch(&AyarlarController::emailBildirim, on);
}
void AyarlarController::setSmsBildirim(bool on)
{
    setSwitch(&AyarlarController::smsBildirim, on);
}
void AyarlarController::setCalismaHatirlatma(bool on)
{
    setSwitch(&AyarlarController::calismaHatirlatma, on);
}
void AyarlarController::setCevrimiciDurum(bool on)
{
    setSwitch(&AyarlarController::cevrimiciDurum, on);
}
void AyarlarController::setKonumPaylasimi(bool on)
{
    setSwitch(&AyarlarController::konumPaylasimi, on);
}

void AyarlarController::toggleTheme()
{
    ThemeToggle::toggle();
}

void AyarlarController::preparePasswordDialog()
{
    currentPassword = QString();
    newPassword = QString();
    newPasswordAgain = QString();
    hideCurrentPassword = true;
    hideNewPassword = true;
    hideNewPasswordAgain = true;
}

bool AyarlarController::canChangePassword() const
{
    if (Di::instance().find<PasswordChanger>())
        return true;
    UserNotifier::error(QStringLiteral("Hata"),
                        QStringLiteral("Şifreniz bu ekrandan değiştirilemiyor."));
    return false;
}

QCoro::Task<bool> AyarlarController::changePassword()
{
    // Held in the coroutine frame, so the controller outlives the wait even when its page closes
    // meanwhile.
    auto self = sharedAs<AyarlarController>();
    // Copies taken before the wait: what is sent stays the same when the fields are edited or
    // emptied meanwhile.
    const QString current = currentPassword().trimmed();
    const QString next = newPassword().trimmed();
    const QString again = newPasswordAgain().trimmed();
    auto changer = Di::instance().find<PasswordChanger>();
    if (!canChangePassword())
        co_return false;
    if (current.isEmpty() || next.isEmpty() || again.isEmpty()) {
        UserNotifier::error(QStringLiteral("Hata"), QStringLiteral("Tüm alanları doldurun"));
        co_return false;
    }
    // Counted after trimming, in UTF-16 units: " abcde " is 5 long and is refused.
    if (next.size() < 6) {
        UserNotifier::error(QStringLiteral("Hata"), QStringLiteral("Yeni şifre en az 6 karakter olmalıdır"));
        co_return false;
    }
    if (next != again) {
        UserNotifier::error(QStringLiteral("Hata"), QStringLiteral("Yeni şifreler eşleşmiyor"));
        co_return false;
    }
    passwordChangeInProgress = true;
    PasswordChanger::Result result;
    try {
        result = co_await changer->change(current, next);
    } catch (...) {
        // A failing service never leaves the dialog busy for good.
        passwordChangeInProgress = false;
        // Must run inside the catch block, as there is no current exception after it.
        NvLogger::tag(QStringLiteral("Ayarlar"))
            .error(QStringLiteral("Şifre değiştirilemedi"), LogError::fromCurrentException());
        UserNotifier::error(QStringLiteral("Hata"),
                            QStringLiteral("Şifreniz güncellenemedi. Lütfen tekrar deneyin."));
        co_return false;
    }
    passwordChangeInProgress = false;
    if (!result.changed) {
        UserNotifier::error(QStringLiteral("Hata"), result.message.isEmpty()
                                                        ? QStringLiteral("Şifreniz güncellenemedi.")
                                                        : result.message);
        co_return false;
    }
    UserNotifier::success(QStringLiteral("Başarılı"), QStringLiteral("Şifreniz güncellendi"));
    co_return true;
}

void AyarlarController::shareApp()
{
    notice(QStringLiteral("Paylaş"), QStringLiteral("Nuvela uygulamasını arkadaşlarınızla paylaşın!"));
}
void AyarlarController::rateApp()
{
    notice(QStringLiteral("Değerlendirin"),
           QStringLiteral("Mağazada bizi değerlendirin! Bu özellik yakında eklenecektir."));
}
void AyarlarController::showFontSizeInfo()
{
    notice(QStringLiteral("Yazı Boyutu"), QStringLiteral("Bu özellik yakında eklenecektir."));
}
void AyarlarController::showLanguageInfo()
{
    notice(QStringLiteral("Dil"), QStringLiteral("Şu an yalnızca Türkçe desteklenmektedir."));
}

void AyarlarController::onClose()
{
    // Typed passwords do not stay in the fields once the controller closes.
    preparePasswordDialog();
}
