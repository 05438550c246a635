#pragma once

#include <QCoroTask>
#include <QString>

#include <stdexcept>

class PushMessagingError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The push-messaging client that gives this device's token. The desktop has
// no push service, so its token request fails with PushMessagingError.
class PushMessaging
{
public:
    virtual ~PushMessaging() = default;
    // The device token, empty when the client gives none.
    virtual QCoro::Task<QString> token() = 0;
    // The platform word sent with a registered token.
    virtual QString platform() const = 0;

    static PushMessaging &current();
    // The previous one is returned; nullptr goes back to the desktop client.
    static PushMessaging *install(PushMessaging *client);
};
