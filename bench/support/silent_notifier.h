#pragma once

#include "core/user_notifier.h"

// Installed for a bench's lifetime: snackbars go nowhere, every question is
// answered no.
class SilentNotifier : public UserNotifier
{
public:
    SilentNotifier() : m_previous(UserNotifier::install(this)) {}
    ~SilentNotifier() override { UserNotifier::install(m_previous); }
    void showSnackbar(const Snackbar &) override {}
    void confirm(const QString &,
                 const QString &,
                 const QString &,
                 Action,
                 std::function<void(bool)> answer) override
    {
        if (answer)
            answer(false);
    }

private:
    UserNotifier *m_previous;
};
