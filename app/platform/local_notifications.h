#pragma once

#include <QCoroTask>
#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>

#include <memory>
#include <stdexcept>

// A failure of the platform's local-notification facility.
class LocalNotificationError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// A notification category and its actions (identifier, label), set up once.
struct NotificationCategory
{
    QString id;
    QList<QPair<QString, QString>> actions;
};

// How a notification is presented: its channel, category, ticker text and
// how insistent it is; each platform uses what it knows of these.
struct NotificationDetails
{
    QString channelId;
    QString channelName;
    QString channelDescription;
    QString category;
    QString ticker;
    bool urgent = false;     // maximum importance and priority, shown on the lock screen
    bool alarmSound = false; // an alarm's sound
};

// The platform's local notifications. Every failure is thrown as
// LocalNotificationError.
class LocalNotifications
{
public:
    virtual ~LocalNotifications() = default;

    // Sets the facility up with one category and its actions where the
    // platform has categories.
    virtual QCoro::Task<> initialize(NotificationCategory category) = 0;
    virtual QCoro::Task<> schedule(int id,
                                   QString title,
                                   QString body,
                                   QDateTime at,
                                   NotificationDetails details,
                                   QString payload)
        = 0;
    virtual QCoro::Task<>
    show(int id, QString title, QString body, NotificationDetails details, QString payload) = 0;
    virtual QCoro::Task<> cancel(int id) = 0;

    static LocalNotifications &instance();
    // Replaces the facility (tests); null restores the desktop one.
    static void setInstance(std::unique_ptr<LocalNotifications> notifications);
};
