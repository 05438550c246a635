#pragma once

#include <QTest>
#include <QtGlobal>

// A test's wall-clock bound in milliseconds, widened by NUVELA_TIME_SCALE
// where the build runs slower than the shipped program (the sanitizer build).
inline double timeBudget(double ms)
{
    bool ok = false;
    const double scale = qEnvironmentVariable("NUVELA_TIME_SCALE").toDouble(&ok);
    return ok && scale >= 1 ? ms * scale : ms;
}

// Serves events until `pred` holds or `ms` (widened as above) have passed;
// whether it held.
template<typename Pred>
bool waitUntil(Pred pred, int ms = 3000)
{
    return QTest::qWaitFor(pred, int(timeBudget(ms)));
}
