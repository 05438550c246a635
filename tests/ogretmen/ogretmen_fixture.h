#pragma once

#include "ortak_controllers/ortak_fixture.h"
#include "services/memory_credential_store.h"
#include "support/recording_notifier.h"

#include "core/navigation/app_navigator.h"
#include "core/preferences.h"
#include "modules/ogretmen/controllers/ogretmen_auth_controller.h"
#include "services/credential_store.h"

// A fake service, an in-memory credential store, recorded snackbars and a
// navigator over the routes the teacher's sign-in flows open.
class OgretmenFixture : public OrtakFixture
{
public:
    static inline const QString kPath = QStringLiteral("ogretmen/ogretmenler.php");

    void setUpTeacher(QList<RouteEntry> table = {})
    {
        setUpAll();
        auto keys = std::make_unique<MemoryCredentialStore>();
        store = keys.get();
        CredentialStore::setInstance(std::move(keys));
        for (const char *key :
             {"ogretmen_remember_me", "ogretmen_saved_phone", "ogretmen_auto_login"})
            Preferences::instance().remove(QString::fromLatin1(key));
        notifier = std::make_unique<RecordingNotifier>();
        if (table.isEmpty()) {
            for (const char *name :
                 {"/ogretmen/login", "/ogretmen/register", "/ogretmen/home", "/role-selection"})
                table.append({QString::fromLatin1(name), {}, {}, RouteTransition::fade});
        }
        nav = std::make_unique<AppNavigator>(table);
        nav->replaceAll(QStringLiteral("/ogretmen/login"));
    }
    void tearDownTeacher()
    {
        nav.reset();
        notifier.reset();
        CredentialStore::setInstance(nullptr);
        store = nullptr;
        tearDownAll();
    }

    std::shared_ptr<OgretmenAuthController> controller()
    {
        auto c = OgretmenAuthController::bul();
        QCoreApplication::processEvents();
        return c;
    }

    // Answers the teacher endpoint by action ("" for a body without one);
    // unlisted actions succeed.
    void answer(const QHash<QString, FakeService::Reply> &byAction)
    {
        service->respond(kPath, [byAction](const FakeService::Request &r) {
            const QString action = json::stringAt(r.json, "action");
            return byAction.value(action, FakeService::json(Json{{"success", true}}));
        });
    }

    static FakeService::Reply record(const Json &id, const char *name, const Json &kurumId = 0)
    {
        return data(
            Json{{"id", id}, {"ad_soyad", name}, {"kurum_id", kurumId}, {"brans", "Fizik"}});
    }

    std::shared_ptr<OgretmenAuthController> signIn(qint64 kurumId = 1)
    {
        auto auth = OgretmenAuthController::bul();
        auth->signInWithRecord(Json{{"id", 1},
                                    {"ad_soyad", "Mehmet Öztürk"},
                                    {"email", "mehmet@bilgikoleji.k12.tr"},
                                    {"okul_adi", "Bilgi Koleji"},
                                    {"brans", "Matematik"},
                                    {"sehir", "İstanbul"},
                                    {"ilce", "Kadıköy"},
                                    {"ogrenci_sayisi", 120},
                                    {"sinif_sayisi", 5},
                                    {"deneyim_yili", 12},
                                    {"kurum_id", kurumId}});
        return auth;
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
