#pragma once

#include <QString>

#include <optional>

// The checks of the administrator's registration form, first failing wins.
namespace AdminKayitKurallari {

struct Form
{
    QString kod;
    QString adSoyad;
    QString email;
    QString sifre;
    QString sifreTekrar;
};

// The message of the first failing check; none when the form may be sent.
std::optional<QString> sorun(const Form &trimmed);
bool gecerliEposta(const QString &email);
// What the code field keeps of a typed or pasted text: letters and digits
// of the ASCII range, at most six, upper-cased without regard to the locale.
QString davetKodu(const QString &typed);

} // namespace AdminKayitKurallari
