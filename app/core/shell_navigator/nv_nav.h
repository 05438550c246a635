#pragma once

#include <QString>
#include <QVariant>

#include <functional>

class ShellNavigatorController;

// Sends a navigation into the active shell (the role home shown last in its
// wide layout) or into the whole window.
namespace NvNav {
using ResultCallback = std::function<void(const QVariant &)>;

// Inside the active shell when the table holds `route` literally; else the
// whole window. `onResult` gets the page's result (no value when none opens).
void go(const QString &route, ResultCallback onResult = {});
// Back inside the active shell when it can pop, else one step of the window.
void backGlobal();

ShellNavigatorController *active();
void setActive(ShellNavigatorController *controller);
// Clears the active shell only while it is still `controller`.
void clearActive(ShellNavigatorController *controller);
} // namespace NvNav
