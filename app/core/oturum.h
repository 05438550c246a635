#pragma once

#include <QString>

#include <optional>

// The signed-in user of the running program, whatever portal signed in.
struct OturumKullanicisi
{
    QString rol;
    qint64 id = 0;
    QString ad;
    QString email;
};

namespace Oturum {
// The user every role sign-in records in the logger's user context; none
// while nobody is signed in.
std::optional<OturumKullanicisi> aktif();
// The signed-in user's e-mail address, kept here and never in the logger's
// context (log records carry no contact data); `aktif` gives it only while
// that same user is signed in.
void setEmail(const QString &rol, qint64 id, const QString &email);
} // namespace Oturum
