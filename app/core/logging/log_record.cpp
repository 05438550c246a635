#include "log_record.h"

#include <cxxabi.h>
#include <memory>
#include <typeinfo>

namespace {
QString demangle(const char *name)
{
    int status = 0;
    std::unique_ptr<char, void (*)(void *)> out(abi::__cxa_demangle(name, nullptr, nullptr, &status),
                                                std::free);
    return QString::fromLatin1(status == 0 && out ? out.get() : name);
}
} // namespace

LogError LogError::fromException(const std::exception &e)
{
    return {demangle(typeid(e).name()), QString::fromUtf8(e.what())};
}

LogError LogError::fromCurrentException()
{
    try {
        throw;
    } catch (const std::exception &e) {
        return fromException(e);
    } catch (...) {
        return {QStringLiteral("unknown"), QStringLiteral("Bilinmeyen hata")};
    }
}

LogError LogError::message(const QString &text, const QString &type)
{
    return {type, text};
}

QString LogRecord::fingerprint() const
{
    return QString::number(LogLevels::severity(level)) + u'|' + tag + u'|' + message + u'|'
           + (error ? error->type : QString());
}

LogRecord LogRecord::copyWith(int repeat) const
{
    LogRecord copy = *this;
    copy.repeatCount = repeat;
    return copy;
}

QDateTime LogRecord::localTime() const
{
    return QDateTime::fromMSecsSinceEpoch(timeUs / 1000);
}

QString LogRecord::isoTime() const
{
    QString text = localTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
    const int micros = int(timeUs % 1000);
    if (micros != 0)
        text += QStringLiteral("%1").arg(micros, 3, 10, QLatin1Char('0'));
    return text;
}

QString LogRecord::shortTime() const
{
    return localTime().toString(QStringLiteral("HH:mm:ss.zzz"));
}
