#pragma once

#include "ortak_controllers/ortak_fixture.h"
#include "services/memory_credential_store.h"
#include "support/recording_notifier.h"

#include "core/navigation/app_navigator.h"
#include "core/preferences.h"
#include "modules/ogrenci/controllers/ogrenci_auth_controller.h"
#include "services/credential_store.h"

// A fake service, an in-memory credential store, recorded snackbars and a
// navigator over the routes the student's sign-in flows open.
class OgrenciFixture : public OrtakFixture
{
public:
    static inline const QString kPath = QStringLiteral("ogrenci/ogrenciler.php");

    void setUpStudent(QList<RouteEntry> table = {})
    {
        setUpAll();
        auto keys = std::make_unique<MemoryCredentialStore>();
        store = keys.get();
        CredentialStore::setInstance(std::move(keys));
        for (const char *key : {"ogrenci_remember", "ogrenci_phone", "ogrenci_password"})
            Preferences::instance().remove(QString::fromLatin1(key));
        notifier = std::make_unique<RecordingNotifier>();
        if (table.isEmpty()) {
            for (const char *name : {"/ogrenci/login",
                                     "/ogrenci/register",
                                     "/ogrenci/forgot-password",
                                     "/ogrenci/home",
                                     "/ogrenci/calisma-plani",
                                     "/ogrenci/mesajlar-sayfa",
                                     "/role-selection"})
                table.append({QString::fromLatin1(name), {}, {}, RouteTransition::fade});
        }
        nav = std::make_unique<AppNavigator>(table);
        nav->replaceAll(QStringLiteral("/ogrenci/login"));
    }
    void tearDownStudent()
    {
        nav.reset();
        notifier.reset();
        CredentialStore::setInstance(nullptr);
        store = nullptr;
        tearDownAll();
    }

    std::shared_ptr<OgrenciAuthController> controller()
    {
        auto c = OgrenciAuthController::bul();
        QCoreApplication::processEvents();
        return c;
    }

    // Answers the student endpoint by action; unlisted actions succeed.
    void answer(const QHash<QString, FakeService::Reply> &byAction)
    {
        service->respond(kPath, [byAction](const FakeService::Request &r) {
            const QString action = json::stringAt(r.json, "action");
            return byAction.value(action, FakeService::json(Json{{"success", true}}));
        });
    }

    static FakeService::Reply record(const Json &id, const char *name, const Json &kurumId = 0)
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
