/*
 * Formats a capped counter and a long date, with Turkish day and month names whatever the system
 * locale is.
 */
#include "home_texts.h"

#include <QLocale>

QString HomeTexts::counterBadge(qint64 count)
{
    if (count <= 0)
        return {};
    if (count >= 100)
        return QStringLiteral("99+");
    return QString::number(count);
}

QString HomeTexts::longDate(const QDate &date)
{
    static const QLocale turkish(QLocale::Turkish, QLocale::Turkey);
    return turkish.toString(date, QStringLiteral("dddd, d MMMM yyyy"));
}
