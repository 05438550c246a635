#include "reply_wait.h"

#include <utility>

ReplyWait::ReplyWait(QNetworkReply *reply, std::chrono::milliseconds limit)
    : m_reply(reply)
    , m_limit(limit)
{
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
}

void ReplyWait::suspend(std::coroutine_handle<> waiting)
{
    m_waiting = waiting;
    // The end resumes from the event loop, never inside the reply's own
    // signal; queued to the timer, it is discarded when the wait is gone.
    QObject::connect(
        m_reply.data(),
        &QNetworkReply::finished,
        &m_timer,
        [this] {
            m_finished = true;
            resume();
        },
        Qt::QueuedConnection);
    QObject::connect(m_reply.data(), &QObject::destroyed, &m_timer, [this] { resume(); });
    QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] { resume(); });
    if (m_limit.count() >= 0)
        m_timer.start(m_limit);
}

void ReplyWait::resume()
{
    if (!m_waiting)
        return;
    m_timer.stop();
    QObject::disconnect(&m_timer, nullptr, nullptr, nullptr);
    if (m_reply)
        QObject::disconnect(m_reply.data(), nullptr, &m_timer, nullptr);
    std::exchange(m_waiting, {}).resume();
}
