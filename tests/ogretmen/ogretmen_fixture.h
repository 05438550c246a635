/*
 * Prepares the teacher role for tests on top of the shared role fixture. A test calls setUpTeacher
 * first and tearDownTeacher last; between them answer scripts the endpoint's replies, and signIn
 * puts a user into the controller without the login form.
 */
#pragma once

#include "support/role_auth_fixture.h"

#include "modules/ogretmen/controllers/ogretmen_auth_controller.h"

// The role's sign-in fixture with its keys, routes and records.
class OgretmenFixture : public RoleAuthFixture<OgretmenAuthController>
{
public:
    static inline const QString kPath = QStringLiteral("ogretmen/ogretmenler.php");

    // With the default empty table a test gets no pages of its own and has to bring them, either
    // here or in its own navigator.
    void setUpTeacher(QList<RouteEntry> table = {})
    {
        setUpRole({QStringLiteral("ogretmen_remember_me"),
                   QStringLiteral("ogretmen_saved_phone"),
                   QStringLiteral("ogretmen_auto_login")},
                  {QStringLiteral("/ogretmen/login"),
                   QStringLiteral("/ogretmen/register"),
                   QStringLiteral("/ogretmen/home")},
                  std::move(table));
    }
    void tearDownTeacher() { tearDownRole(); }

    // Answers the role's endpoint by action ("" for a body without one);
    // unlisted actions succeed.
    void answer(const QHash<QString, FakeService::Reply> &byAction) { answerAt(kPath, byAction); }

    // The branch is Fizik here but Matematik in signIn, so a test can tell which of the two
    // records it is looking at.
    static FakeService::Reply record(const Json &id, const char *name, const Json &kurumId = 0)
    {
        return memberRecord(id, name, kurumId, Json{{"brans", "Fizik"}});
    }

    // Other tests rely on these values: the profile's location row, for example, is built from
    // Kadıköy and İstanbul.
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
};
