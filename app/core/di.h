#pragma once

#include "controller.h"

#include <QHash>
#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>

// The dependency container: one instance of a type per optional tag.
// Registrations made while a route's binding runs are recorded under that
// route, and removed (controllers closed) when the route leaves the stack,
// unless they were registered as permanent.
class Di
{
public:
    static Di &instance();

    template<typename T>
    std::shared_ptr<T> put(std::shared_ptr<T> object, const QString &tag = {}, bool permanent = false)
    {
        putErased(key<T>(tag), object, controllerOf(object.get()), permanent);
        return object;
    }

    // Registers a factory run on the first find; the object then stays.
    template<typename T>
    void lazyPut(std::function<std::shared_ptr<T>()> factory, const QString &tag = {},
                 bool permanent = false)
    {
        lazyPutErased(
            key<T>(tag),
            [factory = std::move(factory)]() -> Made {
                auto object = factory();
                return {object, controllerOf(object.get())};
            },
            permanent);
    }

    // The registered object, made now when it was registered lazily; null when none.
    template<typename T>
    std::shared_ptr<T> find(const QString &tag = {})
    {
        return std::static_pointer_cast<T>(findErased(key<T>(tag)));
    }

    // The registered object, or one made by `make` and registered for the whole run.
    template<typename T>
    std::shared_ptr<T> findOrPut(const std::function<std::shared_ptr<T>()> &make, const QString &tag = {})
    {
        if (auto found = find<T>(tag))
            return found;
        return put<T>(make(), tag, true);
    }

    template<typename T>
    bool isRegistered(const QString &tag = {}) const
    {
        return m_entries.contains(key<T>(tag));
    }

    // Removes a registration and closes its controller; false when none.
    template<typename T>
    bool remove(const QString &tag = {})
    {
        return removeErased(key<T>(tag));
    }

    // Scope of a route's binding: registrations made in between belong to it.
    void beginScope(quint64 scopeId);
    void endScope();
    void removeScope(quint64 scopeId);
    QStringList scopeKeys(quint64 scopeId) const;

    // Removes everything (tests).
    void reset();

    template<typename T>
    static QString key(const QString &tag)
    {
        return QString::fromLatin1(typeid(T).name()) + u'#' + tag;
    }

private:
    struct Made
    {
        std::shared_ptr<void> object;
        Controller *controller = nullptr;
    };
    struct Entry
    {
        std::shared_ptr<void> object;
        Controller *controller = nullptr;
        std::function<Made()> factory;
        bool permanent = false;
    };

    template<typename T>
    static Controller *controllerOf(T *object)
    {
        if constexpr (std::is_base_of_v<Controller, T>)
            return object;
        else
            return nullptr;
    }

    void putErased(const QString &key, std::shared_ptr<void> object, Controller *controller, bool permanent);
    void lazyPutErased(const QString &key, std::function<Made()> factory, bool permanent);
    std::shared_ptr<void> findErased(const QString &key);
    bool removeErased(const QString &key);
    void recordInScope(const QString &key);

    QHash<QString, Entry> m_entries;
    QHash<quint64, QStringList> m_scopes;
    QList<quint64> m_openScopes;
};
