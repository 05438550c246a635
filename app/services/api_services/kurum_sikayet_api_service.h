#pragma once

#include "api_response.h"

#include <QCoroTask>
#include <QString>

// Complaints a member sends to the institution.
class KurumSikayetApiService
{
public:
    using Task = QCoro::Task<ApiResponse>;

    static Task benimSikayetlerim(qint64 kurumId, const QString &rol, qint64 gonderenId);
    // An anonymous message carries no sender name; role and id stay so that
    // the member's own history (benimSikayetlerim) still finds it.
    static Task sikayetGonder(qint64 kurumId, const QString &gonderenRol, qint64 gonderenId,
                              const QString &gonderenAd, const QString &kategori,
                              const QString &konu, const QString &mesaj, bool anonim);
};
