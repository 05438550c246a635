#pragma once

#include <QCoroTask>
#include <QString>

#include <memory>
#include <optional>

// The operating system's protected credential store. There is no insecure
// fallback: when the store is unavailable, nothing is remembered.
class CredentialStore
{
public:
    virtual ~CredentialStore() = default;

    // The stored secret, or none when missing or the store is unavailable.
    virtual QCoro::Task<std::optional<QString>> read(QString key) = 0;
    // False when the store did not take it.
    virtual QCoro::Task<bool> write(QString key, QString secret) = 0;
    virtual QCoro::Task<bool> remove(QString key) = 0;

    static CredentialStore &instance();
    // Replaces the store (tests); null restores the system store.
    static void setInstance(std::unique_ptr<CredentialStore> store);
};
