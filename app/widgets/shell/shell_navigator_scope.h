#pragma once

class QWidget;
class ShellNavigatorController;

// How a page finds the shell navigator of the role home it stands in. The
// ShellNavigator widget marks itself as a scope; a lookup walks the parents of
// the asking widget up to the nearest marked one.
class ShellNavigatorScope
{
public:
    // The controller of the nearest enclosing shell; nullptr outside a shell.
    static ShellNavigatorController *maybeOf(const QWidget *widget);

    // Marks `host` as the scope of `controller` (replacing an earlier mark).
    static void attach(const QWidget *host, ShellNavigatorController *controller);
    static void detach(const QWidget *host);
};
