#pragma once

#include <QCoroTask>

// The guarded zone: a coroutine started without waiting runs through here,
// and an exception that escapes it is logged at level fatal with tag "Zone"
// ("Asenkron yakalanmamış hata"); the program keeps running.
namespace Guarded {
void start(QCoro::Task<> task);
// Awaits `task` and logs what escapes it; true when it completed normally.
QCoro::Task<bool> run(QCoro::Task<> task);
// Awaits `task` and drops its result, for a place that takes a task without one.
template<typename T>
QCoro::Task<> discardResult(QCoro::Task<T> task)
{
    co_await std::move(task);
}
// Logs the exception being handled (call it inside a catch) the same way.
void reportCurrentException();
} // namespace Guarded
