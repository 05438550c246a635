#pragma once

#include "api_fixture.h"
#include "support/scenario_service.h"

#include <memory>

// The fake service answering from the hand-written scenario files.
struct ScenarioFixture : ApiFixture
{
    std::unique_ptr<ScenarioService> scenario;

    // `log` receives one line per answered request.
    void setUpScenario(std::function<void(const QString &)> log = {})
    {
        setUp();
        scenario = std::make_unique<ScenarioService>();
        QString error;
        QVERIFY2(scenario->load(QStringLiteral(NUVELA_SCENARIO_DIR), &error), qPrintable(error));
        if (log)
            scenario->setRequestLog(std::move(log));
        scenario->attach(*service);
    }
    void tearDownScenario()
    {
        tearDown();
        scenario.reset();
    }
};
