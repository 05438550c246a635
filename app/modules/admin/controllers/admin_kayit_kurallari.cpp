#include "admin_kayit_kurallari.h"

#include <QRegularExpression>

namespace AdminKayitKurallari {

bool gecerliEposta(const QString &email)
{
    // Local part: dot-joined runs without brackets, separators, blanks, '@'
    // or quotes, or a quoted text; domain: a bracketed dotted quad or
    // labels ending in one of at least two ASCII letters.
    static const QRegularExpression form(QStringLiteral(
        R"(^(([^<>()\[\]\\.,;:\s@"]+(\.[^<>()\[\]\\.,;:\s@"]+)*)|(".+"))@)"
        R"(((\[[0-9]{1,3}\.[0-9]{1,3}\.[0-9]{1,3}\.[0-9]{1,3}\])|(([a-zA-Z\-0-9]+\.)+[a-zA-Z]{2,}))$)"));
    return form.match(email).hasMatch();
}

std::optional<QString> sorun(const Form &f)
{
    if (f.kod.isEmpty() || f.adSoyad.isEmpty() || f.email.isEmpty() || f.sifre.isEmpty())
        return QStringLiteral("Tüm alanları doldurun");
    if (f.kod.size() != 6)
        return QStringLiteral("Davet kodu 6 haneli olmalıdır");
    if (f.sifre.size() < 6)
        return QStringLiteral("Şifre en az 6 karakter olmalıdır");
    if (f.sifre != f.sifreTekrar)
        return QStringLiteral("Şifreler eşleşmiyor");
    if (!gecerliEposta(f.email))
        return QStringLiteral("Geçerli bir e-posta adresi girin");
    return std::nullopt;
}

QString davetKodu(const QString &typed)
{
    QString out;
    for (const QChar c : typed) {
        if (out.size() == 6)
            break;
        const char16_t u = c.unicode();
        if (u >= u'a' && u <= u'z')
            out.append(QChar(u - u'a' + u'A'));
        else if ((u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9'))
            out.append(c);
    }
    return out;
}

} // namespace AdminKayitKurallari
