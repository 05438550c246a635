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
    };
    QStringList categories;
    QList<Scheduled> scheduled;
    QList<int> cancelled;
    QList<int> shown;

    QCoro::Task<> initialize(QString category) override
    {
        categories.append(category);
        co_return;
    }
    QCoro::Task<> schedule(int id, QString title, QString body, QDateTime at, QString payload) override
    {
        scheduled.append({id, title, body, at, payload});
        co_return;
    }
    QCoro::Task<> show(int id, QString, QString, QString) override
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
