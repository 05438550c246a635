/*
 * Binds the shared role fixture to the student's sign-in controller, so a test only has to choose
 * its route table and the answers of the fake service. Set-up and tear-down belong in pairs around
 * each test.
 */
#pragma once

#include "support/role_auth_fixture.h"

#include "modules/ogrenci/controllers/ogrenci_auth_controller.h"

// The role's sign-in fixture with its keys, routes and records.
class OgrenciFixture : public RoleAuthFixture<OgrenciAuthController>
{
public:
    static inline const QString kPath = QStringLiteral("ogrenci/ogrenciler.php");

    // Both brace lists are filled by position, so a new entry has to match the order that
    // setUpRole expects. Without an argument the role's set-up receives an empty table.
    void setUpStudent(QList<RouteEntry> table = {})
    {
        setUpRole({QStringLiteral("ogrenci_remember"),
                   QStringLiteral("ogrenci_phone"),
                   QStringLiteral("ogrenci_password")},
                  {QStringLiteral("/ogrenci/login"),
                   QStringLiteral("/ogrenci/register"),
                   QStringLiteral("/ogrenci/forgot-password"),
                   QStringLiteral("/ogrenci/home"),
                   QStringLiteral("/ogrenci/calisma-plani"),
                   QStringLiteral("/ogrenci/mesajlar-sayfa")},
                  std::move(table));
    }
    void tearDownStudent() { tearDownRole(); }

    // Answers the role's endpoint by action ("" for a body without one);
    // unlisted actions succeed.
    void answer(const QHash<QString, FakeService::Reply> &byAction) { answerAt(kPath, byAction); }

    static FakeService::Reply record(const Json &id, const char *name, const Json &kurumId = 0)
    {
        return memberRecord(id, name, kurumId);
    }
};
