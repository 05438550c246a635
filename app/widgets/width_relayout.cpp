/*
 * Watches a list's viewport for resizes and queues a new item layout when the width differs.
 */
#include "width_relayout.h"

#include <QEvent>
#include <QListView>
#include <QPointer>
#include <QResizeEvent>
#include <QTimer>

namespace {
class ViewportWidthWatch : public QObject
{
public:
    explicit ViewportWidthWatch(QListView *list)
        : QObject(list)
        , m_list(list)
    {}

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::Resize)
            return false;
        // From 300x400 to 300x500 nothing is queued; from 300 to 290 wide one layout runs from the
        // event loop.
        const auto *resize = static_cast<QResizeEvent *>(event);
        // Once the viewport has taken its new width.
        if (resize->size().width() != resize->oldSize().width())
            QTimer::singleShot(0, m_list, [list = m_list] {
                if (list)
                    list->doItemsLayout();
            });
        // The event is only observed, so the viewport still handles it.
        return false;
    }

private:
    QPointer<QListView> m_list;
};
} // namespace

namespace WidthRelayout {
void follow(QListView *list)
{
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The list owns the watch.
    list->viewport()->installEventFilter(new ViewportWidthWatch(list));
}
} // namespace WidthRelayout
