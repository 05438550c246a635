#pragma once

#include "akademi_izleme_sayaci.h"
#include "core/rx.h"
#include "models/akademi/akademi_models.h"

#include <QByteArray>
#include <QCoroTask>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

// What the academy player shows for one item: the watch counter of an
// uploaded video, the PDF (cache first, else a bounded download) and the
// video site's title of a YouTube video.
class AkademiPlayerState : public QObject
{
    Q_OBJECT
public:
    // `konuId`, when known, lets an item without progress (a list read
    // from the copy) fetch the student's known total before reporting.
    AkademiPlayerState(AkademiIcerik icerik,
                       AkademiIzlemeSayaci::OgrenciId ogrenciId,
                       QObject *parent = nullptr,
                       std::optional<qint64> konuId = std::nullopt);
    ~AkademiPlayerState() override;

    // Larger files are refused before they are cached.
    static constexpr qint64 kPdfAzamiBayt = 100LL * 1024 * 1024;
    static constexpr int kPdfZamanAsimiMs = 120000;
    static constexpr int kOembedZamanAsimiMs = 10000;

    const AkademiIcerik &ic() const { return m_ic; }
    AkademiIzlemeSayaci &sayac() const { return *m_sayac; }

    bool isYoutube() const;
    bool isVideo() const { return m_ic.tip == AkademiTip::video; }
    // The link the item opens: the YouTube address, the file, or the PDF.
    QString oynatmaUrl() const;
    QString gosterilenBaslik() const;

    Rx<std::optional<QString>> ytBaslik;
    Rx<bool> ytMetaYukleniyor{false};
    Rx<bool> videoAcildi{false};
    Rx<std::optional<QByteArray>> pdfBytes;
    Rx<bool> pdfYukleniyor{false};
    Rx<std::optional<QString>> pdfHata;

    // The opening steps: PDF load, cached video-site title and its lookup,
    // the uploaded video's metadata in the cache. Sends nothing to the service.
    void ac();
    QCoro::Task<> pdfYukle();
    QCoro::Task<> ytMetaCek();
    // The student's progress on the item, asked for when the item came without it.
    QCoro::Task<> ilerlemeCek();
    // Opens the video outside the window; false when there is no link (the
    // "Hata" snackbar was shown) or it was refused.
    bool videoyuDisaridaAc();
    void pdfHaricindeAc() const;

private:
    QCoro::Task<> pdfTamamla(bool bekle);
    qint64 ogrenciId() const { return m_ogrenciId ? m_ogrenciId() : 0; }
    static void log(const QString &line);
    static void ytLog(const QString &line);

    AkademiIcerik m_ic;
    AkademiIzlemeSayaci::OgrenciId m_ogrenciId;
    AkademiIzlemeSayaci *m_sayac;
    std::optional<qint64> m_konuId;
    bool m_pdfTamamlandiGonderildi = false;
    // Raised by every PDF load; an older download's reply is dropped.
    int m_pdfIstek = 0;
};
