/*
 * Fetches the meeting list from the kurum_personel path, not the one KurumTesisApiService uses.
 */
#include "kurum_toplanti_api_service.h"

#include "api_call.h"

QCoro::Task<ApiResponse> KurumToplantiApiService::toplantiListele(qint64 kurumId)
{
    return ApiBase::get(
        ApiCall::action(QStringLiteral("kurum/kurum_personel/kurum_toplanti.php"), "listele").add("kurum_id", kurumId));
}
