#pragma once

#include "local_notifications.h"

// The desktop has no local-notification back end: set-up succeeds, while
// showing, cancelling and scheduling report that they are not implemented.
class DesktopLocalNotifications : public LocalNotifications
{
public:
    QCoro::Task<> initialize(QString category) override;
    QCoro::Task<> schedule(int id, QString title, QString body, QDateTime at,
                           QString payload) override;
    QCoro::Task<> show(int id, QString title, QString body, QString payload) override;
    QCoro::Task<> cancel(int id) override;
};
