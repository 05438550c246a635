#include "drawer_host.h"

#include <QWidget>

bool DrawerHost::open(QWidget *page, Side side)
{
    auto *host = dynamic_cast<DrawerHost *>(page);
    if (!host || !host->hasDrawer(side))
        return false;
    host->openDrawer(side);
    return true;
}
