/*
 * Gives out the installed push client or else a desktop one whose token request fails.
 */
#include "push_messaging.h"

#include <utility>

namespace {
class DesktopPushMessaging : public PushMessaging
{
public:
    QCoro::Task<QString> token() override
    {
        throw PushMessagingError("Bu platformda anlık bildirim servisi yok");
        // Never reached, but co_return makes this a coroutine, so the exception is kept in the
        // task and thrown where it is awaited.
        co_return QString();
    }
    QString platform() const override { return QStringLiteral("linux"); }
};

PushMessaging *g_installedPushMessaging = nullptr;
} // namespace

PushMessaging &PushMessaging::current()
{
    static DesktopPushMessaging desktop;
    return g_installedPushMessaging ? *g_installedPushMessaging : desktop;
}

PushMessaging *PushMessaging::install(PushMessaging *client)
{
    return std::exchange(g_installedPushMessaging, client);
}
