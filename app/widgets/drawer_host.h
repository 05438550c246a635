#pragma once

class QWidget;

// A page with side drawers (the role homes). Buttons of headers and app bars
// open the drawers of the page they were given; a page that is not a drawer
// host, or has no such drawer, ignores them.
class DrawerHost
{
public:
    enum class Side { start, end };

    virtual ~DrawerHost() = default;
    virtual bool hasDrawer(Side side) const = 0;
    virtual void openDrawer(Side side) = 0;

    // Opens the drawer of `page` when it has one; false otherwise.
    static bool open(QWidget *page, Side side);
    // Whether `page` has that drawer now (the homes have them only narrow).
    static bool has(const QWidget *page, Side side);
    // The nearest drawer host holding `widget`, itself included.
    static QWidget *around(const QWidget *widget);
};
