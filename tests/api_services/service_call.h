#pragma once

#include "api_fixture.h"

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

// Data-driven reads: each row names an operation, its endpoint below
// `prefix` and the query it must send.
inline void addReadColumns()
{
    QTest::addColumn<ServiceCall>("call");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("query");
}

inline void verifyRead(ApiFixture &f, const QString &prefix)
{
    QFETCH(ServiceCall, call);
    QFETCH(QString, path);
    QFETCH(QString, query);
    const FakeService::Request req = sentBy(f, call());
    QCOMPARE(req.method, QByteArray("GET"));
    QCOMPARE(req.path, QStringLiteral("/nuvela/api/") + prefix + path);
    QCOMPARE(req.rawQuery, query);
}

// Compact JSON text, for comparing bodies.
inline QString text(const Json &value)
{
    return json::dumpString(value);
}
