#pragma once

#include <QDateTime>

#include <functional>

// Every reading of "now" goes through here so that tests can set the time.
namespace Clock {
QDateTime now();
qint64 nowMsecs();
// Microseconds since the epoch (the system clock's full resolution unless a source is set).
qint64 nowMicros();
// Replaces the time source; an empty function restores the system clock.
void setSource(std::function<QDateTime()> source);
} // namespace Clock
