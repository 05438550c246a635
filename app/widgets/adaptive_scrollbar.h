#pragma once

class QAbstractScrollArea;
class QString;

// Themed scrollbars for the desktop build: the thumb is drawn whenever there
// is something to scroll, 8 thick with corner radius 6, coloured by state
// (dragged over hovered over resting) and following the theme mode.
namespace AdaptiveScrollbar {

enum class ScrollPhysics { clamping, bouncing };

// Styles both scroll bars of `area`, kept up to date on theme changes. Off
// the desktop the area is left unchanged.
void attach(QAbstractScrollArea *area);
// Clamping (no overscroll) on desktop builds, bouncing elsewhere.
ScrollPhysics adaptiveScrollPhysics();
// The scroll-bar style sheet of the given mode.
QString styleSheet(bool dark);
// Always true in this desktop build.
bool isDesktopOrWeb();

} // namespace AdaptiveScrollbar
