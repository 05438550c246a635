#pragma once

#include "api_services/api_fixture.h"

#include <functional>

// One service operation, for data-driven tables of request shapes.
using ServiceCall = std::function<QCoro::Task<ApiResponse>()>;
Q_DECLARE_METATYPE(ServiceCall)

// Runs an operation against the fake service and returns what it received.
inline FakeService::Request sentBy(ApiFixture &f, QCoro::Task<ApiResponse> task)
{
    f.service->clear();
    f.run(std::move(task));
    return f.service->last();
}

// Compact JSON text, for comparing bodies.
inline QString text(const Json &value)
{
    return json::dumpString(value);
}
