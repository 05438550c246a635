/*
 * Owns the one notification facility, building the desktop one at the first instance() call or at
 * the next call after a null was set.
 */
#include "local_notifications.h"

#include "desktop_local_notifications.h"

namespace {
std::unique_ptr<LocalNotifications> &slot()
{
    static std::unique_ptr<LocalNotifications> notifications;
    return notifications;
}
} // namespace

LocalNotifications &LocalNotifications::instance()
{
    auto &notifications = slot();
    if (!notifications)
        notifications = std::make_unique<DesktopLocalNotifications>();
    return *notifications;
}

// Destroys the previous facility, so references from instance() must not outlive this call.
void LocalNotifications::setInstance(std::unique_ptr<LocalNotifications> notifications)
{
    slot() = std::move(notifications);
}
