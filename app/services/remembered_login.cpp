/*
 * Keeps one login across two stores, with the preferences deciding whether the credential store is
 * read for a password. Both operations are coroutines that may suspend on the credential store, so
 * they work from a local copy of the keys.
 */
#include "remembered_login.h"

#include "credential_store.h"

#include "core/preferences.h"

RememberedLogin::RememberedLogin(Keys keys)
    : m_keys(std::move(keys))
{}

QCoro::Task<RememberedLogin::Saved> RememberedLogin::load() const
{
    // Copied before the first suspension, so nothing after a `co_await` has to reach through
    // `this`.
    const Keys keys = m_keys;
    Preferences &prefs = Preferences::instance();
    if (prefs.contains(keys.passwordEntry)) {
        const QString old = prefs.text(keys.passwordEntry);
        // Leaves the preferences even when the store cannot take it: a
        // password is never kept in the clear.
        prefs.remove(keys.passwordEntry);
        // Flushes the removal before the coroutine can suspend on the credential store.
        prefs.sync();
        if (!old.isEmpty())
            co_await CredentialStore::instance().write(keys.passwordEntry, old);
    }
    Saved saved;
    saved.rememberMe = prefs.boolean(keys.rememberMe, false);
    if (saved.rememberMe) {
        saved.phone = prefs.text(keys.phone);
        // A password that cannot be read comes back empty, while the choice and the phone are
        // still returned.
        saved.password
            = (co_await CredentialStore::instance().read(keys.passwordEntry)).value_or(QString());
    }
    co_return saved;
}

QCoro::Task<bool> RememberedLogin::save(bool remember, QString phone, QString password) const
{
    const Keys keys = m_keys;
    Preferences &prefs = Preferences::instance();
    // Each preferences write reaches the disk: only what changed is written.
    if (!prefs.contains(keys.rememberMe) || prefs.boolean(keys.rememberMe, !remember) != remember)
        prefs.setValue(keys.rememberMe, remember);
    if (!remember) {
        if (prefs.contains(keys.phone))
            prefs.remove(keys.phone);
        // Clearing reports true without regard to the result of this removal; false is kept for a
        // password that was not stored.
        co_await CredentialStore::instance().remove(keys.passwordEntry);
        co_return true;
    }
    if (!prefs.contains(keys.phone) || prefs.text(keys.phone) != phone.trimmed())
        prefs.setValue(keys.phone, phone.trimmed());
    co_return co_await CredentialStore::instance().write(keys.passwordEntry, password.trimmed());
}
