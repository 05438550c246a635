/*
 * Opens one academy content: loads a PDF from the cache or the network, or prepares a video's
 * title and opens the video in an outside application. ac() starts the work and returns without
 * waiting; the coroutines publish their results through observable fields. Each coroutine guards
 * itself with a QPointer, as the page may close during a wait. The watch counter is created here
 * as a child object, gets its known total from the content or from ilerlemeCek, and sends its last
 * report when this object is destroyed.
 */
#include "akademi_player_state.h"

#include "akademi_oembed.h"

#include "core/settings_keys.h"
#include "core/user_notifier.h"
#include "platform/url_launcher.h"
#include "services/akademi_cache_service.h"
#include "services/api_services/akademi_api_service.h"
#include "services/reply_wait.h"
#include "services/web_client.h"

#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QUrlQuery>

#include <exception>

namespace {
// The outcome of indir. An HTTP error such as 404 leaves hata empty, so the caller has to check
// the status as well.
struct Indirme
{
    int status = 0;
    QByteArray body;
    QString hata; // the failure's own text; empty on a reply
};

struct LaterDeleter
{
    // deleteLater instead of delete, because the coroutine may resume from inside one of the
    // reply's own signals.
    void operator()(QNetworkReply *reply) const { reply->deleteLater(); }
};

bool pdfMi(const QByteArray &bytes)
{
    // The mark must be the very first bytes. This tells a PDF from, say, an HTML error page sent
    // with status 200; it does not check the rest of the file.
    return bytes.startsWith("%PDF-");
}

// A plain GET without the service's identity headers, cut off past `azami` bytes.
QCoro::Task<Indirme> indir(QUrl url, qint64 azami, int zamanAsimiMs)
{
    QNetworkRequest request(url);
    // The download goes through the shared network manager, so cookies are neither sent from its
    // jar nor stored in it.
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    request.setTransferTimeout(zamanAsimiMs);
    std::unique_ptr<QNetworkReply, LaterDeleter> reply(WebClient::manager().get(request));
    // Shared with the handler, because the reply is deleted later and may outlive this coroutine's
    // frame.
    auto buyuk = std::make_shared<bool>(false);
    QNetworkReply *r = reply.get();
    QObject::connect(
        r, &QNetworkReply::downloadProgress, r, [r, azami, buyuk](qint64 got, qint64 total) {
            // total is the announced size, or -1 when unknown. An announced size over the limit
            // stops the download early, before that many bytes have arrived.
            if (got > azami || total > azami) {
                *buyuk = true;
                r->abort();
            }
        });
    // One second longer than the transfer timeout, so a reply that never sends anything is
    // normally ended by Qt first.
    const std::chrono::milliseconds limit(zamanAsimiMs + 1000);
    ReplyWait wait(r, limit);
    const bool finished = co_await wait;
    Indirme sonuc;
    // Tested before the error code: abort() also ends in OperationCanceledError, and a file that
    // is too large would otherwise be reported as a time-out.
    if (*buyuk) {
        sonuc.hata = QStringLiteral("Dosya çok büyük (en fazla %1 MB).").arg(azami / (1024 * 1024));
        co_return sonuc;
    }
    if (!finished || r->error() == QNetworkReply::OperationCanceledError
        || r->error() == QNetworkReply::TimeoutError) {
        r->abort();
        sonuc.hata = QStringLiteral("İstek zaman aşımına uğradı.");
        co_return sonuc;
    }
    sonuc.status = r->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // No HTTP status means that no server answered, for example on a failed name lookup, so Qt's
    // own error text is used.
    if (sonuc.status == 0) {
        sonuc.hata = r->errorString();
        co_return sonuc;
    }
    sonuc.body = r->readAll();
    // The body's real size is checked once more, whatever the progress signals reported.
    if (sonuc.body.size() > azami)
        sonuc.hata = QStringLiteral("Dosya çok büyük (en fazla %1 MB).").arg(azami / (1024 * 1024));
    co_return sonuc;
}
} // namespace

AkademiPlayerState::AkademiPlayerState(AkademiIcerik icerik,
                                       AkademiIzlemeSayaci::OgrenciId ogrenciId,
                                       QObject *parent,
                                       std::optional<qint64> konuId)
    : QObject(parent)
    , m_ic(std::move(icerik))
    , m_ogrenciId(std::move(ogrenciId))
    , m_konuId(konuId)
{
    AkademiIzlemeSayaci::Icerik sayim;
    sayim.id = m_ic.id;
    sayim.sureSaniye = m_ic.sureSaniye;
    // Without known progress the counter starts at 0 and not completed; ac() may then ask the
    // service for the real total.
    if (m_ic.ilerleme) {
        sayim.izlenenSaniye = m_ic.ilerleme->izlenenSaniye;
        sayim.tamamlandi = m_ic.ilerleme->tamamlandi;
    }
    m_sayac = new AkademiIzlemeSayaci(sayim, m_ogrenciId, this);
}

AkademiPlayerState::~AkademiPlayerState()
{
    // Closes the counter while this object is still whole, instead of leaving it to the later
    // deletion of the child objects.
    m_sayac->kapat();
}

bool AkademiPlayerState::isYoutube() const
{
    // A link from which no video id can be read does not count; ac() then treats the content as an
    // ordinary video.
    if (m_ic.tip != AkademiTip::video || m_ic.videoKaynak != AkademiVideoKaynak::youtube)
        return false;
    const std::optional<QString> id = m_ic.youtubeId();
    return id && !id->isEmpty();
}

QString AkademiPlayerState::oynatmaUrl() const
{
    if (m_ic.tip == AkademiTip::pdf)
        return m_ic.pdfUrl.value_or(QString());
    if (m_ic.videoKaynak == AkademiVideoKaynak::youtube)
        return m_ic.youtubeUrl.value_or(QString());
    return m_ic.dosyaUrl.value_or(QString());
}

QString AkademiPlayerState::gosterilenBaslik() const
{
    // The fetched or cached site title wins; the content's own title fills in until one arrives.
    if (ytBaslik() && !ytBaslik()->isEmpty())
        return *ytBaslik();
    return m_ic.baslik;
}

void AkademiPlayerState::log(const QString &line)
{
    qDebug().noquote() << QStringLiteral("[Akademi/Player] ") + line;
}

void AkademiPlayerState::ytLog(const QString &line)
{
    qDebug().noquote() << QStringLiteral("[Akademi/YT] ") + line;
}

void AkademiPlayerState::ac()
{
    const std::optional<QString> ytId = m_ic.youtubeId();
    log(QStringLiteral("icerikId=%1, tip=%2, videoKaynak=%3, youtubeId=%4, youtubeUrl=%5, "
                       "oynatmaUrl=%6, pdfUrl=%7")
            .arg(m_ic.id)
            .arg(AkademiKod::kod(m_ic.tip),
                 m_ic.videoKaynak ? AkademiKod::kod(*m_ic.videoKaynak) : QString(),
                 ytId.value_or(QString()),
                 m_ic.youtubeUrl.value_or(QString()),
                 oynatmaUrl(),
                 m_ic.pdfUrl.value_or(QString())));
    // Without the known total the counter holds its reports until it comes.
    if (!m_ic.ilerleme && m_konuId && ogrenciId() > 0) {
        // Must come before ilerlemeCek, because the counter ignores progress it is not waiting
        // for.
        m_sayac->ilerlemeBekle();
        ilerlemeCek();
    }
    if (m_ic.tip != AkademiTip::video) {
        pdfYukle();
        return;
    }
    if (isYoutube()) {
        // The stored title is shown at once even when it is out of date; the lookup below then
        // replaces it if it succeeds. ytId can be read here because isYoutube() has found a
        // non-empty id.
        if (const std::optional<Json> kayit = AkademiCacheService::getYtMeta(*ytId)) {
            const QString baslik = json::stringAt(*kayit, "baslik");
            if (!baslik.isEmpty())
                ytBaslik = baslik;
        }
        ytLog(QStringLiteral("Kurulum başlıyor → videoId=%1, url=%2, platformDestekli=false")
                  .arg(*ytId, m_ic.youtubeUrl.value_or(QString())));
        if (!AkademiCacheService::isYtMetaFresh(*ytId))
            ytMetaCek();
        return;
    }
    // Written only when the stored record is no longer fresh and there is a duration or a title to
    // keep. A failed write is logged and does not stop the opening.
    if (!AkademiCacheService::isVideoMetaFresh(m_ic.id)
        && (m_ic.sureSaniye >= 1 || !m_ic.baslik.isEmpty())) {
        try {
            AkademiCacheService::setVideoMeta(
                m_ic.id, m_ic.baslik, m_ic.sureSaniye, m_ic.thumbnailUrl);
        } catch (const std::exception &e) {
            log(QStringLiteral("video kaydı yazılamadı: ") + QString::fromUtf8(e.what()));
        }
    }
}

QCoro::Task<> AkademiPlayerState::ilerlemeCek()
{
    QPointer<AkademiPlayerState> self(this);
    const qint64 id = m_ic.id;
    // ac() calls this only when m_konuId has a value, which makes reading it valid.
    QCoro::Task<std::optional<QList<AkademiIcerik>>> istek
        = AkademiApiService::ilerlemeliIcerikler(*m_konuId, ogrenciId());
    const std::optional<QList<AkademiIcerik>> liste = co_await std::move(istek);
    if (!self)
        co_return;
    // Unknown: the reports stay held, so no lower total reaches the service.
    if (!liste) {
        log(QStringLiteral("ilerleme alınamadı, izleme raporları bekletiliyor"));
        co_return;
    }
    // The service answers with the whole topic, so this content is picked out by its id.
    for (const AkademiIcerik &i : *liste) {
        if (i.id != id)
            continue;
        const AkademiIlerleme bilinen = i.ilerleme.value_or(AkademiIlerleme{});
        m_sayac->ilerlemeGeldi(bilinen.izlenenSaniye, bilinen.tamamlandi);
        co_return;
    }
    m_sayac->ilerlemeGeldi(0, false); // the service knows no progress for it
}

bool AkademiPlayerState::videoyuDisaridaAc()
{
    const QString url = oynatmaUrl();
    if (url.isEmpty()) {
        UserNotifier::error(QStringLiteral("Hata"), QStringLiteral("Video bağlantısı bulunamadı."));
        return false;
    }
    if (!UrlLauncher::launch(url)) {
        UserNotifier::error(QStringLiteral("Hata"),
                            QStringLiteral("Video açılamadı: bu bilgisayarda oynatılamıyor ve "
                                           "dış uygulamada da açılamadı."));
        return false;
    }
    // Set only after the launch has succeeded, so a failed attempt does not count as an opened
    // video.
    videoAcildi = true;
    return true;
}

void AkademiPlayerState::pdfHaricindeAc() const
{
    if (m_ic.pdfUrl && !m_ic.pdfUrl->isEmpty())
        UrlLauncher::launch(*m_ic.pdfUrl);
}

QCoro::Task<> AkademiPlayerState::pdfYukle()
{
    const QString url = m_ic.pdfUrl.value_or(QString());
    if (url.isEmpty()) {
        pdfHata = QStringLiteral("PDF bağlantısı bulunamadı.");
        co_return;
    }
    // Numbers this load, so that when another begins during the download, the older result is
    // dropped.
    const int istek = ++m_pdfIstek;
    std::optional<QByteArray> onbellek = AkademiCacheService::getPdfBytes(m_ic.id, url);
    // Cached bytes that do not begin like a PDF are ignored, and the file is downloaded again.
    if (onbellek && !pdfMi(*onbellek))
        onbellek.reset();
    if (onbellek) {
        pdfBytes = *onbellek;
        pdfYukleniyor = false;
        pdfHata = std::nullopt;
        // Not awaited: the document is already there, and the completion report must not delay
        // showing it.
        pdfTamamla(false);
        co_return;
    }
    const QUrl adres(url);
    // The link comes with the content data, so it is checked against the launcher's rules before
    // any request is made.
    if (!UrlLauncher::isAllowed(adres)) {
        pdfHata = QStringLiteral("PDF yüklenemedi: Geçersiz bağlantı.");
        co_return;
    }
    pdfYukleniyor = true;
    pdfHata = std::nullopt;
    QPointer<AkademiPlayerState> self(this);
    const Indirme sonuc = co_await indir(adres, kPdfAzamiBayt, kPdfZamanAsimiMs);
    if (!self || istek != m_pdfIstek)
        co_return;
    // The first failure found is kept: the download's own, then the status, then the file's
    // opening bytes, then the cache write. Later checks are skipped, so bytes that failed a check
    // are not stored.
    QString hata = sonuc.hata;
    if (hata.isEmpty() && sonuc.status != 200)
        hata = QStringLiteral("Exception: Sunucu hatası: HTTP %1").arg(sonuc.status);
    if (hata.isEmpty() && !pdfMi(sonuc.body))
        hata = QStringLiteral("Dosya geçerli bir PDF değil.");
    if (hata.isEmpty()) {
        try {
            AkademiCacheService::setPdfBytes(m_ic.id, sonuc.body, url);
        } catch (const std::exception &e) {
            // A failed write also counts as a failed load, and the bytes are not shown.
            hata = QString::fromUtf8(e.what());
        }
    }
    if (!hata.isEmpty()) {
        pdfHata = QStringLiteral("PDF yüklenemedi: ") + hata;
        pdfYukleniyor = false;
        co_return;
    }
    // The bytes are set before the loading flag falls, so an observer that sees loading end finds
    // the document in place.
    pdfBytes = sonuc.body;
    pdfYukleniyor = false;
    co_await pdfTamamla(true);
}

// Reports the PDF as completed, at most once in this object's life. With bekle false the counter
// is marked at once, for a cached file; with true it is marked only after the service call has
// ended.
QCoro::Task<> AkademiPlayerState::pdfTamamla(bool bekle)
{
    const qint64 ogrenci = ogrenciId();
    if (m_pdfTamamlandiGonderildi || ogrenci <= 0)
        co_return;
    // Set before the wait, so a second load meanwhile does not report again. Without a student it
    // stays unset, and a later load can still report.
    m_pdfTamamlandiGonderildi = true;
    QPointer<AkademiPlayerState> self(this);
    AkademiIzlemeSayaci *sayac = m_sayac;
    if (!bekle)
        sayac->tamamlandi = true;
    const qint64 id = m_ic.id;
    co_await AkademiApiService::tamamlandi(id, ogrenci);
    // The counter is a child of this object, so the pointer is valid only while self is.
    if (self && bekle)
        sayac->tamamlandi = true;
}

QCoro::Task<> AkademiPlayerState::ytMetaCek()
{
    const QString yt = m_ic.youtubeUrl.value_or(QString());
    if (yt.isEmpty()) {
        ytLog(QStringLiteral("oEmbed atlandı: youtubeUrl boş."));
        co_return;
    }
    const std::optional<QString> videoId = m_ic.youtubeId();
    ytMetaYukleniyor = true;
    QPointer<AkademiPlayerState> self(this);
    const std::optional<QString> baslik
        = co_await AkademiOembed::baslik(yt, std::chrono::milliseconds(kOembedZamanAsimiMs));
    if (!self)
        co_return;
    // Without a title the one already shown stays. A new one is shown before it is stored, so a
    // failed cache write does not hide it.
    if (baslik) {
        ytBaslik = *baslik;
        if (videoId) {
            try {
                AkademiCacheService::setYtMeta(*videoId, *baslik);
            } catch (const std::exception &e) {
                ytLog(QStringLiteral("oEmbed kaydı yazılamadı → ") + QString::fromUtf8(e.what()));
            }
        }
    }
    // Reached with or without a title, so the loading mark does not stay on after a failed lookup.
    ytMetaYukleniyor = false;
}
