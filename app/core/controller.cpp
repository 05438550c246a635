/*
 * Guards the lifecycle hooks with two flags, so a close before the queued turn cancels onReady.
 */
#include "controller.h"

#include <QPointer>
#include <QTimer>

Controller::Controller(QObject *parent)
    : QObject(parent)
{}

Controller::~Controller() = default;

void Controller::init()
{
    if (m_initialized)
        return;
    // Set before onInit, so a nested init() call returns at once.
    m_initialized = true;
    onInit();
    QPointer<Controller> guard(this);
    QTimer::singleShot(0, this, [guard] {
        if (guard && !guard->m_closed)
            guard->onReady();
    });
}

void Controller::close()
{
    if (m_closed)
        return;
    m_closed = true;
    onClose();
}
