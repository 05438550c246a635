/*
 * Checks the desktop notification and colour-scheme code over real D-Bus calls, with two fake
 * services on a private session bus taking the place of the desktop's own. initTestCase() starts
 * the bus, puts the fakes under the well-known service names and captures the log. The tests then
 * act through the application's own classes and compare what the fakes recorded or answered. The
 * fakes, the LocalNotifications instance, the Clock source and the log lines are shared between
 * tests. init() empties the records before each test, while a test that needs its own
 * notifications instance or clock installs it itself.
 */
#include "support/private_session_bus.h"
#include "support/test_main.h"

#include "services/await_task.h" // the lesson-alarm tests' task runner

#include "core/clock.h"
#include "core/di.h"
#include "platform/desktop_color_scheme.h"
#include "platform/desktop_local_notifications.h"
#include "services/bildirim_servisi.h"
#include "theme/theme_controller.h"

#include <QCoroTask>
#include <QDBusVariant>
#include <QLoggingCategory>
#include <QSignalSpy>
#include <QTest>

using namespace std::chrono_literals;

namespace {
// The desktop notification service as the test plays it.
class FakeNotificationServer : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    struct Shown
    {
        uint replacesId;
        QString summary;
        QString body;
        QStringList actions;
        QVariantMap hints;
    };
    QList<Shown> shown;
    QList<uint> closed;

public Q_SLOTS:
    // The parameter types make up the D-Bus signature callers must match, so the unnamed ones have
    // to stay although the fake ignores them.
    uint Notify(const QString &,
                uint replacesId,
                const QString &,
                const QString &summary,
                const QString &body,
                const QStringList &actions,
                const QVariantMap &hints,
                int)
    {
        shown.append({replacesId, summary, body, actions, hints});
        // The record is appended first, so the first new notification after init() gets 100 + 1 =
        // 101. A non-zero replacesId comes back unchanged, as replacing keeps the id.
        return replacesId ? replacesId : uint(100 + shown.size());
    }
    void CloseNotification(uint id) { closed.append(id); }
    QStringList GetCapabilities() { return {QStringLiteral("actions"), QStringLiteral("body")}; }
};

// The desktop portal's settings as the test plays them.
class FakePortal : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")
public:
    // 1 means prefer dark and 2 prefer light. It is unsigned because the portal sends this setting
    // as a D-Bus uint32.
    uint scheme = 1;
public Q_SLOTS:
    QDBusVariant Read(const QString &group, const QString &key)
    {
        // Read answers with a variant inside a variant: the return type is the outer one, and the
        // inner one has to be wrapped by hand.
        if (group == u"org.freedesktop.appearance" && key == u"color-scheme")
            return QDBusVariant(QVariant::fromValue(QDBusVariant(scheme)));
        return QDBusVariant(QVariant());
    }
Q_SIGNALS:
    void SettingChanged(const QString &group, const QString &key, const QDBusVariant &value);
};

// Global because a Qt message handler is a plain function that carries no state of its own.
QStringList g_devLines;
void collectDevLog(QtMsgType, const QMessageLogContext &ctx, const QString &msg)
{
    // Messages of other categories are dropped, not passed on to a previous handler.
    if (ctx.category && qstrcmp(ctx.category, "nuvela.dev") == 0)
        g_devLines.append(msg);
}

template<typename T>
T await(QCoro::Task<T> task)
{
    // Also compiles for Task<>, since returning a void expression is allowed when T is void.
    return awaitTask(std::move(task));
}

// What `task` throws, empty when it completes.
QString failureOf(QCoro::Task<> task)
{
    // Only LocalNotificationError becomes text; another exception type passes through to the
    // calling test.
    try {
        awaitTask(std::move(task));
    } catch (const LocalNotificationError &e) {
        return QString::fromUtf8(e.what());
    }
    return {};
}
} // namespace

class DesktopServicesTest : public QObject
{
    Q_OBJECT
    FakeNotificationServer m_server;
    FakePortal m_portal;
    // QDBusConnection has no default constructor, so both connections start as placeholders until
    // initTestCase() assigns them.
    QDBusConnection m_notifications{QString()};
    QDBusConnection m_desktop{QString()};

private Q_SLOTS:
    void initTestCase()
    {
        QString error;
        QVERIFY2(PrivateSessionBus::start(&error), qPrintable(error));
        m_notifications = PrivateSessionBus::serve(QStringLiteral("org.freedesktop.Notifications"));
        QVERIFY(m_notifications.registerObject(QStringLiteral("/org/freedesktop/Notifications"),
                                               &m_server,
                                               QDBusConnection::ExportAllSlots));
        m_desktop = PrivateSessionBus::serve(QStringLiteral("org.freedesktop.portal.Desktop"));
        // Exporting the signals as well is what turns an emit on m_portal into a D-Bus signal that
        // clients receive.
        QVERIFY(m_desktop.registerObject(QStringLiteral("/org/freedesktop/portal/desktop"),
                                         &m_portal,
                                         QDBusConnection::ExportAllSlots
                                             | QDBusConnection::ExportAllSignals));
        // Turns on the category's debug messages, which must be enabled to reach collectDevLog().
        QLoggingCategory::setFilterRules(QStringLiteral("nuvela.dev.debug=true"));
        qInstallMessageHandler(collectDevLog);
    }
    void cleanupTestCase()
    {
        qInstallMessageHandler(nullptr);
        LocalNotifications::setInstance(nullptr);
        Clock::setSource({});
    }
    void init()
    {
        m_server.shown.clear();
        m_server.closed.clear();
        g_devLines.clear();
        BildirimServisi::resetForTests();
    }

    void lessonAlarmsReachTheNotificationServiceWithTheirDetails()
    {
        LocalNotifications::setInstance(std::make_unique<DesktopLocalNotifications>());
        await(BildirimServisi::init());
        await(BildirimServisi::goster(7, QStringLiteral("alarm|7")));
        QCOMPARE(m_server.shown.size(), 1);
        // This refers into the list, which the next Notify call may reallocate, so it is used only
        // before the second goster().
        const FakeNotificationServer::Shown &n = m_server.shown.first();
        QCOMPARE(n.summary, QStringLiteral("Ders zamanı geldi"));
        QCOMPARE(n.body, QStringLiteral("Programınızdaki bir ders bloğu başlıyor."));
        // Actions travel as one flat list of key and label pairs: "done" with "Tamam", then
        // "snooze" with "5 dk Ertele".
        QCOMPARE(n.actions, QStringList({"done", "Tamam", "snooze", "5 dk Ertele"}));
        QCOMPARE(n.hints.value("category").toString(), QStringLiteral("ders_alarm"));
        QCOMPARE(n.hints.value("x-nuvela-channel").toString(), QStringLiteral("ders_alarm_v1"));
        QCOMPARE(n.hints.value("x-nuvela-ticker").toString(), QStringLiteral("Ders zamanı"));
        QCOMPARE(n.hints.value("x-nuvela-payload").toString(), QStringLiteral("alarm|7"));
        QCOMPARE(n.hints.value("urgency").toInt(), 2);
        QCOMPARE(n.replacesId, 0u);

        // The same id replaces the shown notification; cancelling closes it.
        await(BildirimServisi::goster(7, QStringLiteral("alarm|7")));
        // The caller's id 7 has to be mapped to 101, the id the server gave out for the first
        // call.
        QCOMPARE(m_server.shown.last().replacesId, 101u);
        await(LocalNotifications::instance().cancel(7));
        QCOMPARE(m_server.closed, QList<uint>{101u});
    }

    void scheduledAlarmsAreDeliveredOnTheInjectableClock()
    {
        QDateTime now(QDate(2025, 3, 5), QTime(8, 0));
        // Captured by reference, so assigning to `now` later moves the clock.
        Clock::setSource([&now] { return now; });
        auto owned = std::make_unique<DesktopLocalNotifications>(20ms);
        // Ownership moves to LocalNotifications below; this pointer stays valid until another
        // instance is set.
        DesktopLocalNotifications *notifications = owned.get();
        LocalNotifications::setInstance(std::move(owned));
        await(BildirimServisi::init());
        await(BildirimServisi::zamanla(QStringLiteral("Mat · Çar 08:30-09:10"),
                                       QStringLiteral("Mat dersi başlıyor."),
                                       11,
                                       now.addSecs(30 * 60),
                                       QStringLiteral("ders|12|b1|x")));
        await(BildirimServisi::zamanla(QStringLiteral("Fizik"),
                                       QStringLiteral("b"),
                                       12,
                                       now.addSecs(60 * 60),
                                       QStringLiteral("p")));
        QCOMPARE(notifications->pendingIds().size(), 2);
        await(LocalNotifications::instance().cancel(12));
        // Real time passes here while the test clock stands at 08:00, so the 08:30 alarm must not
        // show.
        QTest::qWait(80);
        QVERIFY(m_server.shown.isEmpty());

        // The jump to 10:00 passes both 08:30 and 09:00, so alarm 12 would show too had cancelling
        // not removed it.
        now = now.addSecs(2 * 60 * 60); // the alarm's time has come
        QTRY_COMPARE(m_server.shown.size(), 1);
        QCOMPARE(m_server.shown.first().summary, QStringLiteral("Mat · Çar 08:30-09:10"));
        QCOMPARE(m_server.shown.first().hints.value("x-nuvela-payload").toString(),
                 QStringLiteral("ders|12|b1|x"));
        QTest::qWait(80);
        QCOMPARE(m_server.shown.size(), 1); // the cancelled one never comes
        QVERIFY(notifications->pendingIds().isEmpty());
        // The source refers to the local `now`, so it is dropped before that goes out of scope.
        Clock::setSource({});
    }

    void withoutANotificationServiceCallsFailAndTheLogSaysItOnce()
    {
        // Gives up only the name; the fake stays registered on the connection, so taking the name
        // back at the end restores the service.
        m_notifications.unregisterService(QStringLiteral("org.freedesktop.Notifications"));
        LocalNotifications::setInstance(std::make_unique<DesktopLocalNotifications>());
        await(BildirimServisi::init()); // set-up itself never fails
        QVERIFY(BildirimServisi::hazir());
        const QString failure = failureOf(LocalNotifications::instance().cancel(1));
        QCOMPARE(failure, QStringLiteral("Masaüstü bildirim servisi bulunamadı"));
        // Scheduling has to fail at once, although the alarm is not due for another 60 seconds.
        QCOMPARE(failureOf(BildirimServisi::zamanla(QStringLiteral("t"),
                                                    QStringLiteral("b"),
                                                    2,
                                                    Clock::now().addSecs(60),
                                                    QStringLiteral("p"))),
                 failure);
        QCOMPARE(failureOf(BildirimServisi::goster(3, QStringLiteral("p"))), failure);
        // Several calls failed above, yet the log may hold just one line about it.
        QCOMPARE(
            g_devLines.filter(QStringLiteral("Masaüstü bildirim servisi yanıt vermiyor")).size(),
            1);
        QVERIFY(m_notifications.registerService(QStringLiteral("org.freedesktop.Notifications")));
    }

    void systemThemeFollowsTheDesktopColourSchemeLive()
    {
        // GTK_THEME takes precedence over the portal, so it must be unset for the portal's answer
        // to show.
        qunsetenv("GTK_THEME");
        Di::instance().reset();
        auto theme = makeController<ThemeController>();
        theme->init();
        theme->setThemeMode(ThemeMode::system);
        DesktopColorScheme &scheme = DesktopColorScheme::instance();
        QTRY_COMPARE(scheme.prefersDark(), std::optional<bool>(true)); // the portal's answer
        QVERIFY(theme->isDark());

        // Attached after the dark answer has arrived, so it counts only the switch to light.
        QSignalSpy rebuilt(theme->themeMode.notifier(), &RxSignal::changed);
        // Changed along with the signal, so a fresh Read would agree with it.
        m_portal.scheme = 2;
        // Unlike Read's answer, the signal's value is wrapped only once.
        Q_EMIT m_portal.SettingChanged(QStringLiteral("org.freedesktop.appearance"),
                                       QStringLiteral("color-scheme"),
                                       QDBusVariant(QVariant::fromValue(2u)));
        QTRY_COMPARE(scheme.prefersDark(), std::optional<bool>(false));
        QCOMPARE(rebuilt.size(), 1);
        QVERIFY(!theme->isDark());

        qputenv("GTK_THEME", "Adwaita:dark"); // an explicit variant for this program wins
        // The portal still says light and no signal was sent, so the variable must be looked at on
        // the call itself.
        QCOMPARE(scheme.prefersDark(), std::optional<bool>(true));
        qunsetenv("GTK_THEME");
        Di::instance().reset();
    }
};

NUVELA_REGISTER_TEST(DesktopServicesTest);
#include "desktop_services_test.moc"
