#pragma once

#include "support/role_auth_fixture.h"

#include "modules/kurum/controllers/kurum_auth_controller.h"
#include "modules/kurum/controllers/ofis/kurum_ofis_controller.h"
#include "services/cache_service.h"

#include <QElapsedTimer>
#include <QThreadPool>

// A fake service, an in-memory credential store, recorded snackbars and a
// navigator over the routes the institution's sign-in flows open.
class KurumFixture : public RoleAuthFixture<KurumAuthController>
{
public:
    static inline const QString kPath = QStringLiteral("kurum/kurum/kurumlar.php");
    static inline const QString kUsers = QStringLiteral("kurum/kurum/kurum_kullanici_yonetimi.php");
    static inline const QString kStaff = QStringLiteral("kurum/kurum_personel/kurum_personel.php");

    void setUpKurum()
    {
        setUpRole({QStringLiteral("kurum_remember_me"),
                   QStringLiteral("kurum_saved_phone"),
                   QStringLiteral("kurum_saved_password"),
                   QStringLiteral("kurum_auto_login")},
                  {QStringLiteral("/kurum/login"),
                   QStringLiteral("/kurum/register"),
                   QStringLiteral("/kurum/forgot-password"),
                   QStringLiteral("/kurum/home")});
        CacheService::init(); // start-up opens the institution cache
    }
    // Set up with institution `id` signed in, the sign-in's requests and
    // snackbars cleared.
    void setUpSignedIn(qint64 id)
    {
        setUpKurum();
        auto auth = controller();
        signIn(*auth, id);
        QVERIFY(auth->currentKurum());
        service->clear();
        notifier->clear();
    }
    void tearDownKurum()
    {
        finishLeftoverWork();
        tearDownRole();
    }

    // What a test left running (a reload it started, a list decoded on a
    // worker, a retry) goes to this test's service, not the next test's:
    // waits until the workers are idle and no request has come for a few
    // passes (one second at the most).
    void finishLeftoverWork()
    {
        QElapsedTimer clock;
        clock.start();
        qsizetype seen = -1;
        int quiet = 0;
        while (quiet < 3 && clock.elapsed() < 1000) {
            QThreadPool::globalInstance()->waitForDone(100);
            QTest::qWait(10);
            const qsizetype now = service->requests().size();
            quiet = now == seen ? quiet + 1 : 0;
            seen = now;
        }
    }

    // The registered controller of type T after its first load, with the
    // requests and snackbars of that load cleared.
    template<typename T>
    std::shared_ptr<T> settled()
    {
        auto c = KurumOfisController::bulVeyaKaydet<T>();
        if (!QTest::qWaitFor([&] { return !c->yukleniyor(); }, 3000))
            qWarning("the first load is still running");
        finishLeftoverWork();
        service->clear();
        notifier->clear();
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
};
