/*
 * Declares the administrator calls as static coroutines that share no state, each completing with
 * an ApiResponse that tells the caller how the call ended.
 */
#pragma once

#include "api_response.h"

#include <QCoroTask>
#include <QString>

// Administrators: login, invitation codes, approvals and the user list.
class AdminApiService
{
public:
    using Task = QCoro::Task<ApiResponse>;

    static Task adminLogin(const QString &email, const QString &sifre);
    static Task adminLogout(qint64 id);
    static Task adminDashboardStats();
    static Task adminBekleyenDanismanlar();
    static Task adminBekleyenUzmanliklar();
    static Task adminDanismanOnayla(qint64 id, const QString &onayDurumu, const QString &onayNotu);
    static Task adminUzmanlikOnayla(qint64 id, const QString &onayDurumu, const QString &onayNotu);
    // Left out, onayDurumu is a null QString, for which isEmpty() is true; the default of arama
    // below works the same way.
    static Task adminTumDanismanlar(const QString &onayDurumu = {});
    static Task adminKullanicilar(const QString &rol, const QString &arama = {});
    static Task adminKullaniciDurum(qint64 id, const QString &tablo, bool aktif);
    // Takes its input as one JSON value, so the compiler checks neither field names nor their
    // types here.
    static Task adminRegister(const Json &map);
    static Task adminValidateReferralCode(const QString &kod);
    static Task adminGenerateReferralCode(qint64 adminId);
    static Task adminListReferralCodes(qint64 adminId);
};
