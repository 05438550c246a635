/*
 * Fills a UserNotifier::Snackbar per call and hands it to UserNotifier::show(), keeping no state
 * between calls. goster() takes its title, colour and duration from the caller, while hata() and
 * eksik() fix the title and kind.
 */
#include "akademi_bildirim.h"

#include "core/user_notifier.h"

namespace AkademiBildirim {

void goster(const QString &title,
            const QString &message,
            const QColor &background,
            std::chrono::milliseconds duration)
{
    UserNotifier::Snackbar s;
    s.kind = UserNotifier::Kind::info;
    s.title = title;
    s.message = message;
    // Without a colour from the caller this is an invalid QColor.
    s.background = background;
    s.duration = duration;
    UserNotifier::show(s);
}

void hata(const QString &message)
{
    UserNotifier::Snackbar s;
    s.kind = UserNotifier::Kind::error;
    s.title = QStringLiteral("Hata");
    s.message = message;
    UserNotifier::show(s);
}

void eksik(const QString &message)
{
    UserNotifier::Snackbar s;
    s.kind = UserNotifier::Kind::warning;
    s.title = QStringLiteral("Eksik");
    s.message = message;
    UserNotifier::show(s);
}

} // namespace AkademiBildirim
