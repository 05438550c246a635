/*
 * Sends complaint requests to a single endpoint, where the action name chooses between listing and
 * sending. Both methods assemble the whole request before they return the task, and neither looks
 * at the reply.
 */
#include "kurum_sikayet_api_service.h"

#include "api_call.h"

using namespace ApiCall;
using Task = KurumSikayetApiService::Task;

namespace {
const QString kSikayet = QStringLiteral("kurum/kurum_iletisim/kurum_sikayet.php");
} // namespace

Task KurumSikayetApiService::benimSikayetlerim(qint64 kurumId, const QString &rol,
                                               qint64 gonderenId)
{
    // The role travels as rol here but as gonderen_rol in sikayetGonder, so the two key names are
    // not interchangeable.
    return ApiBase::get(action(kSikayet, "benim_liste")
                            .add("kurum_id", kurumId)
                            .add("rol", rol)
                            .add("gonderen_id", gonderenId));
}

Task KurumSikayetApiService::sikayetGonder(qint64 kurumId, const QString &gonderenRol,
                                           qint64 gonderenId, const QString &gonderenAd,
                                           const QString &kategori, const QString &konu,
                                           const QString &mesaj, bool anonim)
{
    Json body = ApiCall::body(
        "gonder",
        {{"kurum_id", kurumId}, {"gonderen_rol", gonderenRol}, {"gonderen_id", gonderenId}});
    ApiBody::putIf(body, !anonim, "gonderen_ad", gonderenAd);
    ApiBody::put(body, "kategori", kategori);
    ApiBody::put(body, "konu", konu);
    ApiBody::put(body, "mesaj", mesaj);
    // Sent as a number: an anonymous complaint gives anonim 1 and no gonderen_ad, a named one
    // gives 0 together with the name.
    ApiBody::put(body, "anonim", anonim ? 1 : 0);
    return ApiBase::post(url(kSikayet), body);
}
