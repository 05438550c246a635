#include "text_utils.h"

#include "core/turkish_text.h"
#include "models/model_json.h"

#include <QRegularExpression>

namespace KullaniciMetin {

QString capWordTr(const QString &word)
{
    if (word.isEmpty())
        return word;
    const qsizetype first = word.at(0).isHighSurrogate() && word.size() > 1 ? 2 : 1;
    return TurkishText::upper(word.left(first)) + TurkishText::lower(word.mid(first));
}

QString tCase(const QString &text)
{
    const QString s = text.trimmed();
    if (s.isEmpty() || s.contains(u'@') || s.startsWith(QLatin1String("http")))
        return s;
    static const QRegularExpression number(QStringLiteral("^[0-9TR\\s-]+$"));
    if (number.match(s).hasMatch())
        return s;
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    QStringList words = s.split(blanks, Qt::SkipEmptyParts);
    for (QString &w : words)
        w = capWordTr(w);
    return words.join(u' ');
}

QString tCase(const Json &value)
{
    if (value.is_null())
        return {};
    return tCase(json::toString(value));
}

QString formatTelefon(const QString &text)
{
    QString digits;
    for (const QChar c : text) {
        if (c >= u'0' && c <= u'9')
            digits.append(c);
    }
    if (digits.size() != 10)
        return text;
    return digits.left(3) + u' ' + digits.mid(3, 3) + u' ' + digits.mid(6, 2) + u' '
           + digits.mid(8, 2);
}

QString formatDate(const QString &text)
{
    const QDateTime at = ModelJson::isoDateTime(text.trimmed());
    return at.isValid() ? at.toString(QStringLiteral("dd.MM.yyyy")) : text;
}

QString sonGorulmeKisa(const Json &sonGiris, const QDateTime &now)
{
    const QString text = sonGiris.is_null() ? QString() : json::toString(sonGiris).trimmed();
    const QDateTime at = text == QLatin1String("null") ? QDateTime() : ModelJson::isoDateTime(text);
    if (!at.isValid())
        return QStringLiteral("Çevrimdışı");
    const qint64 seconds = at.secsTo(now);
    if (seconds < 60)
        return QStringLiteral("Az önce");
    if (seconds < 3600)
        return QString::number(seconds / 60) + QStringLiteral(" dk önce");
    if (seconds < 86400)
        return QString::number(seconds / 3600) + QStringLiteral(" sa önce");
    const qint64 days = seconds / 86400;
    if (days == 1)
        return QStringLiteral("Dün");
    if (days < 7)
        return QString::number(days) + QStringLiteral(" gün önce");
    return at.toString(QStringLiteral("dd.MM.yy"));
}

} // namespace KullaniciMetin
