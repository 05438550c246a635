#pragma once

#include <QCoroTask>

// Tells the service that a student's study programme changed.
class DersBildirimApiService
{
public:
    // The reply's success flag; false on any failure.
    static QCoro::Task<bool> programGuncellendi(qint64 ogrenciId);
};
