#pragma once

#include "ortak_controllers/ortak_fixture.h"
#include "services/memory_credential_store.h"
#include "support/recording_notifier.h"

#include "core/navigation/app_navigator.h"
#include "core/preferences.h"
#include "modules/veli/controllers/veli_auth_controller.h"
#include "services/credential_store.h"

// A fake service, an in-memory credential store, recorded snackbars and a
// navigator over the routes the parent's flows open.
class VeliFixture : public OrtakFixture
{
public:
    static inline const QString kPath = QStringLiteral("veli/veliler.php");
    static inline const QString kDevamsizlik = QStringLiteral("veli/veli_devamsizlik.php");

    void setUpParent(QList<RouteEntry> table = {})
    {
        setUpAll();
        auto keys = std::make_unique<MemoryCredentialStore>();
        store = keys.get();
        CredentialStore::setInstance(std::move(keys));
        for (const char *key :
             {"veli_remember_me", "veli_saved_phone", "veli_saved_password", "veli_auto_login"})
            Preferences::instance().remove(QString::fromLatin1(key));
        notifier = std::make_unique<RecordingNotifier>();
        if (table.isEmpty()) {
            for (const char *name : {"/veli/login",
                                     "/veli/register",
                                     "/veli/home",
                                     "/veli/profil-duzenle",
                                     "/role-selection"})
                table.append({QString::fromLatin1(name), {}, {}, RouteTransition::fade});
        }
        nav = std::make_unique<AppNavigator>(table);
        nav->replaceAll(QStringLiteral("/veli/login"));
    }
    void tearDownParent()
    {
        nav.reset();
        notifier.reset();
        CredentialStore::setInstance(nullptr);
        store = nullptr;
        tearDownAll();
    }

    std::shared_ptr<VeliAuthController> controller()
    {
        auto c = VeliAuthController::bul();
        QCoreApplication::processEvents();
        return c;
    }

    // Answers the account endpoint by action (a request without one is "");
    // unlisted actions succeed.
    void answer(const QHash<QString, FakeService::Reply> &byAction)
    {
        service->respond(kPath, [byAction](const FakeService::Request &r) {
            const QString action = json::stringAt(r.json, "action");
            return byAction.value(action, FakeService::json(Json{{"success", true}}));
        });
    }

    static Json parent(qint64 id, const Json &cocukId = 7)
    {
        return Json{{"id", id},
                    {"ad_soyad", "Hülya Arslan"},
                    {"email", "hulya@ornek.tr"},
                    {"telefon", "5423334455"},
                    {"kurum_id", 1},
                    {"cocuk_id", cocukId},
                    {"cocuk_adi", "Zeynep Arslan"},
                    {"cocuk_sinifi", "12"},
                    {"cocuk_okulu", "Bilgi Koleji"}};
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
