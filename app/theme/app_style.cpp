#include "app_style.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QEvent>

namespace {
bool takesWheelWithFocusOnly(const QWidget *widget)
{
    return qobject_cast<const QComboBox *>(widget)
           || qobject_cast<const QAbstractSpinBox *>(widget);
}
} // namespace

int AppStyle::styleHint(StyleHint hint,
                        const QStyleOption *option,
                        const QWidget *widget,
                        QStyleHintReturn *returnData) const
{
    if (hint == SH_TabBar_AllowWheelScrolling)
        return 0;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

void AppStyle::polish(QWidget *widget)
{
    QProxyStyle::polish(widget);
    if (!takesWheelWithFocusOnly(widget))
        return;
    // A wheel is no way into the field (a click or Tab is); a policy of the
    // widget's own stays.
    if (widget->focusPolicy() == Qt::WheelFocus)
        widget->setFocusPolicy(Qt::StrongFocus);
    // Installing again only moves the filter to the front: a restyle keeps one.
    widget->installEventFilter(this);
}

void AppStyle::unpolish(QWidget *widget)
{
    if (takesWheelWithFocusOnly(widget))
        widget->removeEventFilter(this);
    QProxyStyle::unpolish(widget);
}

bool AppStyle::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Wheel && watched->isWidgetType()
        && takesWheelWithFocusOnly(static_cast<QWidget *>(watched))
        && !static_cast<QWidget *>(watched)->hasFocus()) {
        // Ignored and filtered: the wheel goes on to the parent.
        event->ignore();
        return true;
    }
    return QProxyStyle::eventFilter(watched, event);
}
