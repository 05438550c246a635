#pragma once

#include <QCoroTask>
#include <QString>

// Registers this device's push token for the signed-in user.
class FcmServisi
{
public:
    // Asks the push client for the token and registers it; every failure is
    // printed to the developer console, never to the application log.
    static QCoro::Task<> kullaniciAyarla(qint64 id, QString rol);
    static QCoro::Task<> tokenSunucuyaYolla(QString token, qint64 id, QString rol);
};
