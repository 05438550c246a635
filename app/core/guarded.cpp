#include "guarded.h"

#include "logging/nv_logger.h"

namespace Guarded {

QCoro::Task<bool> run(QCoro::Task<> task)
{
    try {
        co_await std::move(task);
        co_return true;
    } catch (...) {
        reportCurrentException();
        co_return false;
    }
}

void reportCurrentException()
{
    NvLogger::I().fatal(LogError::fromCurrentException());
}

void start(QCoro::Task<> task)
{
    // Keeps the guarded coroutine alive until it ends.
    run(std::move(task)).then([](bool) {});
}

} // namespace Guarded
