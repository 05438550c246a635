#pragma once

#include "support/role_auth_fixture.h"

#include "core/navigation/ui_animations.h"
#include "modules/admin/controllers/admin_auth_controller.h"
#include "modules/admin/controllers/admin_dashboard_controller.h"

#include <QApplication>

// A fake service answering the admin files by action, an in-memory
// credential store, recorded snackbars and a navigator over the admin routes.
class AdminFixture : public RoleAuthFixture<AdminAuthController>
{
public:
    static inline const QString kAdmin = QStringLiteral("auth/adminler.php");
    static inline const QString kDavet = QStringLiteral("auth/davet_kodlari.php");

    void setUpAdmin(QList<RouteEntry> table = {})
    {
        setUpRole({QStringLiteral("admin_remember_me"),
                   QStringLiteral("admin_saved_email"),
                   QStringLiteral("admin_saved_password")},
                  {QStringLiteral("/admin/login"),
                   QStringLiteral("/admin/register"),
                   QStringLiteral("/admin/home")},
                  std::move(table));
    }
    void tearDownAdmin() { tearDownRole(); }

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

    std::shared_ptr<AdminAuthController> auth() { return controller(); }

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
};
