#pragma once

#include "api_base.h"
#include "api_response.h"
#include "models/akademi/akademi_models.h"

#include <QCoroTask>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

// The academy endpoint: level, subject, topic and content lists read
// cache-first, entries created and deleted with the cache kept consistent,
// content files uploaded and a student's viewing recorded.
class AkademiApiService
{
public:
    template<typename T>
    using Refresh = std::function<void(const QList<T> &)>;

    static QCoro::Task<QList<AkademiSeviye>> seviyeler(bool force = false);
    static QCoro::Task<QList<AkademiDers>> dersler(qint64 seviyeId, bool force = false,
                                                   Refresh<AkademiDers> refreshFromNetwork = {});
    static QCoro::Task<QList<AkademiKonu>> konular(qint64 dersId, bool force = false,
                                                   Refresh<AkademiKonu> refreshFromNetwork = {});
    // tip: the content type code, empty for all types.
    static QCoro::Task<QList<AkademiIcerik>> icerikler(bool force, qint64 konuId,
                                                       std::optional<qint64> ogrenciId,
                                                       const QString &tip);

    // A topic's items with the student's progress, from the service alone
    // (the copy keeps no progress); nothing when the request failed.
    static QCoro::Task<std::optional<QList<AkademiIcerik>>> ilerlemeliIcerikler(qint64 konuId,
                                                                              qint64 ogrenciId);

    static QList<AkademiSeviye> seviyelerCache();
    static QList<AkademiDers> derslerCache(qint64 seviyeId);
    static QList<AkademiKonu> konularCache(qint64 dersId);
    static QList<AkademiIcerik> iceriklerCache(qint64 konuId, const QString &tip);

    // The new id, or none on failure.
    static QCoro::Task<std::optional<qint64>> seviyeOlustur(const QString &ad, int sira);
    static QCoro::Task<std::optional<qint64>> dersOlustur(const QString &ad, qint64 seviyeId);
    static QCoro::Task<std::optional<qint64>> konuOlustur(const QString &ad, qint64 dersId);

    struct YeniIcerik
    {
        qint64 konuId = 0;
        AkademiTip tip = AkademiTip::video;
        QString baslik;
        std::optional<QString> aciklama;
        AkademiYukleyenRol yukleyenRol = AkademiYukleyenRol::ogretmen;
        qint64 yukleyenId = 0;
        QString yukleyenAd;
        std::optional<AkademiVideoKaynak> videoKaynak; // none: "youtube"
        std::optional<QString> youtubeUrl;
        std::optional<QString> dosyaUrl;
        qint64 sureSaniye = 0;
        std::optional<QString> pdfUrl;
        qint64 dosyaBoyutu = 0;
    };
    static QCoro::Task<std::optional<qint64>> icerikOlustur(const YeniIcerik &icerik);
    static QCoro::Task<bool> icerikSil(qint64 id);

    struct YuklemeSonucu
    {
        qint64 boyut = 0;
        std::optional<QString> url;
    };
    // Waits up to 900 s for a video, 300 s for a PDF.
    static QCoro::Task<YuklemeSonucu> dosyaYukle(const QString &fileName,
                                                 const QString &filePath,
                                                 AkademiTip tip,
                                                 ApiUploadProgress progress = {});
    // Nothing when the request failed (an error, not an empty list).
    static QCoro::Task<std::optional<QList<AkademiIcerik>>>
    yukleyenIcerikleri(qint64 yukleyenId, AkademiYukleyenRol rol);
    static QCoro::Task<ApiResponse> izlemeKaydet(qint64 icerikId, qint64 izlenenSaniye,
                                                 qint64 ogrenciId, bool tamamlandi);
    static QCoro::Task<ApiResponse> tamamlandi(qint64 icerikId, qint64 ogrenciId);
    static QCoro::Task<AkademiOgrenciIstatistik> ogrenciIstatistik(qint64 ogrenciId);
};
