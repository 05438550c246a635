/*
 * Reads the operator's contact settings as trimmed text and turns phone, mail and address into
 * links. Both phone links go through internationalDigits, so they agree on the number. A builder
 * returns an empty string when its input yields nothing usable, and callers test for that instead
 * of an error. Free text is percent-encoded before it enters a link.
 */
#include "operator_contact.h"

#include "core/settings_keys.h"

#include <QRegularExpression>
#include <QStringList>
#include <QUrl>

namespace {
QString encoded(const QString &text, const QByteArray &keep = {})
{
    // Percent-encoding leaves only ASCII, so Latin-1 loses nothing; `keep` lists characters to
    // leave as they are.
    return QString::fromLatin1(QUrl::toPercentEncoding(text, keep));
}
} // namespace

OperatorContact OperatorContact::fromSettings()
{
    // The order must follow the struct's members: all are strings, so a swapped pair would still
    // compile.
    return {SettingsKeys::supportEmail.value().trimmed(),
            SettingsKeys::contactPhone.value().trimmed(),
            SettingsKeys::officeAddressLine1.value().trimmed(),
            SettingsKeys::officeAddressLine2.value().trimmed(),
            SettingsKeys::dataControllerName.value().trimmed(),
            SettingsKeys::courtsCity.value().trimmed()};
}

QString OperatorContact::addressLine() const
{
    return addressLine2.isEmpty() ? addressLine1 : addressLine2;
}

QString OperatorContact::chatLink(const QString &message) const
{
    const QString url = whatsappUrl(phone);
    if (url.isEmpty() || message.isEmpty())
        return url;
    return url + QStringLiteral("?text=") + encoded(message);
}

QString
OperatorContact::mailtoUrl(const QString &address, const QString &subject, const QString &body)
{
    static const QRegularExpression separators(QStringLiteral("[\\s?&,;]"));
    const QString to = address.trimmed();
    // The test at <= 0 below covers both a missing "@" and one with nothing before it.
    const qsizetype at = to.indexOf(QLatin1Char('@'));
    // One address only: no blanks, no second "@", no query of its own.
    if (at <= 0 || at == to.size() - 1 || to.indexOf(QLatin1Char('@'), at + 1) >= 0
        || to.contains(separators))
        return {};
    // "@" is kept, as it would otherwise become "%40".
    QString url = QStringLiteral("mailto:") + encoded(to, "@");
    QStringList query;
    if (!subject.isEmpty())
        query.append(QStringLiteral("subject=") + encoded(subject));
    if (!body.isEmpty())
        query.append(QStringLiteral("body=") + encoded(body));
    // Subject "Hi there" with body "x" gives "?subject=Hi%20there&body=x"; with neither, no "?" is
    // added.
    if (!query.isEmpty())
        url += QLatin1Char('?') + query.join(QLatin1Char('&'));
    return url;
}

QString OperatorContact::internationalDigits(const QString &phone)
{
    // Only the first number of a text that lists several ("0216 455 77 70 - 74",
    // "0312 … / 0312 …"); a dash between digits belongs to the number.
    static const QRegularExpression separator(QStringLiteral(R"(\s-|-\s|[/,;])"));
    // With no separator indexOf gives -1, and left(-1) returns the whole text.
    const QString first = phone.left(phone.indexOf(separator)).trimmed();
    QString digits;
    for (QChar c : first) {
        if (c >= u'0' && c <= u'9')
            digits.append(c);
    }
    // "00" must be tested before "0", or "0090216…" would turn into "90090216…". As written it
    // becomes "90216…", and "0216…" gives the same. "444 1 234" becomes "904441234". A leading "+"
    // means the country code is already there, so ten digits after it get no prefix.
    if (digits.startsWith(QLatin1String("00")))
        digits.remove(0, 2);
    else if (digits.startsWith(QLatin1Char('0')))
        digits.replace(0, 1, QStringLiteral("90"));
    else if (!first.startsWith(QLatin1Char('+'))
             && (digits.size() == 10 || (digits.size() == 7 && digits.startsWith(u"444"))))
        digits.prepend(QStringLiteral("90")); // a national or a "444" number
    // Short leftovers give no number: "0123" becomes "90123", five digits, and is dropped.
    return digits.size() >= 8 ? digits : QString();
}

QString OperatorContact::telUrl(const QString &phone)
{
    const QString digits = internationalDigits(phone);
    return digits.isEmpty() ? QString() : QStringLiteral("tel:+") + digits;
}

QString OperatorContact::whatsappUrl(const QString &phone)
{
    const QString digits = internationalDigits(phone);
    if (digits.isEmpty())
        return {};
    // Trailing slashes are cut so that exactly one stands before the digits, however the setting
    // is written.
    QString base = SettingsKeys::chatLinkBaseUrl.value().trimmed();
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return base + QLatin1Char('/') + digits;
}

QString OperatorContact::mapUrl(const QString &line1, const QString &line2)
{
    QStringList parts;
    // The second line goes first, so the search text runs from district to country; blank lines
    // are skipped.
    for (const QString &line : {line2, line1}) {
        if (!line.trimmed().isEmpty())
            parts.append(line.trimmed());
    }
    if (parts.isEmpty())
        return {};
    return QStringLiteral("https://www.openstreetmap.org/search?query=")
           + encoded(parts.join(QStringLiteral(", ")));
}
