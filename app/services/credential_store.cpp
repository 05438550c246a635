/*
 * Holds one process-wide credential store, built on first request; replacing it destroys the old
 * one, so references taken earlier must not be kept.
 */
#include "credential_store.h"

#include "keychain_credential_store.h"

namespace {
std::unique_ptr<CredentialStore> &slot()
{
    static std::unique_ptr<CredentialStore> store;
    return store;
}
} // namespace

CredentialStore &CredentialStore::instance()
{
    auto &store = slot();
    if (!store)
        store = std::make_unique<KeychainCredentialStore>();
    return *store;
}

void CredentialStore::setInstance(std::unique_ptr<CredentialStore> store)
{
    slot() = std::move(store);
}
