#include "drawer_host.h"

#include <QWidget>

DrawerHost *DrawerHost::of(const QWidget *widget)
{
    for (const QWidget *w = widget; w; w = w->parentWidget()) {
        if (auto *host = dynamic_cast<DrawerHost *>(const_cast<QWidget *>(w)))
            return host;
    }
    return nullptr;
}

bool DrawerHost::open(QWidget *page, Side side)
{
    DrawerHost *host = of(page);
    if (!host || !host->hasDrawer(side))
        return false;
    host->openDrawer(side);
    return true;
}
