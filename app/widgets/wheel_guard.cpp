/*
 * An event filter holds wheel events back from a widget without focus.
 */
#include "wheel_guard.h"

#include <QEvent>
#include <QWidget>

namespace {
class Filter final : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Wheel && !static_cast<QWidget *>(watched)->hasFocus()) {
            // Ignored and filtered: the wheel goes on to the parent.
            event->ignore();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }
};
} // namespace

void WheelGuard::install(QWidget *widget)
{
    // StrongFocus leaves out focus by wheel, which would otherwise let scrolling over the widget
    // focus it.
    widget->setFocusPolicy(Qt::StrongFocus);
    // The widget owns its filter.
    widget->installEventFilter(new Filter(widget));
}
