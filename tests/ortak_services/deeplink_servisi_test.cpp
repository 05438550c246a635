/*
 * Drives the appointment deep-link service from link to screen: a link string goes in through
 * DeepLinks, the service looks the code up at the fake backend, and the outcome is read from the
 * navigator's stack, the recorded snackbars and the request log. init() builds the fixture, a
 * notifier and a navigator and then starts the service without a start link, so a test has to do
 * little more than set a user and deliver a link. The signed-in user is set through NvLogger, and
 * whether it matches a side of the canned appointment decides if the detail page opens or the link
 * is kept.
 */
#include "ortak_controllers/ortak_fixture.h"
#include "support/recording_notifier.h"
#include "support/recording_platform.h"
#include "support/test_main.h"

#include "core/navigation/app_navigator.h"
#include "core/settings_keys.h"
#include "modules/ortak/controllers/randevu_controller.h"
#include "modules/ortak/controllers/deeplink_servisi.h"
#include "platform/deep_links.h"

#include <QUrlQuery>
#include <QWidget>

using namespace std::chrono_literals;

namespace {
const QString kPath = QStringLiteral("ortak/randevular.php");

// The pages are empty widgets: the tests look at route names and arguments, not at what a page
// draws.
RouteEntry sayfa(const char *name)
{
    return {QString::fromLatin1(name), [] { return new QWidget; }, {}, RouteTransition::fade};
}

// The backend's row for an appointment between ogrenci 2 and danisman 1. A test signs in as one of
// the two to have the link opened, or as another user to have it held back.
Json randevu(const char *kod, qint64 id = 42)
{
    return Json{{"id", id},
                {"talep_eden_id", 2},
                {"talep_eden_rol", "ogrenci"},
                {"talep_eden_ad", "Emre"},
                {"hedef_id", 1},
                {"hedef_rol", "danisman"},
                {"hedef_ad", "Elif"},
                {"durum", "onaylandi"},
                {"konu", ""},
                {"kisa_kod", kod}};
}
} // namespace

class DeeplinkServisiTest : public QObject
{
    Q_OBJECT
    OrtakFixture f;
    std::unique_ptr<RecordingNotifier> notifier;
    std::unique_ptr<AppNavigator> nav;

    // Counts the requests that asked for this code. Each comparison adds 0 or 1, so requests to
    // other paths or for other codes leave the sum alone.
    int lookups(const QString &kod) const
    {
        int n = 0;
        for (const auto &r : f.service->requests())
            n += r.path.endsWith(kPath) && r.queryValue(QStringLiteral("kisa_kod")) == kod;
        return n;
    }
    // On an empty stack the index is -1, for which value() returns an empty string instead of
    // asserting, so waitUntil() can poll this at any moment.
    QString top() const { return nav->stackNames().value(nav->depth() - 1); }

private Q_SLOTS:
    void init()
    {
        f.setUpAll();
        notifier = std::make_unique<RecordingNotifier>();
        nav = std::make_unique<AppNavigator>(QList<RouteEntry>{sayfa("/anasayfa"),
                                                               sayfa("/role-selection"),
                                                               sayfa("/randevu/detay"),
                                                               sayfa("/danisman/home")});
        nav->replaceAll(QStringLiteral("/anasayfa"));
        SettingsKeys::kisaLinkHost.set(QStringLiteral("nuvela.com.tr"));
        // Kept short for the tests. otherUsersDoNotOpenIt waits 400 ms, longer than this, before
        // it concludes that nothing opened.
        DeeplinkServisi::setGirisBeklemesiForTests(300ms);
        f.service->respond(kPath, [](const FakeService::Request &r) {
            const QString kod = r.queryValue(QStringLiteral("kisa_kod"));
            // ABC is the one code that exists. Any other gets the 404 below, which the "unknown
            // code" row relies on.
            if (kod == u"ABC")
                return OrtakFixture::data(randevu("ABC"));
            return FakeService::json(Json{{"success", false}, {"message", "Randevu bulunamadı"}},
                                     404);
        });
        // DeepLinks is a singleton that outlives a test, so arguments left by an earlier one are
        // cleared before baslat() runs.
        DeepLinks::instance().setStartArguments({});
        QCoro::waitFor(DeeplinkServisi::baslat());
    }
    void cleanup()
    {
        // Torn down in the reverse order of init(): the service first, while the navigator and the
        // notifier it was started with still exist, and the fixture last.
        DeeplinkServisi::sifirlaForTests();
        nav.reset();
        notifier.reset();
        f.tearDownAll();
    }

    void bothFormsLookUpTheCode_data()
    {
        QTest::addColumn<QString>("link");
        QTest::newRow("scheme") << "nuvela://randevu/5?kod=ABC";
        QTest::newRow("short link") << "https://nuvela.com.tr/r/ABC/x";
        QTest::newRow("zero id") << "nuvela://randevu/0?kod=ABC";
        QTest::newRow("id not a number") << "nuvela://randevu/5x?kod=ABC";
    }
    void bothFormsLookUpTheCode()
    {
        QFETCH(QString, link);
        // Elif, danisman 1, is the hedef side of the canned row, so the link may open at once.
        NvLogger::I().setUser(QStringLiteral("Elif"), 1, QStringLiteral("danisman"));
        DeepLinks::instance().deliver(link);
        QVERIFY(f.waitUntil([&] { return top() == u"/randevu/detay"; }));
        QCOMPARE(lookups(QStringLiteral("ABC")), 1);
        // The code is the sole query key: the number in the link is not sent along.
        QCOMPARE(f.service->last().queryKeys(), QStringList{QStringLiteral("kisa_kod")});
        const auto args = nav->currentArguments().value<RandevuDetayArgs>();
        // 42 comes from the row that was looked up. No link here contains it, so the 5 or 0 in the
        // path cannot have been taken for the appointment's id.
        QCOMPARE(args.randevu.id, 42);
        QVERIFY(args.onKatil);
        QVERIFY(notifier->snackbars().isEmpty());
    }

    // sorgu is the number of requests expected: an unknown code has to be asked for, while a
    // missing or malformed one is turned down without asking.
    void badLinksShowTheMessage_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<int>("sorgu");
        QTest::newRow("unknown code") << "nuvela://randevu/5?kod=XYZ" << 1;
        QTest::newRow("no code") << "nuvela://randevu/5" << 0;
        QTest::newRow("malformed code") << "https://nuvela.com.tr/r/%27or%201" << 0;
    }
    void badLinksShowTheMessage()
    {
        QFETCH(QString, link);
        DeepLinks::instance().deliver(link);
        QVERIFY(f.waitUntil([&] { return !notifier->snackbars().isEmpty(); }));
        const auto s = notifier->last();
        QCOMPARE(s.title, QStringLiteral("Randevu"));
        QCOMPARE(s.message, QStringLiteral("Bağlantı geçersiz ya da süresi dolmuş."));
        QVERIFY(s.atTop);
        QTEST(f.service->count(kPath), "sorgu");
        // No test user is set here, yet the stack stays as init() left it: an unusable link ends
        // in the message and does not lead to the role chooser, and below nothing is kept for
        // later.
        QCOMPARE(nav->stackNames(), QStringList{QStringLiteral("/anasayfa")});
        QVERIFY(!DeeplinkServisi::bekleyen());
    }

    // Links that are not for an appointment pass in silence, unlike the bad ones above, which show
    // a message.
    void otherLinksAreIgnored()
    {
        DeepLinks::instance().deliver(QStringLiteral("https://evil.example/r/ABC"));
        DeepLinks::instance().deliver(QStringLiteral("nuvela://randevu"));
        // Neither a number nor a code: not an appointment link at all.
        DeepLinks::instance().deliver(QStringLiteral("nuvela://randevu/abc"));
        // An absence cannot be waited for, so the test gives a wrong reaction 100 ms to appear.
        QTest::qWait(100);
        QVERIFY(notifier->snackbars().isEmpty());
        QCOMPARE(f.service->count(kPath), 0);
    }

    // Nobody signed in: the role chooser, and the link opens after sign-in
    // once the sign-in has shown its home.
    void keptUntilASideSignsIn()
    {
        DeepLinks::instance().deliver(QStringLiteral("nuvela://randevu/5?kod=ABC"));
        QVERIFY(f.waitUntil([&] { return top() == u"/role-selection"; }));
        QVERIFY(DeeplinkServisi::bekleyen());
        QVERIFY(notifier->last().atTop);
        QCOMPARE(notifier->last().message, QStringLiteral("Randevuyu açmak için giriş yapın."));

        NvLogger::I().setUser(QStringLiteral("Elif"), 1, QStringLiteral("danisman"));
        // The home replaces the whole stack and the appointment is pushed on top of it, so going
        // back from the detail page leads home and not to the role chooser.
        nav->replaceAll(QStringLiteral("/danisman/home"));
        QVERIFY(f.waitUntil([&] { return top() == u"/randevu/detay"; }));
        QCOMPARE(nav->stackNames(),
                 (QStringList{QStringLiteral("/danisman/home"), QStringLiteral("/randevu/detay")}));
        QVERIFY(!DeeplinkServisi::bekleyen());
        // Two lookups in all: the link is looked up afresh after the sign-in.
        QCOMPARE(lookups(QStringLiteral("ABC")), 2);
    }

    void otherUsersDoNotOpenIt()
    {
        // The role matches the talep_eden side but the id does not, 9 against 2, so a matching
        // role alone does not open the link.
        NvLogger::I().setUser(QStringLiteral("Zeynep"), 9, QStringLiteral("ogrenci"));
        DeepLinks::instance().deliver(QStringLiteral("https://nuvela.com.tr/r/ABC"));
        QVERIFY(f.waitUntil([&] { return top() == u"/role-selection"; }));
        QVERIFY(DeeplinkServisi::bekleyen());
        QVERIFY(notifier->last().message.contains(QStringLiteral("açık olan hesaba ait değil")));
        // The same role, another user: still not opened, the link stays.
        NvLogger::I().setUser(QStringLiteral("Ayşe"), 3, QStringLiteral("danisman"));
        // The second lookup shows that the new user was noticed. Only then does the wait below,
        // longer than the 300 ms set in init(), say something about the page not opening.
        QVERIFY(f.waitUntil([&] { return lookups(QStringLiteral("ABC")) == 2; }));
        QTest::qWait(400);
        QVERIFY(!nav->stackNames().contains(QStringLiteral("/randevu/detay")));
        QVERIFY(DeeplinkServisi::bekleyen());
    }

    void startLinkIsHandled()
    {
        NvLogger::I().setUser(QStringLiteral("Emre"), 2, QStringLiteral("ogrenci"));
        DeepLinks::instance().setStartArguments({QStringLiteral("nuvela://randevu/1?kod=ABC")});
        // init() has already started the service once, without arguments. This further call is the
        // one that picks up the start link.
        QCoro::waitFor(DeeplinkServisi::baslat());
        QVERIFY(f.waitUntil([&] { return top() == u"/randevu/detay"; }));
        // Started again: one subscription, one handling per link.
        DeepLinks::instance().setStartArguments({});
        QCoro::waitFor(DeeplinkServisi::baslat());
        DeepLinks::instance().deliver(QStringLiteral("nuvela://randevu/1?kod=ABC"));
        // Depth 3 is /anasayfa with the detail page on it twice, once for the start link and once
        // for the delivered one.
        QVERIFY(f.waitUntil([&] { return nav->depth() == 3; }));
        QTest::qWait(100);
        // A second subscription would look the delivered link up twice and make this 3.
        QCOMPARE(lookups(QStringLiteral("ABC")), 2);
    }

    // A link handed over while the running copy is still starting is opened
    // once the service listens, not lost.
    void linkBeforeTheServiceStartsWaitsForIt()
    {
        NvLogger::I().setUser(QStringLiteral("Elif"), 1, QStringLiteral("danisman"));
        // Undoes the start made in init(), so that the link arrives while nobody listens.
        DeeplinkServisi::sifirlaForTests();
        DeepLinks::instance().deliver(QStringLiteral("nuvela://randevu/5?kod=ABC"));
        QTest::qWait(50);
        QCOMPARE(lookups(QStringLiteral("ABC")), 0);
        QCoro::waitFor(DeeplinkServisi::baslat());
        QVERIFY(f.waitUntil([&] { return top() == u"/randevu/detay"; }));
        // Starting once more must not replay the link that was held back, so the count below stays
        // at 1.
        QCoro::waitFor(DeeplinkServisi::baslat());
        QTest::qWait(100);
        QCOMPARE(lookups(QStringLiteral("ABC")), 1);
    }

    void joiningUsesTheRoomAndTheSubject()
    {
        // Both fakes stay alive until the end of the test, so they are in place when onKatil()
        // runs.
        FakeMediaDevices devices;
        RecordingUrlLauncher launcher;
        SettingsKeys::meetBaseUrl.set(QStringLiteral("https://meet.example.org"));
        NvLogger::I().setUser(QStringLiteral("Elif"), 1, QStringLiteral("danisman"));
        DeepLinks::instance().deliver(QStringLiteral("nuvela://randevu/5?kod=ABC"));
        QVERIFY(f.waitUntil([&] { return top() == u"/randevu/detay"; }));
        // Calls the callback handed over with the page's arguments, since the page itself is an
        // empty widget here.
        nav->currentArguments().value<RandevuDetayArgs>().onKatil();
        QVERIFY(f.waitUntil([&] { return !launcher.opened().isEmpty(); }));
        const QUrl url = launcher.opened().first();
        // The room's name ends in the appointment's id, 42, and not in the link's 5 or its code.
        // The fragment is checked separately.
        QCOMPARE(url.toString(QUrl::RemoveFragment),
                 QStringLiteral("https://meet.example.org/nuvela-randevu-42"));
        // The fragment is taken fully encoded and decoded once, so that its Turkish letters and
        // quotes can be compared as plain text.
        const QString fragment
            = QUrl::fromPercentEncoding(url.fragment(QUrl::FullyEncoded).toUtf8());
        QVERIFY(fragment.contains(QStringLiteral("Randevu Görüşmesi")));
        QVERIFY(fragment.contains(QStringLiteral("\"Elif\"")));
    }
};

NUVELA_REGISTER_TEST(DeeplinkServisiTest);
#include "deeplink_servisi_test.moc"
