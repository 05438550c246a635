#include "user_notifier.h"

#include "logging/nv_logger.h"

namespace {
UserNotifier *g_notifier = nullptr;
}

UserNotifier *UserNotifier::current()
{
    return g_notifier;
}

UserNotifier *UserNotifier::install(UserNotifier *notifier)
{
    return std::exchange(g_notifier, notifier);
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
