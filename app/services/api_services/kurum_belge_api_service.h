#pragma once

#include "api_base.h"
#include "api_response.h"

#include <QCoroTask>
#include <QString>

// The documents of a member's institution: list, file upload, record.
class KurumBelgeApiService
{
public:
    using Task = QCoro::Task<ApiResponse>;

    static Task belgeleriGetir(qint64 kurumId);
    // Stores the file; the reply's "url" (else "dosya_url", else "file_url") is its address.
    static Task belgeUpload(qint64 kurumId,
                            const QString &filePath,
                            const QString &fileName,
                            ApiUploadProgress progress = {});
    // Records a stored file as a document; shared with everyone.
    static Task belgeKaydet(qint64 kurumId, const QString &ad, const QString &aciklama,
                            const QString &dosyaUrl, const QString &dosyaTipi, qint64 dosyaBoyutu,
                            const QString &kategori, const QString &yukleyen);
};
