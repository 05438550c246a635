/*
 * Takes items from the front until none is left; the item is deleted here, its widget later by the
 * event loop.
 */
#include "layout_items.h"

#include <QLayout>
#include <QWidget>

void LayoutItems::clear(QLayout *layout)
{
    if (!layout)
        return;
    while (QLayoutItem *item = layout->takeAt(0)) {
        if (QWidget *w = item->widget()) {
            w->hide();
            w->setParent(nullptr);
            w->deleteLater();
        } else if (QLayout *inner = item->layout()) {
            clear(inner);
        }
        delete item;
    }
}
