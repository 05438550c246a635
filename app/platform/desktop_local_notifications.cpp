#include "desktop_local_notifications.h"

QCoro::Task<> DesktopLocalNotifications::initialize(QString)
{
    co_return;
}

QCoro::Task<> DesktopLocalNotifications::schedule(int, QString, QString, QDateTime, QString)
{
    throw LocalNotificationError("zonedSchedule() has not been implemented");
    co_return;
}

QCoro::Task<> DesktopLocalNotifications::show(int, QString, QString, QString)
{
    throw LocalNotificationError("show() has not been implemented");
    co_return;
}

QCoro::Task<> DesktopLocalNotifications::cancel(int)
{
    throw LocalNotificationError("cancel() has not been implemented");
    co_return;
}
