#pragma once

class QLayout;

namespace LayoutItems {
// Empties `layout` (and the layouts inside it) for a rebuild. Its widgets
// leave the page at once (hidden, unparented) and are deleted when control
// returns to the event loop, so a rebuild started from one of their own
// click handlers never deletes the button that is still emitting.
void clear(QLayout *layout);
} // namespace LayoutItems
