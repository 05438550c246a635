/*
 * Talks to the session bus notification service through QCoro tasks. schedule(), show() and
 * cancel() first await requireService(), which asks the service for its capabilities and remembers
 * the outcome. schedule() then stores an entry in m_pending, and arm() runs its timer until the
 * due time, when deliver() takes the entry out and hands it to notify(). show() goes to notify()
 * directly. notify() records the service's id in m_serverIds, which lets a later notification with
 * the same id replace the shown one and lets cancel() close it.
 */
#include "desktop_local_notifications.h"

#include "core/clock.h"
#include "core/logging/dev_log.h"

#include <QCoroSignal>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QTimer>

#include <algorithm>
#include <exception>

namespace {
const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kInterface = QStringLiteral("org.freedesktop.Notifications");
const QString kChannel = QStringLiteral("BILDIRIM");
constexpr int kCallTimeoutMs = 5000;

QDBusMessage call(const QString &method, const QVariantList &arguments = {})
{
    QDBusMessage message = QDBusMessage::createMethodCall(kService, kPath, kInterface, method);
    message.setArguments(arguments);
    return message;
}

// Sends `message` and waits for the reply without blocking the event loop.
QCoro::Task<QDBusMessage> send(QDBusMessage message)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    // A missing bus becomes an error message, so callers handle it exactly like an error reply.
    if (!bus.isConnected())
        co_return QDBusMessage::createError(QStringLiteral("org.freedesktop.DBus.Error.NoServer"),
                                            QStringLiteral("oturum veri yolu yok"));
    QDBusPendingCallWatcher watcher(bus.asyncCall(message, kCallTimeoutMs));
    // The signal is awaited only while the call is still running; one already emitted would never
    // resume the coroutine.
    if (!watcher.isFinished())
        co_await qCoro(&watcher, &QDBusPendingCallWatcher::finished);
    co_return watcher.reply();
}

void throwIfError(const QDBusMessage &reply)
{
    if (reply.type() == QDBusMessage::ErrorMessage)
        throw LocalNotificationError(
            QStringLiteral("Bildirim servisi hatası: %1").arg(reply.errorMessage()).toStdString());
}
} // namespace

// One scheduled notification with its own timer. It is held by shared_ptr because a QTimer can be
// neither copied nor moved, while QHash needs copyable values.
struct DesktopLocalNotifications::Pending
{
    QDateTime at;
    QString title;
    QString body;
    NotificationDetails details;
    QString payload;
    QTimer timer;
};

DesktopLocalNotifications::DesktopLocalNotifications(std::chrono::milliseconds recheck)
    : m_recheck(recheck)
{}

// Entries still in m_pending go together with their timers, so what was scheduled and is not yet
// due is not shown.
DesktopLocalNotifications::~DesktopLocalNotifications() = default;

QCoro::Task<> DesktopLocalNotifications::initialize(NotificationCategory category)
{
    // The service itself is first asked when a notification is planned, so
    // start-up never waits for the bus.
    m_categories.insert(category.id, std::move(category));
    co_return;
}

// Both outcomes are kept: after a failed query later calls throw at once, without asking the
// service again.
QCoro::Task<> DesktopLocalNotifications::requireService()
{
    if (!m_capabilities && !m_unavailable) {
        const QDBusMessage reply = co_await send(call(QStringLiteral("GetCapabilities")));
        if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty())
            m_capabilities = reply.arguments().constFirst().toStringList();
        else
            m_unavailable = true;
        // Two first calls may overlap and both fail. The exchange sets the flag and returns its
        // old value, so only one of them logs.
        if (m_unavailable && !std::exchange(m_reportedUnavailable, true))
            DevLog::write(kChannel,
                          QStringLiteral("Masaüstü bildirim servisi yanıt vermiyor: ")
                              + reply.errorMessage(),
                          900);
    }
    if (m_unavailable)
        throw LocalNotificationError("Masaüstü bildirim servisi bulunamadı");
}

// Reads m_capabilities without a check, so requireService() must have succeeded before.
QCoro::Task<> DesktopLocalNotifications::notify(
    int id, QString title, QString body, NotificationDetails details, QString payload)
{
    QStringList actions;
    // Actions travel as a flat list of identifier, label, identifier, label: two actions give four
    // strings. An unknown category gives an empty list.
    if (m_capabilities->contains(QStringLiteral("actions"))) {
        for (const auto &[action, label] : m_categories.value(details.category).actions)
            actions << action << label;
    }
    QVariantMap hints{{QStringLiteral("desktop-entry"), QStringLiteral("nuvela")},
                      {QStringLiteral("x-nuvela-channel"), details.channelId},
                      {QStringLiteral("x-nuvela-ticker"), details.ticker},
                      {QStringLiteral("x-nuvela-payload"), payload}};
    if (!details.category.isEmpty())
        hints.insert(QStringLiteral("category"), details.category);
    // The urgency hint has to be a D-Bus byte, hence uchar and not int; 2 is critical, 1 is
    // normal.
    hints.insert(QStringLiteral("urgency"), QVariant::fromValue(uchar(details.urgent ? 2 : 1)));
    if (details.alarmSound)
        hints.insert(QStringLiteral("sound-name"), QStringLiteral("alarm-clock-elapsed"));
    // Built before the co_await: GCC 12 cannot keep an initializer list across it.
    const QVariantList arguments{QStringLiteral("Nuvela"),
                                 m_serverIds.value(id, 0u),
                                 QString(),
                                 title,
                                 body,
                                 actions,
                                 hints,
                                 -1};
    // The second argument is the id to replace: 0 asks for a new notification. The final -1 leaves
    // the display time to the service.
    const QDBusMessage reply = co_await send(call(QStringLiteral("Notify"), arguments));
    throwIfError(reply);
    if (!reply.arguments().isEmpty())
        m_serverIds.insert(id, reply.arguments().constFirst().toUInt());
}

QCoro::Task<> DesktopLocalNotifications::schedule(
    int id, QString title, QString body, QDateTime at, NotificationDetails details, QString payload)
{
    // Awaited before anything is stored, so a failure adds no entry and leaves an earlier one with
    // this id waiting.
    co_await requireService();
    auto pending = std::make_shared<Pending>();
    pending->at = at;
    pending->title = title;
    pending->body = body;
    pending->details = details;
    pending->payload = payload;
    pending->timer.setSingleShot(true);
    // The timer goes back to arm() and not straight to deliver(), since it may fire at a recheck
    // before the time has come.
    connect(&pending->timer, &QTimer::timeout, this, [this, id] { arm(id); });
    m_pending.insert(id, pending); // replaces an earlier one with the same id
    arm(id);
}

QCoro::Task<> DesktopLocalNotifications::show(
    int id, QString title, QString body, NotificationDetails details, QString payload)
{
    co_await requireService();
    co_await notify(id, title, body, details, payload);
}

QCoro::Task<> DesktopLocalNotifications::cancel(int id)
{
    co_await requireService();
    // An id can be waiting and on screen at once, when it was scheduled again after being shown,
    // so both tables are cleared.
    m_pending.remove(id);
    if (const auto shown = m_serverIds.find(id); shown != m_serverIds.end()) {
        const uint serverId = *shown;
        m_serverIds.erase(shown);
        const QVariantList arguments{serverId};
        throwIfError(co_await send(call(QStringLiteral("CloseNotification"), arguments)));
    }
}

// Sleeps for the shorter of the time left and m_recheck, then looks at the clock again. With 150 s
// left and a recheck of 60 s the timer runs for 60, 60 and 30 s. A time already past is delivered
// at once.
void DesktopLocalNotifications::arm(int id)
{
    const auto it = m_pending.constFind(id);
    if (it == m_pending.constEnd())
        return;
    const qint64 left = Clock::now().msecsTo((*it)->at);
    if (left <= 0) {
        deliver(id);
        return;
    }
    (*it)->timer.start(int(std::min<qint64>(left, m_recheck.count())));
}

void DesktopLocalNotifications::deliver(int id)
{
    // Taken out before it is shown, so a notification that fails is logged and not tried again.
    const std::shared_ptr<Pending> due = m_pending.take(id);
    notify(id, due->title, due->body, due->details, due->payload)
        .then([] {},
              [id](const std::exception &e) {
                  DevLog::write(kChannel,
                                QStringLiteral("Zamanlanmış bildirim gösterilemedi id=%1: %2")
                                    .arg(id)
                                    .arg(QString::fromUtf8(e.what())),
                                1000);
              });
}
