#include "admin_api_service.h"

#include "api_call.h"

using namespace ApiCall;
using Task = AdminApiService::Task;

namespace {
const QString kAdmin = QStringLiteral("auth/adminler.php");
const QString kDavet = QStringLiteral("auth/davet_kodlari.php");
} // namespace

Task AdminApiService::adminLogin(const QString &email, const QString &sifre)
{
    return post(kAdmin, "login", {{"email", email}, {"sifre", sifre}});
}

Task AdminApiService::adminLogout(qint64 id)
{
    return post(kAdmin, "logout", {{"id", id}});
}

Task AdminApiService::adminDashboardStats()
{
    return ApiBase::get(action(kAdmin, "dashboard_stats"));
}

Task AdminApiService::adminBekleyenDanismanlar()
{
    return ApiBase::get(action(kAdmin, "bekleyen_danismanlar"));
}

Task AdminApiService::adminBekleyenUzmanliklar()
{
    return ApiBase::get(action(kAdmin, "bekleyen_uzmanliklar"));
}

Task AdminApiService::adminDanismanOnayla(qint64 id, const QString &onayDurumu,
                                          const QString &onayNotu)
{
    return post(kAdmin, "danisman_onayla",
                {{"id", id}, {"onay_durumu", onayDurumu}, {"onay_notu", onayNotu}});
}

Task AdminApiService::adminUzmanlikOnayla(qint64 id, const QString &onayDurumu,
                                          const QString &onayNotu)
{
    return post(kAdmin, "uzmanlik_onayla",
                {{"id", id}, {"onay_durumu", onayDurumu}, {"onay_notu", onayNotu}});
}

Task AdminApiService::adminTumDanismanlar(const QString &onayDurumu)
{
    return ApiBase::get(
        action(kAdmin, "tum_danismanlar").addIf(!onayDurumu.isEmpty(), "onay_durumu", onayDurumu));
}

Task AdminApiService::adminKullanicilar(const QString &rol, const QString &arama)
{
    return ApiBase::get(action(kAdmin, "kullanicilar")
                            .add("rol", rol)
                            .add("sayfa", 1)
                            .add("limit", 50)
                            .addIf(!arama.isEmpty(), "arama", arama));
}

Task AdminApiService::adminKullaniciDurum(qint64 id, const QString &tablo, bool aktif)
{
    return post(kAdmin, "kullanici_durum", {{"id", id}, {"tablo", tablo}, {"aktif", aktif ? 1 : 0}});
}

Task AdminApiService::adminRegister(const Json &map)
{
    return postMap(kDavet, "register", map);
}

Task AdminApiService::adminValidateReferralCode(const QString &kod)
{
    return post(kDavet, "validate", {{"kod", kod}});
}

Task AdminApiService::adminGenerateReferralCode(qint64 adminId)
{
    return post(kDavet, "generate", {{"admin_id", adminId}});
}

Task AdminApiService::adminListReferralCodes(qint64 adminId)
{
    return ApiBase::get(ApiQuery(url(kDavet)).add("admin_id", adminId));
}
