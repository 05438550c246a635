/*
 * Builds phone, chat, mail and web links from free text, giving no link when the text cannot be
 * used. Both phone-based links go through ulusalNumara first, so they accept the same numbers.
 */
#include "danisman_iletisim.h"

#include "core/operator_contact.h"
#include "core/settings_keys.h"

#include <QRegularExpression>

std::optional<QString> DanismanIletisim::ulusalNumara(const QString &telefon)
{
    QString digits;
    for (const QChar c : telefon)
        if (c >= u'0' && c <= u'9')
            digits.append(c);
    // "+90 532 111 22 33" leaves 12 digits and loses "90"; "0532 111 22 33" leaves 11 and loses
    // "0". Testing the length too keeps a ten-digit number that happens to start with 90 whole.
    if (digits.size() == 12 && digits.startsWith(QLatin1String("90")))
        digits.remove(0, 2);
    else if (digits.size() == 11 && digits.startsWith(u'0'))
        digits.remove(0, 1);
    if (digits.size() != 10)
        return std::nullopt;
    return digits;
}

std::optional<QUrl> DanismanIletisim::aramaLinki(const QString &telefon)
{
    const auto digits = ulusalNumara(telefon);
    if (!digits)
        return std::nullopt;
    return QUrl(QStringLiteral("tel:+90") + *digits);
}

std::optional<QUrl> DanismanIletisim::whatsappLinki(const QString &telefon)
{
    const auto digits = ulusalNumara(telefon);
    if (!digits)
        return std::nullopt;
    QString base = SettingsKeys::chatLinkBaseUrl.value();
    // The path below brings its own slash, so trailing ones would double it.
    while (base.endsWith(u'/'))
        base.chop(1);
    // An empty base would give "/90…", a valid relative URL, which is why the host is tested as
    // well.
    const QUrl url(base + QStringLiteral("/90") + *digits, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        return std::nullopt;
    return url;
}

std::optional<QUrl> DanismanIletisim::epostaLinki(const QString &email)
{
    const QUrl url(OperatorContact::mailtoUrl(email), QUrl::StrictMode);
    if (url.isEmpty() || !url.isValid())
        return std::nullopt;
    return url;
}

std::optional<QUrl> DanismanIletisim::webLinki(const QString &webSitesi)
{
    const QString site = webSitesi.trimmed();
    // A text with a scheme of its own (file:, javascript:) is not a web site.
    static const QRegularExpression ownScheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*:"));
    // "site.example:8080" also looks like a scheme, so a colon followed by a numeric port is let
    // through.
    if (site.isEmpty()
        || (!site.startsWith(QLatin1String("http")) && ownScheme.match(site).hasMatch()
            && !site.contains(QRegularExpression(QStringLiteral("^[^:/]+:[0-9]+(/|$)")))))
        return std::nullopt;
    const QString text
        = site.startsWith(QLatin1String("http")) ? site : QStringLiteral("https://") + site;
    const QUrl url(text, QUrl::StrictMode);
    const QString scheme = url.scheme();
    if (!url.isValid() || (scheme != u"http" && scheme != u"https") || url.host().isEmpty())
        return std::nullopt;
    return url;
}
