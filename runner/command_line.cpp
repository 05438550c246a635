/*
 * Turns raw process arguments into text and picks a link out of them.
 */
#include "command_line.h"

#include <QStringDecoder>

QString utf8FromBytes(const QByteArray &bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // Stateless makes a sequence cut off at the end an error instead of keeping it for a next
    // call.
    QString text = decoder.decode(bytes);
    return decoder.hasError() ? QString() : text;
}

QStringList utf8Arguments(const QList<QByteArray> &raw)
{
    QStringList out;
    out.reserve(raw.size());
    for (const QByteArray &arg : raw)
        out << utf8FromBytes(arg);
    return out;
}

QString linkArgument(const QStringList &arguments)
{
    for (const QString &arg : arguments) {
        if (arg.indexOf(QLatin1String("://")) >= 2 && !arg.startsWith(u'-'))
            return arg;
    }
    return {};
}
