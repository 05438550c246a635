/*
 * Keeps secrets in a plain hash that a test can fill or inspect directly, and completes each
 * coroutine without suspending.
 */
#pragma once

#include "services/credential_store.h"

#include <QHash>

// A credential store in memory; `available` false acts like a system without one.
class MemoryCredentialStore : public CredentialStore
{
public:
    QHash<QString, QString> secrets;
    bool available = true;

    QCoro::Task<std::optional<QString>> read(QString key) override
    {
        // An unavailable store and an unknown key look the same to the caller.
        if (!available || !secrets.contains(key))
            co_return std::nullopt;
        co_return secrets.value(key);
    }
    QCoro::Task<bool> write(QString key, QString secret) override
    {
        if (!available)
            co_return false;
        secrets.insert(key, secret);
        co_return true;
    }
    QCoro::Task<bool> remove(QString key) override
    {
        if (!available)
            co_return false;
        // Removing an absent key still reports true.
        secrets.remove(key);
        co_return true;
    }
};
