/*
 * Reads the time from one shared function set through setSource, or from the system clock while
 * that function is empty.
 */
#include "clock.h"

#include <chrono>

namespace {
std::function<QDateTime()> &source()
{
    static std::function<QDateTime()> fn;
    return fn;
}
} // namespace

QDateTime Clock::now()
{
    const auto &fn = source();
    return fn ? fn() : QDateTime::currentDateTime();
}

qint64 Clock::nowMsecs()
{
    return now().toMSecsSinceEpoch();
}

void Clock::setSource(std::function<QDateTime()> fn)
{
    source() = std::move(fn);
}

qint64 Clock::nowMicros()
{
    // A source gives whole milliseconds, so 5 ms becomes 5000 here.
    if (source())
        return source()().toMSecsSinceEpoch() * 1000;
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}
