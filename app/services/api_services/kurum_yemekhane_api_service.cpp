/*
 * Fetches the weekly menu from the kurum_yasam path with its own action, separately from
 * KurumTesisApiService.
 */
#include "kurum_yemekhane_api_service.h"

#include "api_call.h"

QCoro::Task<ApiResponse> KurumYemekhaneApiService::getHaftalikMenu(qint64 kurumId)
{
    return ApiBase::get(
        ApiCall::action(QStringLiteral("kurum/kurum_yasam/kurum_yemekhane.php"), "haftalik_menu").add("kurum_id", kurumId));
}
