#pragma once

#include <QNetworkReply>
#include <QPointer>
#include <QTimer>

#include <chrono>
#include <coroutine>

// `co_await ReplyWait(reply, limit)`: true once the reply has finished, false
// when the limit passed first (a negative limit never passes). The timer and
// both connections belong to the wait and end with it, so an end and a
// time-out due in the same turn resume the waiting frame once, and an end
// still queued behind the time-out is dropped with the timer.
// Name it as a local before awaiting it.
class ReplyWait
{
public:
    ReplyWait(QNetworkReply *reply, std::chrono::milliseconds limit);
    ReplyWait(const ReplyWait &) = delete;
    ReplyWait &operator=(const ReplyWait &) = delete;

    struct Awaiter
    {
        ReplyWait *wait;
        bool await_ready() const noexcept
        {
            return !wait->m_reply || wait->m_reply->isFinished();
        }
        void await_suspend(std::coroutine_handle<> waiting) { wait->suspend(waiting); }
        bool await_resume() const noexcept
        {
            return wait->m_finished || (wait->m_reply && wait->m_reply->isFinished());
        }
    };
    Awaiter operator co_await() & { return {this}; }

private:
    void suspend(std::coroutine_handle<> waiting);
    void resume();

    QPointer<QNetworkReply> m_reply;
    std::chrono::milliseconds m_limit;
    QTimer m_timer;
    std::coroutine_handle<> m_waiting;
    bool m_finished = false;
};
