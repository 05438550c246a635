/*
 * Builds student requests for three endpoints and returns their tasks unawaited. Account calls
 * share one path and are told apart by HTTP method and, for most posts, by an action name. Nothing
 * is remembered between calls, so in the two-step phone flows the caller keeps the number and
 * passes it again with the code.
 */
#include "ogrenci_api_service.h"

#include "api_call.h"

using namespace ApiCall;
using Task = OgrenciApiService::Task;

namespace {
const QString kOgrenciHesap = QStringLiteral("ogrenci/ogrenciler.php");
const QString kOgrenciBelge = QStringLiteral("ogrenci_belge_yukle.php");
const QString kDeneme = QStringLiteral("sinav/deneme_sinavlari.php");
} // namespace

Task OgrenciApiService::ogrenciLogin(const QString &telefon, const QString &sifre)
{
    return post(kOgrenciHesap, "login", {{"telefon", telefon}, {"sifre", sifre}});
}

Task OgrenciApiService::ogrenciLogout(qint64 id)
{
    return post(kOgrenciHesap, "logout", {{"id", id}});
}

Task OgrenciApiService::ogrenciRegister(const Json &map)
{
    // Posts the map as it is, without adding an action as the other account posts do.
    return ApiBase::post(url(kOgrenciHesap), map);
}

Task OgrenciApiService::getOgrenci(qint64 id)
{
    // A GET with just the id and no action; the update below uses PUT on the same path.
    return ApiBase::get(ApiQuery(url(kOgrenciHesap)).add("id", id));
}

Task OgrenciApiService::ogrenciGuncelle(const Json &map)
{
    return ApiBase::put(url(kOgrenciHesap), map);
}

Task OgrenciApiService::ogrenciSendPhoneCode(const QString &telefon)
{
    return post(kOgrenciHesap, "send_phone_code", {{"telefon", telefon}});
}

Task OgrenciApiService::ogrenciVerifyPhoneCode(const QString &telefon, const QString &code)
{
    return post(kOgrenciHesap, "verify_phone_code", {{"telefon", telefon}, {"code", code}});
}

Task OgrenciApiService::ogrenciResetPasswordSendCode(const QString &telefon)
{
    return post(kOgrenciHesap, "reset_password_send_code", {{"telefon", telefon}});
}

Task OgrenciApiService::ogrenciResetPassword(const QString &telefon,
                                             const QString &code,
                                             const QString &yeniSifre)
{
    // Second step after ogrenciResetPasswordSendCode: number, code and new password go out in one
    // request.
    return post(kOgrenciHesap,
                "reset_password",
                {{"telefon", telefon}, {"code", code}, {"yeni_sifre", yeniSifre}});
}

Task OgrenciApiService::ogrenciFotoYukle(qint64 ogrenciId,
                                         const QString &filePath,
                                         const QString &fileName,
                                         ApiUploadProgress progress)
{
    // The form fields are text, so id 42 is sent as "42". The progress callback is moved into the
    // upload and must not be used here afterwards.
    return upload(url(kOgrenciBelge),
                  {{"ogrenci_id", QString::number(ogrenciId)}, {"upload_type", "profil_foto"}},
                  filePath,
                  fileName,
                  QStringLiteral("file"),
                  std::chrono::seconds(120),
                  std::move(progress));
}

Task OgrenciApiService::ogrenciDenemeGecmisi(qint64 ogrenciId)
{
    return ApiBase::get(action(kDeneme, "ogrenci_gecmisi").add("ogrenci_id", ogrenciId));
}

Task OgrenciApiService::ogrenciDenemeGecmisiByName(const QString &adSoyad, qint64 kurumId)
{
    // Same action as the lookup by id; a name alone does not identify a student, so the
    // institution id goes with it.
    return ApiBase::get(
        action(kDeneme, "ogrenci_gecmisi").add("ad_soyad", adSoyad).add("kurum_id", kurumId));
}
