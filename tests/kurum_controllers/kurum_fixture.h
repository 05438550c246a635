#pragma once

#include "ortak_controllers/ortak_fixture.h"
#include "services/memory_credential_store.h"
#include "support/recording_notifier.h"

#include "core/navigation/app_navigator.h"
#include "core/preferences.h"
#include "modules/kurum/controllers/kurum_auth_controller.h"
#include "services/cache_service.h"
#include "services/credential_store.h"

// A fake service, an in-memory credential store, recorded snackbars and a
// navigator over the routes the institution's sign-in flows open.
class KurumFixture : public OrtakFixture
{
public:
    static inline const QString kPath = QStringLiteral("kurum/kurum/kurumlar.php");
    static inline const QString kUsers = QStringLiteral("kurum/kurum/kurum_kullanici_yonetimi.php");
    static inline const QString kStaff = QStringLiteral("kurum/kurum_personel/kurum_personel.php");

    void setUpKurum()
    {
        setUpAll();
        CacheService::init(); // start-up opens the institution cache
        auto keys = std::make_unique<MemoryCredentialStore>();
        store = keys.get();
        CredentialStore::setInstance(std::move(keys));
        for (const char *key :
             {"kurum_remember_me", "kurum_saved_phone", "kurum_saved_password", "kurum_auto_login"})
            Preferences::instance().remove(QString::fromLatin1(key));
        notifier = std::make_unique<RecordingNotifier>();
        QList<RouteEntry> table;
        for (const char *name : {"/kurum/login",
                                 "/kurum/register",
                                 "/kurum/forgot-password",
                                 "/kurum/home",
                                 "/role-selection"})
            table.append({QString::fromLatin1(name), {}, {}, RouteTransition::fade});
        nav = std::make_unique<AppNavigator>(table);
        nav->replaceAll(QStringLiteral("/kurum/login"));
    }
    void tearDownKurum()
    {
        nav.reset();
        notifier.reset();
        CredentialStore::setInstance(nullptr);
        store = nullptr;
        tearDownAll();
    }

    std::shared_ptr<KurumAuthController> controller()
    {
        auto c = KurumAuthController::bul();
        QCoreApplication::processEvents();
        return c;
    }

    // Answers the institution account endpoint by action; unlisted ones succeed.
    void answer(const QHash<QString, FakeService::Reply> &byAction)
    {
        service->respond(kPath, [byAction](const FakeService::Request &r) {
            const QString action = r.queryValue(QStringLiteral("action")).isEmpty()
                                       ? json::stringAt(r.json, "action")
                                       : r.queryValue(QStringLiteral("action"));
            return byAction.value(action, FakeService::json(Json{{"success", true}}));
        });
    }

    static FakeService::Reply kurum(qint64 id, const char *name)
    {
        return data(Json{{"id", id},
                         {"kurum_adi", name},
                         {"ogrenci_sayisi", 120},
                         {"danisman_sayisi", 4},
                         {"ogretmen_sayisi", 9},
                         {"veli_sayisi", 80},
                         {"rating", 4.5}});
    }

    void signIn(KurumAuthController &c, qint64 id = 7)
    {
        answer({{QStringLiteral("login"), kurum(id, "Bilgi Koleji")}});
        c.telefonController = QStringLiteral("2163450012");
        c.sifreController = QStringLiteral("nuvela123");
        run(c.login());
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
