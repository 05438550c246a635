/*
 * Turns raw values of account rows into display text: Turkish title case, grouped phone digits,
 * short dates and last-seen phrases. Title casing works letter by letter through helpers that keep
 * dotted and dotless i apart, and leaves addresses and number-like text alone. A phone or date
 * that does not fit its pattern comes back as it was, while a last-seen time that cannot be read
 * gets a phrase of its own.
 */
#include "text_utils.h"

#include "models/model_json.h"

namespace {
// The blanks that split words: ASCII white space.
bool kelimeArasi(QChar c)
{
    return c == u' ' || (c >= u'\t' && c <= u'\r');
}

// QChar::toUpper knows no locale and would turn i into I, so the Turkish pairs i/İ and ı/I are
// settled before it is asked.
QChar buyukTr(QChar c)
{
    return c == u'i' ? QChar(u'İ') : c == u'ı' ? QChar(u'I') : c.toUpper();
}

QChar kucukTr(QChar c)
{
    return c == u'I' ? QChar(u'ı') : c == u'İ' ? QChar(u'i') : c.toLower();
}

// Digits, "T", "R", blanks and "-" only: a phone, identity or IBAN number.
bool numaraMetni(const QString &s)
{
    for (const QChar c : s) {
        if (!((c >= u'0' && c <= u'9') || c == u'T' || c == u'R' || c == u'-' || kelimeArasi(c)))
            return false;
    }
    return true;
}
} // namespace

namespace KullaniciMetin {

QString capWordTr(const QString &word)
{
    QString out;
    out.reserve(word.size());
    for (qsizetype i = 0; i < word.size(); ++i)
        out += i == 0 ? buyukTr(word[i]) : kucukTr(word[i]);
    return out;
}

// One pass over the text: cards of long lists call this for every row.
QString tCase(const QString &text)
{
    const QString s = text.trimmed();
    if (s.isEmpty() || s.contains(u'@') || s.startsWith(QLatin1String("http")) || numaraMetni(s))
        return s;
    QString out;
    out.reserve(s.size());
    bool kelimeBasi = true;
    for (const QChar c : s) {
        if (kelimeArasi(c)) {
            kelimeBasi = true;
            continue;
        }
        // The space is written when a next word begins, so a run of blanks leaves just one.
        if (kelimeBasi && !out.isEmpty())
            out += u' ';
        out += kelimeBasi ? buyukTr(c) : kucukTr(c);
        kelimeBasi = false;
    }
    return out;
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
    // A leading zero counts: "0532 123 45 67" has 11 digits and is returned untouched.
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
    // A time later than now gives a negative difference and lands here too.
    if (seconds < 60)
        return QStringLiteral("Az önce");
    if (seconds < 3600)
        return QString::number(seconds / 60) + QStringLiteral(" dk önce");
    if (seconds < 86400)
        return QString::number(seconds / 3600) + QStringLiteral(" sa önce");
    // Whole 24-hour spans, not calendar days: 47 hours are 169200 s, and 169200 / 86400 = 1, which
    // reads "Dün".
    const qint64 days = seconds / 86400;
    if (days == 1)
        return QStringLiteral("Dün");
    if (days < 7)
        return QString::number(days) + QStringLiteral(" gün önce");
    return at.toString(QStringLiteral("dd.MM.yy"));
}

} // namespace KullaniciMetin
