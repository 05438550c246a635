#include "turkish_text.h"

namespace TurkishText {

QString lower(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        if (c == u'I')
            out += u'ı';
        else if (c == u'İ')
            out += u'i';
        else
            out += c.toLower();
    }
    return out;
}

QString upper(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        if (c == u'i')
            out += u'İ';
        else if (c == u'ı')
            out += u'I';
        else
            out += c.toUpper();
    }
    return out;
}

QString simpleLower(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text)
        out += (c == u'İ') ? QChar(u'i') : c.toLower();
    return out;
}

QString capitalizeWords(const QString &text)
{
    QString out = text;
    bool atWordStart = true;
    for (qsizetype i = 0; i < out.size(); ++i) {
        const QChar c = out.at(i);
        if (c.isSpace()) {
            atWordStart = true;
        } else if (atWordStart) {
            out.replace(i, 1, upper(QString(c)));
            atWordStart = false;
        }
    }
    return out;
}

QString transliterate(const QString &text)
{
    static const QString from = QStringLiteral("çğıİöşüÇĞÖŞÜâîûÂÎÛ");
    static const QString to = QStringLiteral("cgiIosuCGOSUaiuAIU");
    QString out = text;
    for (qsizetype i = 0; i < out.size(); ++i) {
        const qsizetype at = from.indexOf(out.at(i));
        if (at >= 0)
            out[i] = to.at(at);
    }
    return out;
}

QString safeFileName(const QString &text, const QString &fallback)
{
    QString out;
    const QString plain = transliterate(text);
    out.reserve(plain.size());
    for (QChar c : plain) {
        if (c.isSpace()) {
            // Tabs, line breaks and no-break spaces: one plain blank per run.
            if (!out.endsWith(u' '))
                out += u' ';
        } else if (c == u'/' || c == u'\\' || c == u':' || c == u'*' || c == u'?' || c == u'"'
                   || c == u'<' || c == u'>' || c == u'|' || c.category() == QChar::Other_Control) {
            out += u'_';
        } else if (c.category() != QChar::Other_Format) {
            out += c;
        }
    }
    out = out.trimmed();
    while (out.startsWith(u'.'))
        out.remove(0, 1);
    return out.isEmpty() ? fallback : out;
}

} // namespace TurkishText
