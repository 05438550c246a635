/*
 * Builds the parent requests and returns their tasks without awaiting them, so callers check the
 * ApiResponse. On the account path the verb and the action choose the operation: POST for login,
 * logout and registration, GET to read by id and PUT to change. The exam and absence paths are
 * addressed with an action name instead.
 */
#include "veli_api_service.h"

#include "api_call.h"

using namespace ApiCall;
using Task = VeliApiService::Task;

namespace {
const QString kVeliHesap = QStringLiteral("veli/veliler.php");
const QString kVeliBelge = QStringLiteral("veli/veli_belge_yukle.php");
const QString kVeliDeneme = QStringLiteral("sinav/deneme_sinavlari.php");
const QString kDevamsizlik = QStringLiteral("veli/veli_devamsizlik.php");
} // namespace

Task VeliApiService::veliLogin(const QString &telefon, const QString &sifre)
{
    return post(kVeliHesap, "login", {{"telefon", telefon}, {"sifre", sifre}});
}

Task VeliApiService::veliLogout(qint64 id)
{
    return post(kVeliHesap, "logout", {{"id", id}});
}

Task VeliApiService::veliRegister(const Json &map)
{
    // Posted without an action argument, unlike login and logout, so map must be complete when it
    // arrives.
    return ApiBase::post(url(kVeliHesap), map);
}

Task VeliApiService::getVeli(qint64 id)
{
    return ApiBase::get(ApiQuery(url(kVeliHesap)).add("id", id));
}

Task VeliApiService::veliGuncelle(const Json &map)
{
    // Shares its path with veliRegister, so the verb alone separates a change from a registration.
    // No other argument says which parent is meant, so map has to.
    return ApiBase::put(url(kVeliHesap), map);
}

Task VeliApiService::veliFotoYukle(qint64 veliId, const QString &filePath, const QString &fileName)
{
    // fileName is passed on even when it is left at its empty default.
    return upload(url(kVeliBelge),
                  {{"veli_id", QString::number(veliId)}, {"upload_type", "profil_foto"}},
                  filePath,
                  fileName);
}

Task VeliApiService::veliCocukSinavlari(qint64 veliId)
{
    return ApiBase::get(action(kVeliDeneme, "veli_cocuk_sinavlari").add("veli_id", veliId));
}

Task VeliApiService::veliCocukDevamsizliklari(qint64 veliId,
                                              qint64 ogrenciId,
                                              const QString &baslangic,
                                              const QString &bitis)
{
    return ApiBase::get(action(kDevamsizlik, "cocuk_devamsizliklari")
                            .add("veli_id", veliId)
                            .add("ogrenci_id", ogrenciId)
                            .add("baslangic", baslangic)
                            .add("bitis", bitis));
}

Task VeliApiService::veliBildirimTercihleriGet(qint64 veliId, qint64 ogrenciId)
{
    // Reads what veliBildirimTercihleriSet writes; the two use different action names on the same
    // path.
    return ApiBase::get(action(kDevamsizlik, "bildirim_tercihleri")
                            .add("veli_id", veliId)
                            .add("ogrenci_id", ogrenciId));
}

Task VeliApiService::veliBildirimTercihleriSet(qint64 veliId,
                                               qint64 ogrenciId,
                                               bool devamsizlikSms,
                                               bool devamsizlikPush)
{
    // Both flags go out on every call, so to change one a caller must also pass the present value
    // of the other.
    return post(kDevamsizlik,
                "bildirim_tercih_set",
                {{"veli_id", veliId},
                 {"ogrenci_id", ogrenciId},
                 {"devamsizlik_sms", devamsizlikSms},
                 {"devamsizlik_push", devamsizlikPush}});
}
