#pragma once

#include <QCoroTask>
#include <QString>

// A role's remembered login: the choice and the phone in the preferences,
// the password only in the credential store. Without a credential store the
// password is not remembered at all.
class RememberedLogin
{
public:
    struct Keys
    {
        QString rememberMe;    // preferences, boolean
        QString phone;         // preferences, text
        QString passwordEntry; // credential store entry; also the old preferences key
    };
    struct Saved
    {
        bool rememberMe = false;
        QString phone;
        QString password;
    };

    explicit RememberedLogin(Keys keys);

    // A password an earlier installation left in the preferences moves to
    // the credential store (and leaves the preferences) on the way.
    QCoro::Task<Saved> load() const;
    // Stores the login, or clears it when `remember` is false. False when the
    // password was to be kept but the credential store did not take it.
    QCoro::Task<bool> save(bool remember, QString phone, QString password) const;

private:
    Keys m_keys;
};
