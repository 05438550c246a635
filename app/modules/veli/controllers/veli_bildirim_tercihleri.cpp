/*
 * Reads and saves the absence-notification choices of the signed-in parent's linked child. yukle()
 * fills the two switches and sets okundu, which kaydet() requires through kaydedilebilir() before
 * it sends them back. Both take the parent and child ids before waiting and check afterwards that
 * the object still exists.
 */
#include "veli_bildirim_tercihleri.h"

#include "core/user_notifier.h"
#include "modules/veli/controllers/veli_auth_controller.h"
#include "services/api_services/veli_api_service.h"

#include <QPointer>

namespace {
// Accepts true, 1 and 1.0. Anything else, such as null, 2 or the text "1", counts as off.
bool on(const Json &v)
{
    return (v.is_boolean() && v.get<bool>()) || (v.is_number_integer() && v.get<qint64>() == 1)
           || (v.is_number_float() && v.get<double>() == 1.0);
}
} // namespace

VeliBildirimTercihleri::VeliBildirimTercihleri(std::shared_ptr<VeliAuthController> auth,
                                               QObject *parent)
    : QObject(parent)
    , m_auth(std::move(auth))
{}

QCoro::Task<> VeliBildirimTercihleri::yukle()
{
    const std::optional<VeliModel> user = m_auth->currentUser();
    const std::optional<qint64> child = user ? user->linkedChild() : std::nullopt;
    if (!child) {
        // Nothing to ask about: the defaults stand, and saving says why not.
        yukleniyor = false;
        okundu = true;
        co_return;
    }
    // Numbers each read so that only the latest one counts. If read 2 starts while read 1 waits,
    // reply 1 finds m_token at 2 and leaves without touching the values or yukleniyor.
    const int token = ++m_token;
    QPointer<VeliBildirimTercihleri> self(this);
    yukleniyor = true;
    hata = QString();
    const ApiResponse r = co_await VeliApiService::veliBildirimTercihleriGet(user->id, *child);
    // self is tested first because m_token belongs to the object that may be gone.
    if (!self || token != m_token)
        co_return;
    const Json &data = r.payload();
    if (r.success && data.is_object()) {
        devamsizlikSms = on(json::member(data, "devamsizlik_sms"));
        devamsizlikPush = on(json::member(data, "devamsizlik_push"));
        okundu = true;
    } else {
        // okundu is left as it was: a first failed read keeps saving closed, a later one does not
        // close it.
        hata = r.message.isEmpty() ? QStringLiteral("Tercihler okunamadı") : r.message;
    }
    yukleniyor = false;
}

QCoro::Task<> VeliBildirimTercihleri::kaydet()
{
    if (kaydediliyor())
        co_return;
    const std::optional<VeliModel> user = m_auth->currentUser();
    const std::optional<qint64> child = user ? user->linkedChild() : std::nullopt;
    // Checked before kaydedilebilir() so that a parent without a linked child gets an explanation,
    // not silence.
    if (!child) {
        UserNotifier::Snackbar s{UserNotifier::Kind::warning,
                                 QStringLiteral("Bilgi"),
                                 QStringLiteral("Çocuk bilgisi henüz bağlı değil"),
                                 std::chrono::milliseconds(3000)};
        UserNotifier::show(s);
        co_return;
    }
    if (!kaydedilebilir())
        co_return;
    QPointer<VeliBildirimTercihleri> self(this);
    kaydediliyor = true;
    const ApiResponse r = co_await VeliApiService::veliBildirimTercihleriSet(
        user->id, *child, devamsizlikSms(), devamsizlikPush());
    if (!self)
        co_return;
    // Cleared before the outcome is looked at, so a failed save can be repeated.
    kaydediliyor = false;
    if (r.success)
        RoleAuthController::showSuccess(QStringLiteral("Başarılı ✅"),
                                        QStringLiteral("Bildirim tercihleri kaydedildi"));
    else
        RoleAuthController::showError(QStringLiteral("Hata"), r.message);
}
