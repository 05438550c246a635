#pragma once

#include "widgets/drawer_host.h"

#include <QList>
#include <QWidget>

// A page with the drawers a test gives it, noting which ones opened.
class DrawerHostFake : public QWidget, public DrawerHost
{
public:
    bool start = true;
    bool end = true;
    QList<Side> opened;

    bool hasDrawer(Side side) const override { return side == Side::start ? start : end; }
    void openDrawer(Side side) override { opened.append(side); }
};
