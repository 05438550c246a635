#pragma once

#include "support/role_auth_fixture.h"

#include "modules/danisman/controllers/danisman_auth_controller.h"

// The role's sign-in fixture with its keys, routes and records.
class DanismanAuthFixture : public RoleAuthFixture<DanismanAuthController>
{
public:
    static inline const QString kPath = QStringLiteral("danisman/danismanlar.php");

    void setUpAuth()
    {
        setUpRole({QStringLiteral("danisman_remember_me"),
                   QStringLiteral("danisman_saved_phone"),
                   QStringLiteral("danisman_saved_password")},
                  {QStringLiteral("/danisman/login"),
                   QStringLiteral("/danisman/register"),
                   QStringLiteral("/danisman/forgot-password"),
                   QStringLiteral("/danisman/home")});
    }
    void tearDownAuth() { tearDownRole(); }

    // Answers the role's endpoint by action ("" for a body without one);
    // unlisted actions succeed.
    void answer(const QHash<QString, FakeService::Reply> &byAction) { answerAt(kPath, byAction); }

    static FakeService::Reply record(qint64 id, const char *name, const Json &kurumId = nullptr)
    {
        return memberRecord(id, name, kurumId);
    }
};
