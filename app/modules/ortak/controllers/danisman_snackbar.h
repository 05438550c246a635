#pragma once

#include <QString>

// The counsellor pages' snackbar: bottom of the window, light green with dark
// green text, or light red with dark red text for errors; 3 s unless given.
namespace DanismanSnackbar {
void show(const QString &title, const QString &message, bool isError = false, int seconds = 3);
inline void error(const QString &title, const QString &message, int seconds = 3)
{
    show(title, message, true, seconds);
}
// Light orange with dark orange text.
void warning(const QString &title, const QString &message, int seconds = 3);
} // namespace DanismanSnackbar
