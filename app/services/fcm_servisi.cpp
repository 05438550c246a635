/*
 * Fetches the device's push token and posts it to the server together with the user's id and role.
 * Both steps are coroutines that catch standard exceptions and write them to the developer log, so
 * a caller gets no error back.
 */
#include "fcm_servisi.h"

#include "core/logging/dev_log.h"
#include "platform/push_messaging.h"
#include "services/api_services/api_call.h"

#include <exception>

namespace {
void yaz(const QString &text)
{
    DevLog::write(QStringLiteral("FCM"), text);
}

Json kayitGovdesi(const QString &token, qint64 id, const QString &rol)
{
    return ApiCall::body("register",
                         {{"rol", rol},
                          {"id", id},
                          {"token", token},
                          {"platform", PushMessaging::current().platform()}});
}
} // namespace

// The role is taken by value because the coroutine still needs it after the wait for the token. An
// empty token ends the call without a message.
QCoro::Task<> FcmServisi::kullaniciAyarla(qint64 id, QString rol)
{
    try {
        const QString token = co_await PushMessaging::current().token();
        if (token.isEmpty())
            co_return;
        co_await tokenSunucuyaYolla(token, id, rol);
    } catch (const std::exception &e) {
        yaz(QStringLiteral("FCM kullaniciAyarla hata: ") + QString::fromUtf8(e.what()));
    }
}

QCoro::Task<> FcmServisi::tokenSunucuyaYolla(QString token, qint64 id, QString rol)
{
    // Ids start at 1 here: 0 or a negative id sends nothing and logs nothing.
    if (id <= 0)
        co_return;
    // Building the body is inside the try as well, so an exception from there is logged like one
    // from the request.
    try {
        co_await ApiBase::post(ApiCall::url(QStringLiteral("ortak/fcm.php")),
                               kayitGovdesi(token, id, rol));
    } catch (const std::exception &e) {
        yaz(QStringLiteral("FCM register hata: ") + QString::fromUtf8(e.what()));
    }
}
