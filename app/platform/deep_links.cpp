/*
 * Sorts incoming text into links and drops the rest; a link that arrives at run time is either
 * signalled at once or queued until a listener collects it.
 */
#include "deep_links.h"

#include <QMetaMethod>

#include <utility>

DeepLinks &DeepLinks::instance()
{
    static DeepLinks *links = new DeepLinks; // lives to the end of the process
    return *links;
}

std::optional<QUrl> DeepLinks::asLink(const QString &text)
{
    const QString t = text.trimmed();
    if (t.isEmpty() || t.startsWith(u'-'))
        return std::nullopt;
    const QUrl url(t, QUrl::StrictMode);
    // A one-letter scheme is a drive letter, not a link.
    if (!url.isValid() || url.isRelative() || url.scheme().size() < 2 || url.isLocalFile())
        return std::nullopt;
    return url;
}

void DeepLinks::setStartArguments(const QStringList &arguments)
{
    m_startLink.reset();
    for (const QString &a : arguments) {
        if (auto link = asLink(a)) {
            m_startLink = link;
            return;
        }
    }
}

void DeepLinks::deliver(const QString &text)
{
    const std::optional<QUrl> link = asLink(text);
    if (!link)
        return;
    if (isSignalConnected(QMetaMethod::fromSignal(&DeepLinks::linkReceived))) {
        Q_EMIT linkReceived(*link);
        return;
    }
    // A full queue gives up its oldest link: the ninth arrival pushes out the first.
    if (m_waiting.size() == kMaxWaiting)
        m_waiting.removeFirst();
    m_waiting.append(*link);
}

// Empties the queue. A listener should connect first and then call this, or a link arriving in
// between is queued and left behind.
QList<QUrl> DeepLinks::takeWaiting()
{
    return std::exchange(m_waiting, {});
}
