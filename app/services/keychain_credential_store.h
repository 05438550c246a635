#pragma once

#include "credential_store.h"

// The credential store through qtkeychain (Secret Service, KWallet,
// Windows Credential Manager, macOS Keychain), service name "nuvela".
class KeychainCredentialStore : public CredentialStore
{
public:
    QCoro::Task<std::optional<QString>> read(QString key) override;
    QCoro::Task<bool> write(QString key, QString secret) override;
    QCoro::Task<bool> remove(QString key) override;
};
