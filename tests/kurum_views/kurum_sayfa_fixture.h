#pragma once

#include "ortak_controllers/ortak_fixture.h"
#include "services/memory_credential_store.h"
#include "support/recording_notifier.h"
#include "support/scenario_service.h"

#include "core/clock.h"
#include "core/navigation/app_navigator.h"
#include "core/navigation/ui_animations.h"
#include "modules/kurum/controllers/kurum_auth_controller.h"
#include "modules/kurum/views/kurum_home_view.h"
#include "modules/kurum/views/ofis/ofis_form_dialog.h"
#include "modules/kurum/views/ofis/ofis_kart_model.h"
#include "modules/kurum/views/ofis/ofis_sayfa_view.h"
#include "routes/app_pages.h"
#include "services/cache_service.h"
#include "services/credential_store.h"
#include "widgets/stat_card.h"

#include <QPointer>
#include <QTest>

#include <concepts>
#include <functional>
#include <memory>

// The institution's pages under test: a fake service, fresh caches, an
// in-memory key store, recorded snackbars and no animations; signed in, the
// scenario service answers and its institution is signed in.
class KurumSayfaFixture : public OrtakFixture
{
public:
    using Saat = std::function<QDateTime()>;

    // Later than every stamp of the scenario, so that a change moves the newest one.
    static QDateTime senaryoSaati() { return QDateTime(QDate(2026, 3, 2), QTime(9, 0)); }

    // Nobody signed in; `saat` is the clock when given.
    void setUpPages(Saat saat = {})
    {
        setUpAll();
        UiAnimations::setEnabled(false);
        CacheService::init(); // start-up opens the institution cache
        CredentialStore::setInstance(std::make_unique<MemoryCredentialStore>());
        notifier = std::make_unique<RecordingNotifier>();
        if (saat)
            Clock::setSource(std::move(saat));
    }
    // The scenario service answers what the test does not script.
    void setUpScenario()
    {
        scenario = std::make_unique<ScenarioService>();
        QString error;
        QVERIFY2(scenario->load(QStringLiteral(NUVELA_SCENARIO_DIR), &error), qPrintable(error));
        scenario->attach(*service);
    }
    // The scenario's institution signed in, at `saat`.
    void setUpSignedIn(Saat saat = &senaryoSaati)
    {
        setUpPages(std::move(saat));
        setUpScenario();
        signIn();
    }
    void tearDownPages()
    {
        nav.reset();
        scenario.reset();
        notifier.reset();
        CredentialStore::setInstance(nullptr);
        tearDownAll();
    }

    // The scenario's institution signs in as its login page does.
    void signIn()
    {
        auto auth = KurumAuthController::bul();
        auth->telefonController = QStringLiteral("2163450012");
        auth->sifreController = QStringLiteral("nuvela123");
        run(auth->login());
        QVERIFY(auth->currentKurum());
    }

    // The scenario's second institution signs in in place of the first.
    void signInSecond()
    {
        auto auth = KurumAuthController::bul();
        run(auth->logout());
        auth->telefonController = QStringLiteral("3124560021");
        auth->sifreController = QStringLiteral("nuvela123");
        run(auth->login());
        QVERIFY(auth->currentKurum());
    }
    // The navigator over the program's routes, made on first use.
    AppNavigator &navigator()
    {
        if (!nav)
            nav = std::make_unique<AppNavigator>(AppPages::pages());
        return *nav;
    }
    // The institution home on its page `index`, `width` wide, shown.
    std::unique_ptr<KurumHomeView> openHome(int index, int width, int height = 900)
    {
        navigator().replaceAll(QStringLiteral("/kurum/home"));
        KurumAuthController::bul()->changeTabDesktop(index);
        auto home = std::make_unique<KurumHomeView>();
        home->resize(width, height);
        home->show();
        return home;
    }

    // Shows `page` and waits for its first load: until `loaded` holds.
    template<typename Loaded>
    static bool openPage(QWidget &page, Loaded loaded)
    {
        page.show();
        return QTest::qWaitFor(loaded);
    }

    // A back-office page `width` wide, shown until its first load gave rows.
    static bool ac(OfisSayfaView &page, int width = 900)
    {
        page.resize(width, 800);
        return openPage(page, [&] { return !page.controller()->yukleniyor() && page.model()->rowCount() > 0; });
    }
    // The row of the page's model whose title is `baslik`; -1 when none.
    static int satir(const OfisSayfaView &page, const QString &baslik)
    {
        for (int i = 0; i < page.model()->rowCount(); ++i) {
            if (page.model()->kart(i).baslik == baslik)
                return i;
        }
        return -1;
    }
    // The value a summary card `etiket` shows; "yok" without such a card.
    static QString ozetKartDegeri(const QWidget &page, const QString &etiket)
    {
        const auto *kart = page.findChild<StatCard *>(QStringLiteral("ozet_") + etiket);
        return kart ? kart->value() : QStringLiteral("yok");
    }
    // The titles of the page's cards in order, "#" for a group header.
    static QStringList kartBasliklari(const OfisSayfaView &page)
    {
        QStringList out;
        for (int i = 0; i < page.model()->rowCount(); ++i)
            out << (page.model()->grupMu(i) ? QStringLiteral("#") : page.model()->kart(i).baslik);
        return out;
    }
    // The `T` shown in `w`'s window; null when none showed in time.
    template<typename T>
    static QPointer<T> bekle(QWidget *w)
    {
        QPointer<T> out;
        if (!QTest::qWaitFor([&] { return bool(out = w->window()->findChild<T *>()) && out->isVisible(); }))
            return {};
        return out;
    }

    // The page's form `ad` opened, as its dialog shows; null when none showed.
    static QPointer<OfisFormDialog> formuAc(OfisSayfaView &page, const QString &ad = QStringLiteral("ekle"))
    {
        page.formAc(ad);
        return bekle<OfisFormDialog>(&page);
    }

    // The requests of `path`: all of them, or those of `action` (query or body).
    QList<FakeService::Request> requestsTo(const QString &path, const QString &action = {}) const
    {
        if (!action.isNull())
            return actions(path, action);
        QList<FakeService::Request> out;
        for (const auto &r : service->requests()) {
            if (r.path.endsWith(path))
                out << r;
        }
        return out;
    }
    // The last snackbar as "title|message".
    QString lastSnackbar() const
    {
        const auto s = notifier->last();
        return s.title + u'|' + s.message;
    }
    // The reply `govde`, answered after `ms`.
    static FakeService::Reply gecikenYanit(const Json &govde, int ms)
    {
        FakeService::Reply r = FakeService::json(govde);
        r.delay = std::chrono::milliseconds(ms);
        return r;
    }
    // Lets queued work and the replies on their way run, in short passes.
    static void settle(int passes = 20)
    {
        for (int i = 0; i < passes; ++i) {
            QCoreApplication::processEvents();
            QTest::qWait(5);
        }
    }

    // The widths a page is looked at, as a test's data column "width".
    static void widths()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("500") << 500;
        QTest::newRow("900") << 900;
        QTest::newRow("1400") << 1400;
    }
    // A `Page` closed while the scenario's reply to its first request of
    // `path` is held back: once the reply comes, nothing is touched; `path`
    // is then answered as usual and the next `Page` shows what `shown` checks.
    // With `tutulacak`, its first that many requests of `path` are held.
    template<typename Page, typename Shown>
        requires std::invocable<Shown &, Page &>
    void closedWhileHeld(const QString &path, Shown shown, int tutulacak = 1)
    {
        auto kalan = std::make_shared<int>(tutulacak);
        service->respond(path, [this, kalan](const FakeService::Request &r) {
            FakeService::Reply reply = scenario->answer(r);
            if (*kalan > 0)
                reply.heldAs = QStringLiteral("tut");
            --*kalan;
            return reply;
        });
        {
            Page page;
            page.show();
            QTRY_COMPARE(service->heldCount(QStringLiteral("tut")), tutulacak);
        }
        service->release(QStringLiteral("tut"));
        settle();
        service->respond(path, [this](const FakeService::Request &r) { return scenario->answer(r); });
        Page next;
        QVERIFY(shown(next));
    }
    // The same, the next page loaded with `rows` rows.
    template<typename Page>
    void closedWhileHeld(const QString &path, qsizetype rows)
    {
        closedWhileHeld<Page>(path, [rows](Page &next) { return ac(next) && next.model()->rowCount() == rows; });
    }

    std::unique_ptr<RecordingNotifier> notifier;
    std::unique_ptr<ScenarioService> scenario;
    std::unique_ptr<AppNavigator> nav;
};
