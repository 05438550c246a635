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

bool DrawerHost::has(const QWidget *page, Side side)
{
    const auto *host = dynamic_cast<const DrawerHost *>(page);
    return host && host->hasDrawer(side);
}

QWidget *DrawerHost::around(const QWidget *widget)
{
    for (const QWidget *w = widget; w; w = w->parentWidget()) {
        if (dynamic_cast<const DrawerHost *>(w))
            return const_cast<QWidget *>(w);
    }
    return nullptr;
}
