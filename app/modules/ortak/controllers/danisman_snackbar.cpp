/*
 * Fills a UserNotifier snackbar for success, error and warning messages with matching kind,
 * colours and duration, and hands it to UserNotifier::show.
 */
#include "danisman_snackbar.h"

#include "core/user_notifier.h"

void DanismanSnackbar::show(const QString &title, const QString &message, bool isError, int seconds)
{
    UserNotifier::Snackbar s;
    s.kind = isError ? UserNotifier::Kind::error : UserNotifier::Kind::success;
    s.title = title;
    s.message = message;
    s.duration = std::chrono::seconds(seconds);
    // Written as 0xAARRGGBB, but this QColor constructor ignores the alpha byte, so the colours
    // are opaque.
    s.background = QColor(isError ? 0xFFFFCDD2 : 0xFFC8E6C9);
    s.foreground = QColor(isError ? 0xFFC62828 : 0xFF2E7D32);
    UserNotifier::show(s);
}

void DanismanSnackbar::warning(const QString &title, const QString &message, int seconds)
{
    UserNotifier::Snackbar s;
    s.kind = UserNotifier::Kind::warning;
    s.title = title;
    s.message = message;
    s.background = QColor(0xFFFFE0B2);
    s.foreground = QColor(0xFFEF6C00);
    s.duration = std::chrono::seconds(seconds);
    UserNotifier::show(s);
}
