#pragma once

class QWidget;

// A page with side drawers (the role homes). Buttons of headers and app bars
// open the drawers of the nearest host above the widget they were given; a
// widget outside any host, or whose host has no such drawer, ignores them.
class DrawerHost
{
public:
    enum class Side { start, end };

    virtual ~DrawerHost() = default;
    virtual bool hasDrawer(Side side) const = 0;
    virtual void openDrawer(Side side) = 0;
    // Whether the host's own header (its menu, its notifications) stands
    // above `widget`, one of its descendants; a frame there shows neither.
    virtual bool headsPage(const QWidget *widget) const
    {
        (void)widget;
        return false;
    }

    // The nearest host among `widget` and its ancestors; nullptr when none.
    static DrawerHost *of(const QWidget *widget);
    // Opens that host's drawer when it has one; false otherwise.
    static bool open(QWidget *page, Side side);
};
