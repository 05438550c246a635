#pragma once

#include <QCoroTask>
#include <QDateTime>
#include <QString>

#include <memory>
#include <stdexcept>

// A failure of the platform's local-notification facility.
class LocalNotificationError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The platform's local notifications. Every failure is thrown as
// LocalNotificationError.
class LocalNotifications
{
public:
    virtual ~LocalNotifications() = default;

    // Sets the facility up with one category and its actions ("done" "Tamam",
    // "snooze" "5 dk Ertele") where the platform has categories.
    virtual QCoro::Task<> initialize(QString category) = 0;
    virtual QCoro::Task<> schedule(int id, QString title, QString body, QDateTime at,
                                   QString payload) = 0;
    virtual QCoro::Task<> show(int id, QString title, QString body, QString payload) = 0;
    virtual QCoro::Task<> cancel(int id) = 0;

    static LocalNotifications &instance();
    // Replaces the facility (tests); null restores the desktop one.
    static void setInstance(std::unique_ptr<LocalNotifications> notifications);
};
