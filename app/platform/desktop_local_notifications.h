#pragma once

#include "local_notifications.h"

#include <QHash>
#include <QObject>
#include <QStringList>

#include <chrono>
#include <memory>
#include <optional>

class QTimer;

// Local notifications on the desktop notification service
// (org.freedesktop.Notifications on the session bus). Scheduled
// notifications are delivered while the program runs: each waits on a timer
// that is checked against the injectable clock at least every `recheck`, so
// a changed clock (or a suspended machine) still delivers on time. Where no
// notification service answers, every call fails with LocalNotificationError
// and the developer log says so once.
class DesktopLocalNotifications : public QObject, public LocalNotifications
{
    Q_OBJECT
public:
    explicit DesktopLocalNotifications(std::chrono::milliseconds recheck = std::chrono::minutes(1));
    ~DesktopLocalNotifications() override;

    QCoro::Task<> initialize(NotificationCategory category) override;
    QCoro::Task<> schedule(int id,
                           QString title,
                           QString body,
                           QDateTime at,
                           NotificationDetails details,
                           QString payload) override;
    QCoro::Task<> show(
        int id, QString title, QString body, NotificationDetails details, QString payload) override;
    QCoro::Task<> cancel(int id) override;

    // Ids waiting for their time.
    QList<int> pendingIds() const { return m_pending.keys(); }

private:
    struct Pending;
    QCoro::Task<> requireService();
    QCoro::Task<>
    notify(int id, QString title, QString body, NotificationDetails details, QString payload);
    void arm(int id);
    void deliver(int id);

    std::chrono::milliseconds m_recheck;
    QHash<QString, NotificationCategory> m_categories;
    std::optional<QStringList> m_capabilities; // empty: not asked yet
    bool m_unavailable = false;
    bool m_reportedUnavailable = false;
    QHash<int, uint> m_serverIds; // our id -> the service's id of the shown notification
    QHash<int, std::shared_ptr<Pending>> m_pending;
};
