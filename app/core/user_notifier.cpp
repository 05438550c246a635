#include "user_notifier.h"

#include "logging/nv_logger.h"
#include "pending_notices.h"

#include <QList>

namespace {
UserNotifier *g_notifier = nullptr;

QList<UserNotifier::Snackbar> &waiting()
{
    static QList<UserNotifier::Snackbar> list;
    return list;
}
} // namespace

UserNotifier *UserNotifier::current()
{
    return g_notifier;
}

UserNotifier *UserNotifier::install(UserNotifier *notifier)
{
    UserNotifier *previous = std::exchange(g_notifier, notifier);
    if (notifier) {
        for (const Snackbar &s : std::exchange(waiting(), {}))
            notifier->showSnackbar(s);
    }
    return previous;
}

void PendingNotices::show(const UserNotifier::Snackbar &snackbar)
{
    NvLogger::I().info(QStringLiteral("Snackbar"),
                       snackbar.title + QStringLiteral(": ") + snackbar.message);
    if (g_notifier)
        g_notifier->showSnackbar(snackbar);
    else
        waiting().append(snackbar);
}

void UserNotifier::show(const Snackbar &snackbar)
{
    if (g_notifier)
        g_notifier->showSnackbar(snackbar);
    else
        NvLogger::I().info(QStringLiteral("Snackbar"), snackbar.title + QStringLiteral(": ")
                                                           + snackbar.message);
}

void UserNotifier::error(const QString &title, const QString &message)
{
    show({Kind::error, title, message});
}

void UserNotifier::success(const QString &title, const QString &message)
{
    show({Kind::success, title, message});
}

void UserNotifier::warning(const QString &title, const QString &message)
{
    show({Kind::warning, title, message});
}

void UserNotifier::info(const QString &title, const QString &message)
{
    show({Kind::info, title, message});
}
