/*
 * Builds error descriptions from exceptions and gives records their fingerprint and time texts.
 * isoTime and shortTime split the time with localFields and write digits straight into a string of
 * known length, avoiding a zone lookup and a format parse per record. Years that do not fit four
 * digits go through Qt's formatter instead.
 */
#include "log_record.h"

#include <cxxabi.h>
#include <initializer_list>
#include <limits>
#include <memory>
#include <typeinfo>

namespace {
// Rounds toward minus infinity where C++ division rounds toward zero: floorDiv(-1, 1000) is -1,
// not 0. Remainders taken from it are therefore never negative for a positive divisor, which times
// before 1970 need.
qint64 floorDiv(qint64 a, qint64 b)
{
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0);
}

// Local wall-clock fields of a time in ms since the epoch. Asking the zone
// for every record is costly, so its offset is kept per quarter hour of UTC
// time: zone transitions fall on quarter hours.
struct LocalFields
{
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, msec = 0;
};

// Returns false for a year outside 0 to 9999, with only the date fields filled in.
bool localFields(qint64 ms, LocalFields &out)
{
    constexpr qint64 kQuarterMs = 15 * 60 * 1000;
    constexpr qint64 kDayMs = 24 * 60 * 60 * 1000;
    // One cache per thread, so no lock is needed. The starting value cannot equal a real quarter,
    // so the first call asks the zone.
    thread_local qint64 cachedQuarter = std::numeric_limits<qint64>::min();
    thread_local qint64 cachedOffsetMs = 0;
    const qint64 quarter = floorDiv(ms, kQuarterMs);
    if (quarter != cachedQuarter) {
        cachedOffsetMs = qint64(QDateTime::fromMSecsSinceEpoch(quarter * kQuarterMs).offsetFromUtc()) * 1000;
        cachedQuarter = quarter;
    }
    const qint64 local = ms + cachedOffsetMs;
    // With local = -1 ms, days is -1 and rest is 86,399,999, which gives 23:59:59.999 of the day
    // before.
    const qint64 days = floorDiv(local, kDayMs);
    qint64 rest = local - days * kDayMs;
    // 2440588 is the Julian day of 1970-01-01, the day on which `days` is 0.
    QDate::fromJulianDay(2440588 + days).getDate(&out.year, &out.month, &out.day);
    if (out.year < 0 || out.year > 9999)
        return false;
    out.msec = int(rest % 1000);
    rest /= 1000;
    out.second = int(rest % 60);
    rest /= 60;
    out.minute = int(rest % 60);
    out.hour = int(rest / 60);
    return true;
}

struct Field
{
    int value;
    int width;
    char16_t separator; // written after the digits; 0: none
};

// Each field as zero-padded digits followed by its separator.
void putFields(QChar *&at, std::initializer_list<Field> fields)
{
    // Digits are filled in from the right, so 7 with width 3 becomes "007". Values must not be
    // negative, and the caller's buffer must have room for all widths and separators.
    for (const Field &f : fields) {
        int value = f.value;
        for (int i = f.width - 1; i >= 0; --i) {
            at[i] = QChar(u'0' + value % 10);
            value /= 10;
        }
        at += f.width;
        if (f.separator)
            *at++ = QChar(f.separator);
    }
}

// HH:mm:ss.zzz
void putClock(QChar *&at, const LocalFields &f)
{
    putFields(at, {{f.hour, 2, u':'}, {f.minute, 2, u':'}, {f.second, 2, u'.'}, {f.msec, 3, 0}});
}

QString demangle(const char *name)
{
    int status = 0;
    // __cxa_demangle allocates its result with malloc, so it is released with free; on failure the
    // raw name is used.
    std::unique_ptr<char, void (*)(void *)> out(abi::__cxa_demangle(name, nullptr, nullptr, &status),
                                                std::free);
    return QString::fromLatin1(status == 0 && out ? out.get() : name);
}
} // namespace

LogError LogError::fromException(const std::exception &e)
{
    return {demangle(typeid(e).name()), QString::fromUtf8(e.what())};
}

// Call only while an exception is being handled: a bare throw without one ends the process.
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

// Time, context, stack trace and error text are left out, so records that differ just in those
// count as repeats.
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
    // The part below a millisecond: timeUs = 1,500,250 leaves 250.
    const int micros = int(timeUs - floorDiv(timeUs, 1000) * 1000);
    LocalFields f;
    if (!localFields(floorDiv(timeUs, 1000), f)) {
        QString text = localTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
        if (micros != 0)
            text += QStringLiteral("%1").arg(micros, 3, 10, QLatin1Char('0'));
        return text;
    }
    // 11 characters for the date and 'T' plus 12 for the clock make 23, or 26 with the micros. The
    // text starts uninitialized, so the fields below must fill every position.
    QString text(micros != 0 ? 26 : 23, Qt::Uninitialized);
    QChar *at = text.data();
    putFields(at, {{f.year, 4, u'-'}, {f.month, 2, u'-'}, {f.day, 2, u'T'}});
    putClock(at, f);
    if (micros != 0)
        putFields(at, {{micros, 3, 0}});
    return text;
}

QString LogRecord::shortTime() const
{
    LocalFields f;
    if (!localFields(floorDiv(timeUs, 1000), f))
        return localTime().toString(QStringLiteral("HH:mm:ss.zzz"));
    QString text(12, Qt::Uninitialized);
    QChar *at = text.data();
    putClock(at, f);
    return text;
}
