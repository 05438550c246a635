/*
 * Stores registrations by string key and runs the controller life cycle around them: init() once
 * an object is stored, close() once its entry is taken out. Eager and lazy registrations share one
 * table, and a newly stored key is also noted under the innermost open scope, from which
 * removeScope() later works.
 */
#include "di.h"

Di &Di::instance()
{
    static Di di;
    return di;
}

void Di::putErased(const QString &key, std::shared_ptr<void> object, Controller *controller,
                   bool permanent)
{
    // The old controller is closed before the new object is stored, so the key does not have two
    // live registrations.
    if (m_entries.contains(key))
        removeErased(key);
    m_entries.insert(key, Entry{object, controller, {}, permanent});
    // Storing and recording come before init(), so an init() that looks up its own key finds the
    // object.
    recordInScope(key);
    if (controller)
        controller->init();
}

void Di::lazyPutErased(const QString &key, std::function<Made()> factory, bool permanent)
{
    if (m_entries.contains(key))
        return; // an existing registration is kept
    m_entries.insert(key, Entry{{}, nullptr, std::move(factory), permanent});
    recordInScope(key);
}

std::shared_ptr<void> Di::findErased(const QString &key)
{
    auto it = m_entries.find(key);
    if (it == m_entries.end())
        return {};
    if (!it->object && it->factory) {
        // A copy, because the call may change the table and destroy the entry that holds the
        // function while it is still running.
        auto factory = it->factory;
        Made made = factory();
        // The factory may have touched the container; look the entry up again.
        it = m_entries.find(key);
        if (it == m_entries.end())
            return made.object;
        it->object = made.object;
        it->controller = made.controller;
        if (made.controller)
            made.controller->init();
    }
    return it->object;
}

bool Di::removeErased(const QString &key)
{
    auto it = m_entries.find(key);
    if (it == m_entries.end())
        return false;
    // Moved out so that the object stays owned while close() runs, and a close() that looks up
    // this key finds no entry.
    Entry entry = std::move(*it);
    m_entries.erase(it);
    if (entry.controller)
        entry.controller->close();
    return true;
}

void Di::recordInScope(const QString &key)
{
    if (m_openScopes.isEmpty())
        return;
    QStringList &keys = m_scopes[m_openScopes.last()];
    if (!keys.contains(key))
        keys.append(key);
}

void Di::beginScope(quint64 scopeId)
{
    m_openScopes.append(scopeId);
}

void Di::endScope()
{
    if (!m_openScopes.isEmpty())
        m_openScopes.removeLast();
}

void Di::removeScope(quint64 scopeId)
{
    // take() yields an own list of keys, so the loop does not depend on what a close() does to the
    // scopes. Keys removed earlier are skipped.
    const QStringList keys = m_scopes.take(scopeId);
    for (const QString &key : keys) {
        auto it = m_entries.constFind(key);
        if (it != m_entries.constEnd() && !it->permanent)
            removeErased(key);
    }
}

QStringList Di::scopeKeys(quint64 scopeId) const
{
    return m_scopes.value(scopeId);
}

void Di::reset()
{
    // Works on a copy of the keys, as each removal changes the table.
    const QStringList keys = m_entries.keys();
    for (const QString &key : keys)
        removeErased(key);
    m_scopes.clear();
    m_openScopes.clear();
}
