/*
 * Declares static teacher calls that keep no state and yield the raw ApiResponse, so the caller
 * must await the task and test the outcome.
 */
#pragma once

#include "api_response.h"

#include <QCoroTask>
#include <QString>

// Teacher account, photo and the institution's exams.
class OgretmenApiService
{
public:
    using Task = QCoro::Task<ApiResponse>;

    static Task ogretmenLogin(const QString &telefon, const QString &sifre);
    static Task ogretmenLogout(qint64 id);
    static Task ogretmenRegister(const Json &map);
    static Task ogretmenFotoYukle(qint64 ogretmenId, const QString &filePath);
    static Task ogretmenKurumSinavlari(qint64 ogretmenId);
};
