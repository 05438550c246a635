/*
 * Caches the portal's answer in m_portal and lets GTK_THEME override it when read. The constructor
 * starts two paths, a subscription and one asynchronous read, and both end in setPortalValue(),
 * which alone writes the cache and emits. Without a session bus the cache stays empty and just the
 * environment variable counts.
 */
#include "desktop_color_scheme.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace {
const QString kPortalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kPortalInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString kGroup = QStringLiteral("org.freedesktop.appearance");
const QString kKey = QStringLiteral("color-scheme");

// The portal wraps the value in one or two variants.
uint unwrap(QVariant value)
{
    while (value.metaType() == QMetaType::fromType<QDBusVariant>())
        value = value.value<QDBusVariant>().variant();
    return value.toUInt();
}
} // namespace

DesktopColorScheme &DesktopColorScheme::instance()
{
    static DesktopColorScheme *scheme = new DesktopColorScheme; // lives for the process
    return *scheme;
}

DesktopColorScheme::DesktopColorScheme()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    // Subscribed before the read is sent, so a change made while the answer is on its way isn't
    // missed.
    bus.connect(kPortalService,
                kPortalPath,
                kPortalInterface,
                QStringLiteral("SettingChanged"),
                this,
                SLOT(onSettingChanged(QString, QString, QDBusVariant)));
    QDBusMessage read = QDBusMessage::createMethodCall(
        kPortalService, kPortalPath, kPortalInterface, QStringLiteral("Read"));
    read << kGroup << kKey;
    // The read gives up after 2000 ms; an error or timeout leaves the cache as it was.
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(read, 2000), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher] {
        watcher->deleteLater();
        const QDBusPendingReply<QDBusVariant> reply = *watcher;
        if (reply.isValid())
            setPortalValue(unwrap(reply.value().variant()));
    });
}

void DesktopColorScheme::onSettingChanged(const QString &group,
                                          const QString &key,
                                          const QDBusVariant &value)
{
    if (group == kGroup && key == kKey)
        setPortalValue(unwrap(value.variant()));
}

void DesktopColorScheme::setPortalValue(uint value)
{
    // 1 gives true, 2 gives false, and 0 or any other number gives empty.
    const std::optional<bool> dark = value == 1   ? std::optional<bool>(true)
                                     : value == 2 ? std::optional<bool>(false)
                                                  : std::nullopt;
    // "Not answered yet" and "no preference" are both empty, so a first answer of 0 emits nothing.
    if (dark == m_portal)
        return;
    m_portal = dark;
    Q_EMIT changed();
}

std::optional<bool> DesktopColorScheme::prefersDark() const
{
    const QString gtkTheme = qEnvironmentVariable("GTK_THEME");
    // Adwaita:dark gives true and Adwaita gives false, whatever the portal says; changed() can
    // still fire then without altering the result.
    if (!gtkTheme.isEmpty())
        return gtkTheme.endsWith(QLatin1String(":dark"), Qt::CaseInsensitive);
    return m_portal;
}
