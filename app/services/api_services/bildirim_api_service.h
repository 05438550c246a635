/*
 * Declares static calls that share no state and each return a task ending in an ApiResponse, so
 * success is read from the reply.
 */
#pragma once

#include "api_response.h"

#include <QCoroTask>
#include <QString>

// The notification centre's counters, list and marks.
class BildirimApiService
{
public:
    using Task = QCoro::Task<ApiResponse>;

    static Task sayac(const QString &rol, qint64 id);
    static Task liste(const QString &rol, qint64 id, const QString &since = {});
    static Task okundu(qint64 id);
    static Task sil(qint64 id);
    static Task hepsiniOku(const QString &rol, qint64 id, const QString &kategori = {});
};
