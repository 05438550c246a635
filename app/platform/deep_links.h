#pragma once

#include <QObject>
#include <QStringList>
#include <QUrl>

#include <optional>

// The links handed to the program: the one it was started with (an argument
// of the host) and those that arrive while it runs (a second start hands its
// link to the running copy). Tests feed it the same way the host does.
class DeepLinks : public QObject
{
    Q_OBJECT
public:
    static DeepLinks &instance();

    // The host's arguments; the first absolute link among them is the start link.
    void setStartArguments(const QStringList &arguments);
    std::optional<QUrl> startLink() const { return m_startLink; }

    // A link arriving while the program runs; a text that is no absolute
    // link is dropped. A link that arrives before anyone listens (the running
    // copy is still starting) waits for takeWaiting().
    void deliver(const QString &text);
    QList<QUrl> takeWaiting();

    // An absolute link with a scheme (not a local path or an option); none otherwise.
    static std::optional<QUrl> asLink(const QString &text);

Q_SIGNALS:
    void linkReceived(const QUrl &link);

private:
    static constexpr int kMaxWaiting = 8;
    std::optional<QUrl> m_startLink;
    QList<QUrl> m_waiting;
};
