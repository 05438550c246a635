#pragma once

#include "ortak_controllers/ortak_fixture.h"
#include "services/memory_credential_store.h"
#include "support/recording_notifier.h"

#include "core/navigation/app_navigator.h"
#include "core/preferences.h"
#include "services/credential_store.h"

#include <QStringList>

// A fake service, an in-memory credential store, recorded snackbars and a
// navigator over the routes one role's sign-in flows open. `Auth` is the
// role's controller with its `bul()`.
template<class Auth>
class RoleAuthFixture : public OrtakFixture
{
public:
    // `preferences`: the role's saved-login keys, removed first; `routes`:
    // the navigator's table when `table` is empty (and "/role-selection");
    // the first route opens.
    void setUpRole(const QStringList &preferences,
                   const QStringList &routes,
                   QList<RouteEntry> table = {})
    {
        setUpAll();
        auto keys = std::make_unique<MemoryCredentialStore>();
        store = keys.get();
        CredentialStore::setInstance(std::move(keys));
        for (const QString &key : preferences)
            Preferences::instance().remove(key);
        notifier = std::make_unique<RecordingNotifier>();
        if (table.isEmpty()) {
            for (const QString &name : routes + QStringList{QStringLiteral("/role-selection")})
                table.append({name, {}, {}, RouteTransition::fade});
        }
        nav = std::make_unique<AppNavigator>(table);
        nav->replaceAll(routes.value(0));
    }
    void tearDownRole()
    {
        nav.reset();
        notifier.reset();
        CredentialStore::setInstance(nullptr);
        store = nullptr;
        tearDownAll();
    }

    std::shared_ptr<Auth> controller()
    {
        auto c = Auth::bul();
        QCoreApplication::processEvents();
        return c;
    }

    // Answers `path` by the body's action ("" for a body without one);
    // unlisted actions succeed.
    void answerAt(const QString &path, const QHash<QString, FakeService::Reply> &byAction)
    {
        service->respond(path, [byAction](const FakeService::Request &r) {
            const QString action = json::stringAt(r.json, "action");
            return byAction.value(action, FakeService::json(Json{{"success", true}}));
        });
    }
    // A member's record: its id, name and institution, then `more` keys.
    static FakeService::Reply
    memberRecord(const Json &id, const char *name, const Json &kurumId, const Json &more = {})
    {
        Json record{{"id", id}, {"ad_soyad", name}, {"kurum_id", kurumId}};
        if (more.is_object())
            record.update(more);
        return data(record);
    }

    QString lastSnackbarText() const
    {
        const auto s = notifier->last();
        return s.title + u'|' + s.message;
    }

    MemoryCredentialStore *store = nullptr;
    std::unique_ptr<RecordingNotifier> notifier;
    std::unique_ptr<AppNavigator> nav;
};
