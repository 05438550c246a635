/*
 * Turns the raw fields of a post into text the pages can show: dates go through one Turkish
 * formatter, HTML is reduced with regular expressions. No state is kept between calls except those
 * expressions, which are built once and reused.
 */
#include "blog_text.h"

#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>

QString BlogText::tarihFormat(const QString &date, const QString &pattern)
{
    QDateTime parsed = QDateTime::fromString(date.trimmed(), Qt::ISODateWithMs);
    if (!parsed.isValid())
        parsed = QDateTime::fromString(date.trimmed(), Qt::ISODate);
    if (!parsed.isValid())
        return date;
    return QLocale(QLocale::Turkish, QLocale::Turkey).toString(parsed, pattern);
}

QString BlogText::uzunTarih(const QString &date)
{
    return tarihFormat(date, QStringLiteral("d MMMM yyyy HH:mm"));
}

QString BlogText::kisaTarih(const QString &date)
{
    return tarihFormat(date, QStringLiteral("d MMM yyyy"));
}

QString BlogText::excerptTemizle(const QString &html)
{
    static const QRegularExpression tags(QStringLiteral("<[^>]*>"));
    static const QRegularExpression spaces(QStringLiteral("\\s+"));
    QString text = html;
    text.remove(tags);
    text.replace(QLatin1String("&hellip;"), QStringLiteral("…"))
        .replace(QLatin1String("&amp;"), QStringLiteral("&"))
        .replace(QLatin1String("&#8217;"), QStringLiteral("'"))
        .replace(QLatin1String("&#8220;"), QStringLiteral("\""))
        .replace(QLatin1String("&#8221;"), QStringLiteral("\""));
    text.replace(spaces, QStringLiteral(" "));
    return text.trimmed();
}

QString BlogText::icerikHazirla(const QString &html, bool *cut)
{
    static const QRegularExpression active(
        QStringLiteral("<(script|style|iframe|object|embed|noscript)\\b[^>]*>.*?</\\1\\s*>|"
                       "<(script|style|iframe|object|embed)\\b[^>]*/?>"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    // This first cut bounds the work of the expression below. Removal only shrinks the text, so
    // the real limit is checked after it.
    QString text = html.size() > 4 * kIcerikSiniri ? html.left(4 * kIcerikSiniri) : html;
    text.remove(active);
    const bool tooLong = text.size() > kIcerikSiniri;
    if (tooLong) {
        // Searching back from the limit for a '<' keeps a tag from being split: if a tag starts at
        // 399,990 and runs past the limit, the text ends just before it. With no '<' after the
        // first character the cut falls on the limit itself.
        qsizetype end = text.lastIndexOf(QLatin1Char('<'), kIcerikSiniri);
        if (end <= 0)
            end = kIcerikSiniri;
        text.truncate(end);
        text += QStringLiteral("<p><i>… Yazının devamı burada gösterilemiyor.</i></p>");
    }
    if (cut)
        *cut = tooLong;
    return text;
}

QString BlogText::neutralUpper(const QString &text)
{
    return text.toUpper();
}
