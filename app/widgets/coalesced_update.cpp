/*
 * Folds repeated requests into one queued call, and binds a page's refresh key to a callback.
 */
#include "coalesced_update.h"

#include <QKeySequence>
#include <QShortcut>
#include <QTimer>
#include <QWidget>

CoalescedUpdate::CoalescedUpdate(QObject *parent, std::function<void()> update)
    : QObject(parent)
    , m_update(std::move(update))
{}

void CoalescedUpdate::request()
{
    if (m_pending)
        return;
    m_pending = true;
    QTimer::singleShot(0, this, [this] {
        // Cleared before the call, so a request made during the update queues another run instead
        // of being dropped.
        m_pending = false;
        m_update();
    });
}

void addRefreshShortcut(QWidget *page, std::function<void()> refresh)
{
    auto *shortcut = new QShortcut(QKeySequence::Refresh, page);
    shortcut->setContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(shortcut, &QShortcut::activated, page, std::move(refresh));
}
