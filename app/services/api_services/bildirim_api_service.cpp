/*
 * Builds one request per operation against a single script path and returns its task without
 * awaiting it, so the caller reads the reply.
 */
#include "bildirim_api_service.h"

#include "api_call.h"

using namespace ApiCall;
using Task = BildirimApiService::Task;

namespace {
const QString kBildirim = QStringLiteral("ortak/bildirimler.php");
} // namespace

Task BildirimApiService::sayac(const QString &rol, qint64 id)
{
    return ApiBase::get(action(kBildirim, "sayac").add("rol", rol).add("id", id));
}

// Sends no action, unlike sayac on the same path; an empty since is left out of the query.
Task BildirimApiService::liste(const QString &rol, qint64 id, const QString &since)
{
    return ApiBase::get(
        ApiQuery(url(kBildirim)).add("rol", rol).add("id", id).addIf(!since.isEmpty(), "since", since));
}

Task BildirimApiService::okundu(qint64 id)
{
    return post(kBildirim, "okundu", {{"id", id}});
}

Task BildirimApiService::sil(qint64 id)
{
    return post(kBildirim, "sil", {{"id", id}});
}

// An empty kategori leaves the key out of the body.
Task BildirimApiService::hepsiniOku(const QString &rol, qint64 id, const QString &kategori)
{
    Json b = body("hepsini_oku", {{"rol", rol}, {"id", id}});
    ApiBody::putIf(b, !kategori.isEmpty(), "kategori", kategori);
    return ApiBase::post(url(kBildirim), b);
}
