/*
 * Stands in for the platform's notifications by appending each call to a public list and finishing
 * at once, so a test can read back what was asked and in which order. Nothing is shown, and
 * cancelling does not take an entry out of `scheduled`.
 */
#pragma once

#include "platform/local_notifications.h"

#include <QList>

// Records what the lesson alarms ask of the platform's notifications.
class RecordingNotifications : public LocalNotifications
{
public:
    struct Scheduled
    {
        int id;
        QString title;
        QString body;
        QDateTime at;
        QString payload;
        NotificationDetails details;
    };
    QStringList categories;
    QList<Scheduled> scheduled;
    QList<int> cancelled;
    QList<int> shown;

    QCoro::Task<> initialize(NotificationCategory category) override
    {
        categories.append(category.id);
        co_return;
    }
    QCoro::Task<> schedule(int id,
                           QString title,
                           QString body,
                           QDateTime at,
                           NotificationDetails details,
                           QString payload) override
    {
        // Filled by position: the struct has payload before details, the reverse of the parameter
        // order.
        scheduled.append({id, title, body, at, payload, details});
        co_return;
    }
    QCoro::Task<> show(int id, QString, QString, NotificationDetails, QString) override
    {
        shown.append(id);
        co_return;
    }
    QCoro::Task<> cancel(int id) override
    {
        cancelled.append(id);
        co_return;
    }
};
