/*
 * Downloads one PDF at a time into memory and reports the outcome through a signal. getir() drops
 * a running reply, resets the shared state and starts the request; readyRead collects the body and
 * finished turns the end into one Sonuc for bit(). m_yanit names the current reply, and the
 * handlers ignore a reply that is not it. The single-shot timer is restarted as headers and data
 * arrive, so it limits silence and not the whole duration.
 */
#include "pdf_getirici.h"

#include "platform/url_launcher.h"
#include "services/api_services/api_limits.h"
#include "services/web_client.h"

#include <QDir>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QTimer>

PdfGetirici::PdfGetirici(QObject *parent)
    : QObject(parent)
    , sinir(ApiLimits::kReplyBytes)
{
    m_sessizlik = new QTimer(this);
    m_sessizlik->setSingleShot(true);
    connect(m_sessizlik, &QTimer::timeout, this, [this] {
        // Set before abort(), which makes finished fire; that handler reads the flag.
        m_suresiDoldu = true;
        if (m_yanit)
            m_yanit->abort();
    });
}

PdfGetirici::~PdfGetirici()
{
    iptal();
}

bool PdfGetirici::pdfMi(const QByteArray &govde)
{
    return govde.startsWith("%PDF-");
}

QString PdfGetirici::yaz(const QString &yol, const QByteArray &govde)
{
    QDir().mkpath(QFileInfo(yol).absolutePath());
    QSaveFile dosya(yol);
    if (!dosya.open(QIODevice::WriteOnly) || dosya.write(govde) != govde.size() || !dosya.commit())
        return dosya.errorString();
    return {};
}

void PdfGetirici::iptal()
{
    m_sessizlik->stop();
    if (QNetworkReply *r = m_yanit) {
        // Cleared and disconnected before abort(), so the finished it emits reports nothing for a
        // dropped fetch.
        m_yanit = nullptr;
        r->disconnect(this);
        r->abort();
        r->deleteLater();
    }
}

void PdfGetirici::getir(const QUrl &adres)
{
    iptal();
    m_alinan.clear();
    m_toplam = 0;
    m_suresiDoldu = false;
    m_buyuk = false;
    // Addresses come from the service: only web links, never a local file.
    if (!UrlLauncher::isAllowed(adres)) {
        // Deferred to the event loop, so this bitti does not fire inside the caller's getir().
        QTimer::singleShot(0, this, [this] { bit({.hata = Hata::adres}); });
        return;
    }
    QNetworkRequest istek(adres);
    istek.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                       QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkReply *r = WebClient::manager().get(istek);
    m_yanit = r;
    m_sessizlik->start(zamanAsimi);
    connect(r, &QNetworkReply::metaDataChanged, this, [this, r] {
        if (r == m_yanit)
            m_sessizlik->start(zamanAsimi);
    });
    connect(r, &QNetworkReply::readyRead, this, [this, r] {
        if (r != m_yanit)
            return;
        m_sessizlik->start(zamanAsimi);
        const int durum = r->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (durum != 200)
            return;
        if (m_toplam == 0)
            m_toplam = std::max<qint64>(0, r->header(QNetworkRequest::ContentLengthHeader).toLongLong());
        // Checked before reading: with sinir 100, 90 bytes held and 20 waiting make 110 and stop
        // the fetch, while exactly 100 pass.
        if (m_toplam > sinir || m_alinan.size() + r->bytesAvailable() > sinir) {
            m_buyuk = true;
            r->abort();
            return;
        }
        m_alinan.append(r->readAll());
        Q_EMIT ilerleme(m_alinan.size(), m_toplam);
    });
    connect(r, &QNetworkReply::finished, this, [this, r] {
        if (r != m_yanit)
            return;
        m_sessizlik->stop();
        m_yanit = nullptr;
        r->deleteLater();
        Sonuc s;
        s.durum = r->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // Own aborts also end as network errors, and so do statuses such as 404, so the flags and
        // the status are tested before error().
        if (m_buyuk)
            s.hata = Hata::buyuk;
        else if (m_suresiDoldu)
            s.hata = Hata::zamanAsimi;
        else if (s.durum > 0 && s.durum != 200)
            s.hata = Hata::durum;
        else if (r->error() != QNetworkReply::NoError) {
            s.hata = Hata::ag;
            s.ayrinti = r->errorString();
        } else {
            // Bytes still unread here have not passed the cap in readyRead, so it is tested again.
            m_alinan.append(r->readAll());
            if (m_alinan.size() > sinir)
                s.hata = Hata::buyuk;
            else if (pdfDenetle && !pdfMi(m_alinan))
                s.hata = Hata::pdfDegil;
            else
                s.govde = std::exchange(m_alinan, {});
        }
        // m_yanit and the buffer are reset before bitti fires, so its slot may call getir() again.
        m_alinan.clear();
        bit(std::move(s));
    });
}

void PdfGetirici::bit(Sonuc s)
{
    Q_EMIT bitti(s);
}
