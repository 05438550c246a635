#pragma once

#include <QColor>
#include <QIcon>
#include <QString>

#include <chrono>
#include <functional>

// How controllers and services reach the user without including widgets:
// the main window installs the snackbar and dialog implementation; tests
// install a recording one.
class UserNotifier
{
public:
    enum class Kind { info, success, warning, error };
    struct Snackbar
    {
        Kind kind = Kind::info;
        QString title;
        QString message;
        std::chrono::milliseconds duration{3000};
        QColor background; // invalid: the kind's colour
        QColor foreground; // invalid: white
        bool atTop = false; // at the top of the window instead of the bottom
        int cornerRadius = 10;
        // Shown at the left in a rounded box of `iconTint`; null: no box.
        QIcon icon;
        QColor iconTint;
    };

    virtual ~UserNotifier() = default;
    virtual void showSnackbar(const Snackbar &snackbar) = 0;
    // What a confirmation's yes does: a destructive one (a delete) is shown
    // in the error colour.
    enum class Action { plain, destructive };
    // Asks a yes/no question; `answer` gets the choice later.
    virtual void confirm(const QString &title,
                         const QString &message,
                         const QString &confirmLabel,
                         Action action,
                         std::function<void(bool)> answer)
        = 0;

    static UserNotifier *current();
    // The previous notifier is returned; nullptr uninstalls.
    static UserNotifier *install(UserNotifier *notifier);

    // Shortcuts for the common snackbars.
    static void error(const QString &title, const QString &message);
    static void success(const QString &title, const QString &message);
    static void warning(const QString &title, const QString &message);
    static void info(const QString &title, const QString &message);
    static void show(const Snackbar &snackbar);
};
