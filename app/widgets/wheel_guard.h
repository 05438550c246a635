#pragma once

class QWidget;

// A widget that changes on the wheel (combo, spin box) takes the wheel only
// while it has focus; otherwise the wheel scrolls what it sits in.
namespace WheelGuard {
void install(QWidget *widget);
}
