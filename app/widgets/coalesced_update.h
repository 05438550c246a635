#pragma once

#include <QObject>

#include <functional>

class QWidget;

// Runs its update once after the current event however often it is asked
// for before that: a view bound to several observable values rebuilds once
// per burst of changes, never from inside the handler that changed them.
class CoalescedUpdate : public QObject
{
public:
    CoalescedUpdate(QObject *parent, std::function<void()> update);
    void request();
    // A slot-like callable for Rx::subscribe.
    auto requester()
    {
        return [this] {
            request();
        };
    }

private:
    std::function<void()> m_update;
    bool m_pending = false;
};

// F5 (the platform's refresh key) on `page` and its children runs `refresh`.
void addRefreshShortcut(QWidget *page, std::function<void()> refresh);
