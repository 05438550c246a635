/*
 * Declares static parent calls that keep no state and yield the raw ApiResponse for the caller to
 * check.
 */
#pragma once

#include "api_response.h"

#include <QCoroTask>
#include <QString>

// Parent account, photo, the child's exams and absences, notification choices.
class VeliApiService
{
public:
    using Task = QCoro::Task<ApiResponse>;

    static Task veliLogin(const QString &telefon, const QString &sifre);
    static Task veliLogout(qint64 id);
    static Task veliRegister(const Json &map);
    static Task getVeli(qint64 id);
    // Takes the whole body ready made, including whatever identifies the parent.
    static Task veliGuncelle(const Json &map);
    static Task veliFotoYukle(qint64 veliId, const QString &filePath, const QString &fileName = {});
    static Task veliCocukSinavlari(qint64 veliId);
    // Days as year-month-day text.
    static Task veliCocukDevamsizliklari(qint64 veliId, qint64 ogrenciId, const QString &baslangic,
                                         const QString &bitis);
    static Task veliBildirimTercihleriGet(qint64 veliId, qint64 ogrenciId);
    // Two neighbouring bools, SMS before push: arguments in the wrong order compile and switch the
    // wrong channel.
    static Task veliBildirimTercihleriSet(qint64 veliId, qint64 ogrenciId, bool devamsizlikSms,
                                          bool devamsizlikPush);
};
