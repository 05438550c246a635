#include "dudi_pdf_viewer.h"

#include "core/logging/dev_log.h"
#include "core/navigation/app_navigator.h"
#include "core/paths.h"
#include "dudi_ui.h"
#include "pdf_bytes_view.h"
#include "platform/share_service.h"
#include "platform/url_launcher.h"
#include "sayfalar/shared/views/atlas_ui.h"
#include "services/web_client.h"
#include "theme/app_typography.h"
#include "widgets/icons/icon_label.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProgressBar>
#include <QPushButton>
#include <QSaveFile>
#include <QScrollBar>
#include <QStackedLayout>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

namespace {
const QString kLog = QStringLiteral("DUDI_PDF");
std::chrono::milliseconds g_responseTimeout{300000};
} // namespace

void DudiPdfViewer::setResponseTimeout(std::chrono::milliseconds timeout)
{
    g_responseTimeout = timeout;
}

DudiPdfViewer::DudiPdfViewer(QString url, QString title, QWidget *parent)
    : QWidget(parent)
    , m_url(std::move(url))
    , m_title(std::move(title))
{
    setObjectName(QStringLiteral("dudiPdfViewer"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor::fromRgba(0xFF1A1A1A));
    setPalette(pal);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto *bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("toolbar"));
    bar->setAutoFillBackground(true);
    QPalette barPal = bar->palette();
    barPal.setColor(QPalette::Window, Qt::white);
    bar->setPalette(barPal);
    bar->setFixedHeight(56);
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(8, 0, 12, 0);
    auto *back = new AtlasSquareButton(Fa::arrowLeft, 38, QStringLiteral("Geri"), bar);
    back->setObjectName(QStringLiteral("backButton"));
    connect(back, &QPushButton::clicked, this, [] {
        if (AppNavigator *nav = AppNavigator::active())
            nav->back();
    });
    row->addWidget(back);
    auto *heading = AtlasUi::label(m_title, 16, 700, QColor::fromRgba(0xFF1A2E50), bar);
    heading->setObjectName(QStringLiteral("title"));
    row->addWidget(heading, 1);
    m_pageLabel = AtlasUi::label({}, 13, 600, QColor::fromRgba(0xFF37474F), bar);
    m_pageLabel->setObjectName(QStringLiteral("pageText"));
    row->addWidget(m_pageLabel);
    m_saveButton = new AtlasSquareButton(Fa::download, 38, QStringLiteral("İndir / Paylaş"), bar);
    m_saveButton->setObjectName(QStringLiteral("saveButton"));
    connect(m_saveButton, &QPushButton::clicked, this, &DudiPdfViewer::diskeKaydet);
    row->addWidget(m_saveButton);
    column->addWidget(bar);

    auto *body = new QWidget(this);
    m_stack = new QStackedLayout(body);
    // Error view.
    m_errorView = new QWidget(body);
    auto *err = new QVBoxLayout(m_errorView);
    err->addStretch();
    err->addWidget(
        new IconLabel(Fa::triangleExclamation, 44, QColor::fromRgba(DudiUi::kRed), m_errorView),
        0,
        Qt::AlignHCenter);
    m_errorLabel = AtlasUi::label({}, 14, 500, Qt::white, m_errorView);
    m_errorLabel->setObjectName(QStringLiteral("errorText"));
    m_errorLabel->setAlignment(Qt::AlignCenter);
    m_errorLabel->setWordWrap(true);
    err->addWidget(m_errorLabel);
    auto *retry = AtlasUi::filledButton(QStringLiteral("Yeniden Dene"),
                                        QColor::fromRgba(DudiUi::kRed),
                                        Fa::rotateRight,
                                        m_errorView);
    retry->setObjectName(QStringLiteral("retryButton"));
    connect(retry, &QPushButton::clicked, this, &DudiPdfViewer::ac);
    err->addWidget(retry, 0, Qt::AlignHCenter);
    err->addStretch();
    // Loading view.
    m_loadingView = new QWidget(body);
    auto *load = new QVBoxLayout(m_loadingView);
    load->addStretch();
    load->addWidget(AtlasUi::spinner(m_loadingView, Qt::white));
    m_loadingLabel = AtlasUi::label({}, 14, 500, Qt::white, m_loadingView);
    m_loadingLabel->setObjectName(QStringLiteral("loadingText"));
    m_loadingLabel->setAlignment(Qt::AlignCenter);
    load->addWidget(m_loadingLabel);
    load->addStretch();
    // Pages.
    m_view = new PdfBytesView(QColor::fromRgba(0xFF1A1A1A), body);
    connect(m_view, &PdfBytesView::currentPageChanged, this, [this](int page) {
        m_currentPage = page;
        refresh();
    });
    m_stack->addWidget(m_errorView);
    m_stack->addWidget(m_loadingView);
    m_stack->addWidget(m_view);
    column->addWidget(body, 1);
    refresh();
    ac();
}

DudiPdfViewer::~DudiPdfViewer()
{
    if (m_reply)
        m_reply->abort();
}

QString DudiPdfViewer::statusText() const
{
    return m_progress > 0 ? QStringLiteral("İndiriliyor… %%1").arg(std::lround(m_progress * 100))
                          : QStringLiteral("Açılıyor…");
}

QString DudiPdfViewer::pageText() const
{
    return QStringLiteral("%1 / %2").arg(m_currentPage).arg(m_pageCount);
}

void DudiPdfViewer::ac()
{
    m_error.reset();
    refresh();
    DevLog::write(kLog, QStringLiteral("PDF aç (network): ") + m_url);
    DevLog::write(kLog, QStringLiteral("  GET ") + m_url);
    if (m_reply)
        m_reply->abort();
    m_received.clear();
    m_total = 0;
    // Addresses come from the service: only web links are fetched, never a local file.
    if (!UrlLauncher::isAllowed(QUrl(m_url))) {
        fail(QStringLiteral("İndirme hatası: geçersiz bağlantı"));
        return;
    }
    QNetworkRequest request{QUrl(m_url)};
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkReply *reply = WebClient::manager().get(request);
    m_reply = reply;
    // The answer must begin within the time-out; reading the body has none.
    auto *begin = new QTimer(reply);
    begin->setSingleShot(true);
    connect(begin, &QTimer::timeout, reply, [reply] { reply->abort(); });
    begin->start(g_responseTimeout);
    connect(reply, &QNetworkReply::metaDataChanged, begin, &QTimer::stop);
    connect(reply, &QNetworkReply::readyRead, this, [this, reply, begin] {
        begin->stop();
        if (reply != m_reply)
            return;
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (status != 200)
            return;
        if (m_total == 0)
            m_total = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
        m_received.append(reply->readAll());
        if (m_total >= 1) {
            m_progress = std::min(1.0, double(m_received.size()) / double(m_total));
            refresh();
        }
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        reply->deleteLater();
        if (reply == m_reply)
            finishDownload();
    });
}

void DudiPdfViewer::finishDownload()
{
    QNetworkReply *reply = m_reply;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    DevLog::write(kLog,
                  QStringLiteral("  HTTP=%1 length=%2")
                      .arg(status)
                      .arg(reply->header(QNetworkRequest::ContentLengthHeader).toLongLong()));
    if (status > 0 && status != 200) {
        fail(QStringLiteral("İndirme başarısız (HTTP %1)").arg(status));
        return;
    }
    if (reply->error() != QNetworkReply::NoError) {
        const QString text = reply->error() == QNetworkReply::OperationCanceledError
                                 ? QStringLiteral("Sunucu zamanında yanıt vermedi")
                                 : reply->errorString();
        DevLog::write(kLog, QStringLiteral("İndirme hatası: ") + text, 1000);
        fail(QStringLiteral("İndirme hatası: ") + text);
        return;
    }
    m_received.append(reply->readAll());
    m_bytes = m_received;
    if (const std::optional<QString> error = m_view->open(m_bytes)) {
        DevLog::write(kLog, QStringLiteral("PDF aç hatası: ") + *error, 1000);
        m_pageCount = 0;
        fail(QStringLiteral("PDF açılamadı: ") + *error);
        return;
    }
    m_pageCount = m_view->pageCount();
    m_currentPage = 1;
    refresh();
}

void DudiPdfViewer::fail(const QString &text)
{
    m_error = text;
    refresh();
}

void DudiPdfViewer::refresh()
{
    if (m_error) {
        m_errorLabel->setText(*m_error);
        m_stack->setCurrentWidget(m_errorView);
    } else if (isOpen()) {
        m_stack->setCurrentWidget(m_view);
    } else {
        m_loadingLabel->setText(statusText());
        m_stack->setCurrentWidget(m_loadingView);
    }
    m_pageLabel->setVisible(isOpen() && !m_error);
    m_pageLabel->setText(pageText());
    m_saveButton->setEnabled(isOpen() && !m_error);
}

void DudiPdfViewer::diskeKaydet()
{
    if (m_bytes.isEmpty()) {
        DudiUi::snackbar(QStringLiteral("Hata"), QStringLiteral("Dosya hazır değil"));
        return;
    }
    const QString path = QDir(Paths::documents()).filePath(DudiUi::pdfFileName(m_title));
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    QString failure;
    if (!file.open(QIODevice::WriteOnly) || file.write(m_bytes) != m_bytes.size() || !file.commit())
        failure = file.errorString();
    if (failure.isEmpty()) {
        DevLog::write(kLog, QStringLiteral("💾 Kaydedildi: ") + path);
        DudiUi::snackbar(QStringLiteral("Kaydedildi"), path, {}, std::chrono::milliseconds(4000));
        failure = ShareService::current().share({path}, m_title);
    }
    if (!failure.isEmpty()) {
        DevLog::write(kLog, QStringLiteral("Kaydet hatası: ") + failure, 1000);
        DudiUi::error(QStringLiteral("Hata"), QStringLiteral("Kaydedilemedi: ") + failure);
    }
}
