#include "kurum_belge_api_service.h"

#include "api_call.h"

using namespace ApiCall;
using Task = KurumBelgeApiService::Task;

namespace {
const QString kKurumBelge = QStringLiteral("kurum/kurum_yasam/kurum_belge.php");
} // namespace

Task KurumBelgeApiService::belgeleriGetir(qint64 kurumId)
{
    return ApiBase::get(action(kKurumBelge, "listele").add("kurum_id", kurumId));
}

Task KurumBelgeApiService::belgeUpload(qint64 kurumId,
                                       const QString &filePath,
                                       const QString &fileName,
                                       ApiUploadProgress progress)
{
    return upload(url(QStringLiteral("kurum/kurum/kurumlar.php")),
                  {{"kurum_id", QString::number(kurumId)},
                   {"upload_type", "belge"},
                   {"action", "belge_yukle"}},
                  filePath,
                  fileName,
                  QStringLiteral("file"),
                  std::chrono::seconds(120),
                  std::move(progress));
}

Task KurumBelgeApiService::belgeKaydet(qint64 kurumId,
                                       const QString &ad,
                                       const QString &aciklama,
                                       const QString &dosyaUrl,
                                       const QString &dosyaTipi,
                                       qint64 dosyaBoyutu,
                                       const QString &kategori,
                                       const QString &yukleyen)
{
    return ApiBase::post(action(kKurumBelge, "yukle"),
                         ApiBody::of({{"kurum_id", kurumId},
                                      {"ad", ad},
                                      {"aciklama", aciklama},
                                      {"dosya_url", dosyaUrl},
                                      {"dosya_tipi", dosyaTipi},
                                      {"dosya_boyutu", dosyaBoyutu},
                                      {"kategori", kategori},
                                      {"yukleyen", yukleyen},
                                      {"erisim_seviyesi", "herkes"}}));
}
