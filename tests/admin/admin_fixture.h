#pragma once

#include "ortak_controllers/ortak_fixture.h"
#include "services/memory_credential_store.h"
#include "support/recording_notifier.h"

#include "core/navigation/app_navigator.h"
#include "core/navigation/ui_animations.h"
#include "core/preferences.h"
#include "modules/admin/controllers/admin_auth_controller.h"
#include "modules/admin/controllers/admin_dashboard_controller.h"
#include "services/credential_store.h"

#include <QApplication>

// A fake service answering the admin files by action, an in-memory
// credential store, recorded snackbars and a navigator over the admin routes.
class AdminFixture : public OrtakFixture
{
public:
    static inline const QString kAdmin = QStringLiteral("auth/adminler.php");
    static inline const QString kDavet = QStringLiteral("auth/davet_kodlari.php");

    void setUpAdmin(QList<RouteEntry> table = {})
    {
        setUpAll();
        auto keys = std::make_unique<MemoryCredentialStore>();
        store = keys.get();
        CredentialStore::setInstance(std::move(keys));
        for (const char *key : {"admin_remember_me", "admin_saved_email", "admin_saved_password"})
            Preferences::instance().remove(QString::fromLatin1(key));
        notifier = std::make_unique<RecordingNotifier>();
        if (table.isEmpty()) {
            for (const char *name :
                 {"/admin/login", "/admin/register", "/admin/home", "/role-selection"})
                table.append({QString::fromLatin1(name), {}, {}, RouteTransition::fade});
        }
        nav = std::make_unique<AppNavigator>(table);
        nav->replaceAll(QStringLiteral("/admin/login"));
    }
    void tearDownAdmin()
    {
        nav.reset();
        notifier.reset();
        CredentialStore::setInstance(nullptr);
        store = nullptr;
        tearDownAll();
    }

    // A test's start and end: animations off; at the end every window goes
    // before the teardown.
    void startTest()
    {
        setUpAdmin();
        UiAnimations::setEnabled(false);
    }
    void endTest()
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            w->deleteLater();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        tearDownAdmin();
    }

    std::shared_ptr<AdminAuthController> auth()
    {
        auto c = AdminAuthController::bul();
        QCoreApplication::processEvents();
        return c;
    }

    // Answers a file by action (query, else body); unlisted actions succeed
    // with an empty list.
    void answer(const QString &path, const QHash<QString, FakeService::Reply> &byAction)
    {
        service->respond(path, [byAction](const FakeService::Request &r) {
            QString action = r.queryValue(QStringLiteral("action"));
            if (action.isEmpty())
                action = json::stringAt(r.json, "action");
            return byAction.value(action, data(Json::array()));
        });
    }

    static FakeService::Reply admin(const Json &id = 1, const char *name = "Deniz Aksoy")
    {
        return data(Json{{"id", id},
                         {"ad_soyad", name},
                         {"email", "admin@nuvela.com.tr"},
                         {"rol", "super_admin"}});
    }

    // Signs an administrator in through the login.
    std::shared_ptr<AdminAuthController> signIn(qint64 id = 1)
    {
        auto c = auth();
        service->enqueue(kAdmin, admin(id));
        c->emailController = QStringLiteral("admin@nuvela.com.tr");
        c->passwordController = QStringLiteral("nuvela123");
        run(c->login());
        return c;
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
