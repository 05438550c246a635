/*
 * Declares static calls that share no state, so results such as a student id must be kept by the
 * caller and passed back in.
 */
#pragma once

#include "api_base.h"
#include "api_response.h"

#include <QCoroTask>
#include <QString>

// Student account, photo and trial-exam history.
class OgrenciApiService
{
public:
    using Task = QCoro::Task<ApiResponse>;

    static Task ogrenciLogin(const QString &telefon, const QString &sifre);
    static Task ogrenciLogout(qint64 id);
    // The map is sent unchanged, so it must hold everything the endpoint expects.
    static Task ogrenciRegister(const Json &map);
    static Task getOgrenci(qint64 id);
    static Task ogrenciGuncelle(const Json &map);
    static Task ogrenciSendPhoneCode(const QString &telefon);
    static Task ogrenciVerifyPhoneCode(const QString &telefon, const QString &code);
    static Task ogrenciResetPasswordSendCode(const QString &telefon);
    static Task
    ogrenciResetPassword(const QString &telefon, const QString &code, const QString &yeniSifre);
    // The file name and the progress callback may both be omitted.
    static Task ogrenciFotoYukle(qint64 ogrenciId,
                                 const QString &filePath,
                                 const QString &fileName = {},
                                 ApiUploadProgress progress = {});
    static Task ogrenciDenemeGecmisi(qint64 ogrenciId);
    // For callers without a student id; prefer ogrenciDenemeGecmisi when the id is known, since
    // names can repeat.
    static Task ogrenciDenemeGecmisiByName(const QString &adSoyad, qint64 kurumId);
};
