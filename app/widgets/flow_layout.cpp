/*
 * Places items in wrapping rows with one routine, `arrange`, that serves both measuring and
 * layout. heightForWidth runs it without moving anything, and setGeometry runs it with `apply`
 * set, so the reported height and the real rows agree. The layout owns its items, and both the
 * destructor and `clear` empty the list through takeAt.
 */
#include "flow_layout.h"

#include <QWidget>

FlowLayout::FlowLayout(QWidget *parent, int spacing, int rowSpacing)
    : QLayout(parent)
    , m_rowSpacing(rowSpacing)
{
    setContentsMargins(0, 0, 0, 0);
    setSpacing(spacing);
}

FlowLayout::~FlowLayout()
{
    // Deletes the layout items but not their widgets, which belong to their parent widget.
    while (QLayoutItem *item = takeAt(0))
        delete item;
}

void FlowLayout::clear()
{
    while (QLayoutItem *item = takeAt(0)) {
        // The item has already left the list, so the layout no longer refers to the widget being
        // deleted. An item without a widget gives null, which is harmless.
        delete item->widget();
        delete item;
    }
}

void FlowLayout::addItem(QLayoutItem *item)
{
    m_items.append(item);
}

QLayoutItem *FlowLayout::takeAt(int index)
{
    // The null result for a bad index is what ends the loops in `clear` and the destructor.
    if (index < 0 || index >= m_items.size())
        return nullptr;
    return m_items.takeAt(index);
}

QSize FlowLayout::minimumSize() const
{
    QSize size;
    // The widest and the tallest item may differ: 80×20 and 50×40 give 80×40.
    for (const QLayoutItem *item : m_items)
        size = size.expandedTo(item->minimumSize());
    const QMargins m = contentsMargins();
    return size + QSize(m.left() + m.right(), m.top() + m.bottom());
}

void FlowLayout::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    arrange(rect, true);
}

int FlowLayout::arrange(const QRect &rect, bool apply) const
{
    const QRect area = rect.marginsRemoved(contentsMargins());
    const int gap = spacing();
    int x = area.x();
    int y = area.y();
    int rowHeight = 0;
    for (QLayoutItem *item : m_items) {
        // Hidden widgets take neither room nor a gap.
        if (item->isEmpty())
            continue;
        QSize size = item->sizeHint();
        if (m_itemWidth == kFullRow)
            size.setWidth(area.width());
        else if (m_itemWidth > 0)
            size.setWidth(m_itemWidth);
        // An item wider than the row is cut to it; the floor of 1 keeps the width positive in a
        // collapsed area.
        size.setWidth(qMin(size.width(), qMax(area.width(), 1)));
        if (item->hasHeightForWidth())
            size.setHeight(item->heightForWidth(size.width()));
        // The first item of a row never wraps, which avoids empty rows. QRect::right() is one less
        // than left plus width, hence the + 1: in 100 px with a gap of 12, two 44 px items end
        // exactly at 100 and share a row.
        if (x > area.x() && x + size.width() > area.right() + 1) {
            x = area.x();
            y += rowHeight + (m_rowSpacing < 0 ? gap : m_rowSpacing);
            rowHeight = 0;
        }
        if (apply)
            item->setGeometry(QRect(QPoint(x, y), size));
        x += size.width() + gap;
        rowHeight = qMax(rowHeight, size.height());
    }
    const QMargins m = contentsMargins();
    // `y` already includes the top margin. Without margins, rows of 20 and 30 with a gap of 12
    // give 62.
    return y + rowHeight - rect.y() + m.bottom();
}
