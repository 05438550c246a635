/*
 * Posts the student's id and reduces the reply to a bool; successOf takes the task by value, so it
 * stays alive while awaited.
 */
#include "ders_bildirim_api_service.h"

#include "api_call.h"

namespace {
QCoro::Task<bool> successOf(QCoro::Task<ApiResponse> call)
{
    const ApiResponse r = co_await std::move(call);
    co_return r.success;
}
} // namespace

QCoro::Task<bool> DersBildirimApiService::programGuncellendi(qint64 ogrenciId)
{
    return successOf(ApiCall::post(QStringLiteral("ortak/ders_bildirim.php"), "program_guncellendi",
                                   {{"ogrenci_id", ogrenciId}}));
}
