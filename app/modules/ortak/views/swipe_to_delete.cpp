/*
 * Filters the mouse events of a view's viewport and turns a leftward drag on a row into an offset
 * and, past the threshold, a callback. A press records the row and the start point, moves decide
 * whether it is a swipe, and the release completes or cancels it. Events are swallowed only while
 * dragging, so plain clicks and scrolling still reach the view.
 */
#include "swipe_to_delete.h"

#include "ortak_gorsel.h"

#include <QAbstractItemView>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

SwipeToDelete::SwipeToDelete(QAbstractItemView *view,
                             std::function<void(const QModelIndex &)> onSwiped,
                             double threshold)
    : QObject(view)
    , m_view(view)
    , m_onSwiped(std::move(onSwiped))
    , m_threshold(threshold)
{
    view->viewport()->installEventFilter(this);
}

int SwipeToDelete::offset(const QModelIndex &index) const
{
    return m_dragging && index == m_index ? m_offset : 0;
}

void SwipeToDelete::reset()
{
    m_dragging = false;
    m_offset = 0;
    m_index = QPersistentModelIndex();
    m_view->viewport()->update();
}

void SwipeToDelete::paintBand(QPainter &p, const QRect &row, int offset, double radius)
{
    if (offset <= 0)
        return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(row), radius, radius);
    p.fillPath(path, QColor(0xE5, 0x39, 0x35));
    const QRectF icon(row.right() - 44, row.top(), 32, row.height());
    Icons::paint(p, icon, Fa::trash, Qt::white, 18);
    p.restore();
}

bool SwipeToDelete::eventFilter(QObject *, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto *e = static_cast<QMouseEvent *>(event);
        if (e->button() == Qt::LeftButton) {
            // Persistent, so it follows its row when others are inserted or removed, and turns
            // invalid on a model reset.
            m_index = m_view->indexAt(e->position().toPoint());
            m_start = e->position().toPoint();
            m_offset = 0;
            m_dragging = false;
        }
        break;
    }
    case QEvent::MouseMove: {
        auto *e = static_cast<QMouseEvent *>(event);
        if (!m_index.isValid() || !(e->buttons() & Qt::LeftButton))
            break;
        const QPoint d = e->position().toPoint() - m_start;
        // Starts after 12 px to the left and only when clearly horizontal: (-15, 5) starts a
        // swipe, (-15, 8) does not, since 15 is not above 16.
        if (!m_dragging && d.x() < -12 && std::abs(d.x()) > 2 * std::abs(d.y()))
            m_dragging = true;
        if (m_dragging) {
            // Moving back right of the start point gives 0, but the drag goes on.
            m_offset = std::max(0, -d.x());
            m_view->viewport()->update();
            return true;
        }
        break;
    }
    case QEvent::MouseButtonRelease: {
        if (!m_dragging)
            break;
        // Copied because reset() clears m_index before the callback runs.
        const QPersistentModelIndex index = m_index;
        const int width = m_view->visualRect(index).width();
        // At 0.4 a row 400 wide needs 160 px. An index lost to a model reset has an empty
        // rectangle, so its width of 0 cancels the swipe.
        const bool done = width > 0 && m_offset >= m_threshold * width;
        reset();
        if (done && index.isValid())
            m_onSwiped(index);
        // Hides the release from the view, which would otherwise report a click on the swiped row.
        return true;
    }
    default:
        break;
    }
    return false;
}
