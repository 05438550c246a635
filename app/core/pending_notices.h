#pragma once

#include "user_notifier.h"

// Problems met while the program starts (a settings file that could not be
// read, a cache folder that cannot be used) reach the user once the window
// can show them.
namespace PendingNotices {
// Shows the snackbar now when a notifier is installed, else when one is.
void show(const UserNotifier::Snackbar &snackbar);
} // namespace PendingNotices
