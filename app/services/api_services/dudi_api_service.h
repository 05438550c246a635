#pragma once

#include "api_response.h"
#include "models/dudi/dudi_models.h"

#include <QCoroTask>
#include <QList>
#include <QString>

#include <optional>

// Guidance cards of the page "yks_ozel" and their documents, with the
// guidance-card cache kept consistent after every write.
class DudiApiService
{
public:
    static QCoro::Task<QList<DudiKart>> liste();
    // Nothing when the request failed (the cached cards stay as they were).
    static QCoro::Task<std::optional<QList<DudiKart>>> listeCached(bool force);
    static QCoro::Task<QList<DudiPdf>> pdfListe(qint64 kartId);
    static QCoro::Task<QList<DudiPdf>> pdfListeCached(qint64 kartId);

    static QCoro::Task<std::optional<qint64>> ekle(const QString &baslik,
                                                   const std::optional<QString> &aciklama,
                                                   const QString &ikon, const QString &ikonRenk,
                                                   const std::optional<QString> &link,
                                                   DudiRozet rozet, qint64 sira);
    static QCoro::Task<bool> guncelle(qint64 id, const Json &alanlar);
    static QCoro::Task<bool> sil(qint64 id);

    struct PdfAlanlari
    {
        std::optional<QString> kapakUrl;
        std::optional<QString> pdfUrl;
        std::optional<QString> zipUrl;
        std::optional<QString> hariciUrl;
        std::optional<QString> aciklama;
    };
    static QCoro::Task<std::optional<qint64>> pdfEkle(qint64 kartId, const QString &baslik,
                                                      const PdfAlanlari &alanlar, qint64 sira);
    static QCoro::Task<bool> pdfGuncelle(qint64 id, const Json &alanlar);
    static QCoro::Task<bool> pdfSil(qint64 id, qint64 kartId);

    // Exactly one of the two is present.
    struct YuklemeSonucu
    {
        std::optional<QString> hata;
        std::optional<QString> url;
    };
    static QCoro::Task<YuklemeSonucu> dosyaYukleDetay(const QString &filePath);
};
