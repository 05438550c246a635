#pragma once

#include <QCoroTask>
#include <QString>

// The change-password operation of the signed-in role's account service,
// registered in Di by that role. Without one, no password can be changed here.
class PasswordChanger
{
public:
    struct Result
    {
        bool changed = false;
        QString message; // the service's text when it refused
    };
    virtual ~PasswordChanger() = default;
    virtual QCoro::Task<Result> change(const QString &current, const QString &next) = 0;
};
