/*
 * Runs a fake service and records what is logged while a test talks to it. setUp resets the logger
 * and installs the sink before the service starts, so log records from the start on are kept. A
 * test then hands a service's task to run, which blocks until the result is there, and looks at
 * the service's requests or at the records. tearDown stops the service before it resets the
 * logger.
 */
#pragma once

#include "core/logging/log_sink.h"
#include "core/logging/nv_logger.h"
#include "services/api_services/api_base.h"
#include "services/api_services/api_limits.h"
#include "support/fake_service.h"

#include <QCoroTask>
#include <QTest>

#include <memory>

// What the API tests share: a fake service the client talks to, short
// time-outs and retry waits, and the log records written meanwhile.
class ApiFixture
{
public:
    struct Sink : LogSink
    {
        explicit Sink(QList<LogRecord> *out)
            : LogSink(LogLevel::trace)
            , out(out)
        {}
        void doWrite(const LogRecord &r) override { out->append(r); }
        QList<LogRecord> *out;
    };

    void setUp(FakeService::Mode mode = FakeService::Mode::http)
    {
        using namespace std::chrono_literals;
        logs.clear();
        NvLogger::I().resetForTests();
        NvLogger::I().clearUser();
        // The sink writes through a bare pointer, so logs has to live as long as the sink can
        // receive records.
        NvLogger::I().addSink(std::make_unique<Sink>(&logs));
        ApiBase::setAttemptTimeoutForTests(5s);
        ApiBase::setRetryDelayForTests(40ms);
        // Puts the standard limit back, so a limit set by one test does not reach the next.
        ApiLimits::setReplyBytesForTests(ApiLimits::kReplyBytes);
        service = std::make_unique<FakeService>(mode);
        QVERIFY(service->start());
    }
    void tearDown()
    {
        service.reset();
        NvLogger::I().clearUser();
        NvLogger::I().resetForTests();
    }

    template<typename T>
    static T run(QCoro::Task<T> task)
    {
        // An event loop runs while waiting, so timers and network replies are still handled.
        return QCoro::waitFor(std::move(task));
    }

    // Records with this message.
    QList<LogRecord> logged(const QString &message) const
    {
        QList<LogRecord> out;
        for (const LogRecord &r : logs) {
            if (r.message == message)
                out.append(r);
        }
        return out;
    }
    // Everything the log received, as one text.
    QString allLogText() const
    {
        QString out;
        for (const LogRecord &r : logs) {
            out += r.message + QLatin1Char(' ');
            if (r.context)
                out += json::dumpString(*r.context);
            if (r.error)
                out += r.error->text;
            out += QLatin1Char('\n');
        }
        return out;
    }

    std::unique_ptr<FakeService> service;
    QList<LogRecord> logs;
};
