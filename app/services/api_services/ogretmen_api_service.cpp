/*
 * Builds the teacher requests and hands back the request's task without awaiting it, so callers
 * check the ApiResponse themselves.
 */
#include "ogretmen_api_service.h"

#include "api_call.h"

using namespace ApiCall;
using Task = OgretmenApiService::Task;

namespace {
const QString kOgretmenHesap = QStringLiteral("ogretmen/ogretmenler.php");
const QString kOgretmenBelge = QStringLiteral("ogretmen/ogretmen_belge_yukle.php");
} // namespace

Task OgretmenApiService::ogretmenLogin(const QString &telefon, const QString &sifre)
{
    return post(kOgretmenHesap, "login", {{"telefon", telefon}, {"sifre", sifre}});
}

Task OgretmenApiService::ogretmenLogout(qint64 id)
{
    return post(kOgretmenHesap, "logout", {{"id", id}});
}

Task OgretmenApiService::ogretmenRegister(const Json &map)
{
    // The map is posted as it stands, without an action argument as in login and logout, so the
    // caller must put in every key the endpoint needs.
    return ApiBase::post(url(kOgretmenHesap), map);
}

Task OgretmenApiService::ogretmenFotoYukle(qint64 ogretmenId, const QString &filePath)
{
    // The id is converted because the form fields are passed as text.
    return upload(url(kOgretmenBelge),
                  {{"ogretmen_id", QString::number(ogretmenId)}, {"upload_type", "profil_foto"}},
                  filePath);
}

Task OgretmenApiService::ogretmenKurumSinavlari(qint64 ogretmenId)
{
    return ApiBase::get(
        action(QStringLiteral("sinav/deneme_sinavlari.php"), "ogretmen_kurum_sinavlari")
            .add("ogretmen_id", ogretmenId));
}
