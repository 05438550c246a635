/*
 * Gives the shared role fixture what is particular to the parent: preference keys, routes,
 * endpoint paths and a sample record. Tests call setUpParent before use and tearDownParent after
 * it.
 */
#pragma once

#include "support/role_auth_fixture.h"

#include "modules/veli/controllers/veli_auth_controller.h"

// The role's sign-in fixture with its keys, routes and records.
class VeliFixture : public RoleAuthFixture<VeliAuthController>
{
public:
    static inline const QString kPath = QStringLiteral("veli/veliler.php");
    static inline const QString kDevamsizlik = QStringLiteral("veli/veli_devamsizlik.php");

    // The table is empty unless given; the home tests pass the application's own pages so that
    // opening a route builds the real view.
    void setUpParent(QList<RouteEntry> table = {})
    {
        setUpRole({QStringLiteral("veli_remember_me"),
                   QStringLiteral("veli_saved_phone"),
                   QStringLiteral("veli_saved_password"),
                   QStringLiteral("veli_auto_login")},
                  {QStringLiteral("/veli/login"),
                   QStringLiteral("/veli/register"),
                   QStringLiteral("/veli/home"),
                   QStringLiteral("/veli/profil-duzenle")},
                  std::move(table));
    }
    void tearDownParent() { tearDownRole(); }

    // Answers the role's endpoint by action ("" for a body without one);
    // unlisted actions succeed.
    void answer(const QHash<QString, FakeService::Reply> &byAction) { answerAt(kPath, byAction); }

    // The child is a Json value with 7 as its default, and 0 gives a parent without a linked
    // child. Tests that need another field changed edit the returned copy.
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
};
