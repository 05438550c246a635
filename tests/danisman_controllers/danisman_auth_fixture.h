#pragma once

#include "ortak_controllers/ortak_fixture.h"
#include "services/memory_credential_store.h"
#include "support/recording_notifier.h"

#include "core/navigation/app_navigator.h"
#include "core/preferences.h"
#include "modules/danisman/controllers/danisman_auth_controller.h"
#include "services/credential_store.h"

// A fake service, an in-memory credential store, recorded snackbars and a
// navigator over the routes the sign-in flows open.
class DanismanAuthFixture : public OrtakFixture
{
public:
    static inline const QString kPath = QStringLiteral("danisman/danismanlar.php");

    void setUpAuth()
    {
        setUpAll();
        auto keys = std::make_unique<MemoryCredentialStore>();
        store = keys.get();
        CredentialStore::setInstance(std::move(keys));
        for (const char *key :
             {"danisman_remember_me", "danisman_saved_phone", "danisman_saved_password"})
            Preferences::instance().remove(QString::fromLatin1(key));
        notifier = std::make_unique<RecordingNotifier>();
        QList<RouteEntry> table;
        for (const char *name : {"/danisman/login",
                                 "/danisman/register",
                                 "/danisman/forgot-password",
                                 "/danisman/home",
                                 "/role-selection"})
            table.append({QString::fromLatin1(name), {}, {}, RouteTransition::fade});
        nav = std::make_unique<AppNavigator>(table);
        nav->replaceAll(QStringLiteral("/danisman/login"));
    }
    void tearDownAuth()
    {
        nav.reset();
        notifier.reset();
        CredentialStore::setInstance(nullptr);
        store = nullptr;
        tearDownAll();
    }

    std::shared_ptr<DanismanAuthController> controller()
    {
        auto c = DanismanAuthController::bul();
        QCoreApplication::processEvents();
        return c;
    }

    // Answers the counsellor endpoint by action; unlisted actions succeed.
    void answer(const QHash<QString, FakeService::Reply> &byAction)
    {
        service->respond(kPath, [byAction](const FakeService::Request &r) {
            const QString action = json::stringAt(r.json, "action");
            return byAction.value(action, FakeService::json(Json{{"success", true}}));
        });
    }

    static FakeService::Reply record(qint64 id, const char *name, const Json &kurumId = nullptr)
    {
        return data(Json{{"id", id}, {"ad_soyad", name}, {"kurum_id", kurumId}});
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
