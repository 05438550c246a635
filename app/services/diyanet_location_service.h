#pragma once

#include "core/json.h"

#include <QCoroTask>
#include <QList>
#include <QString>

#include <chrono>

// Provinces and districts from the public directory (its base address is a
// setting), sorted by name and kept in memory after the first good answer.
// Every failure gives an empty list and is asked again next time.
class DiyanetLocationService
{
public:
    static QCoro::Task<QList<Json>> sehirler();
    static QCoro::Task<QList<Json>> ilceler(const QString &sehirId);

    static void setTimeout(std::chrono::milliseconds timeout);
    // Forgets what is held in memory (tests).
    static void clearMemory();
};
