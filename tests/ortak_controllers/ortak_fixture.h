#pragma once

#include "api_services/api_fixture.h"
#include "caches/cache_test_support.h"
#include "support/time_budget.h"
#include "core/di.h"
#include "services/nv_cache.h"

#include <QCoroTask>
#include <QTest>

// A fake service, fresh caches and an empty container for each test.
class OrtakFixture : public ApiFixture
{
public:
    void setUpAll()
    {
        setUp();
        CacheTestSupport::resetBoxes();
        NvCache::init();
        Di::instance().reset();
    }
    void tearDownAll()
    {
        Di::instance().reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        tearDown();
        Clock::setSource({});
        KvBox::closeAll(); // before the SQL driver goes at exit
    }

    // The requests of one path with a given action (query or body).
    QList<FakeService::Request> actions(const QString &path, const QString &action) const
    {
        QList<FakeService::Request> out;
        for (const auto &r : service->requests()) {
            if (!r.path.endsWith(path))
                continue;
            const QString a = r.queryValue(QStringLiteral("action")).isEmpty()
                                  ? json::stringAt(r.json, "action")
                                  : r.queryValue(QStringLiteral("action"));
            if (a == action)
                out.append(r);
        }
        return out;
    }

    static FakeService::Reply data(const Json &payload)
    {
        return FakeService::json(Json{{"success", true}, {"data", payload}});
    }

    template<typename Pred>
    static bool waitUntil(Pred pred, int ms = 3000)
    {
        return ::waitUntil(pred, ms);
    }
};
