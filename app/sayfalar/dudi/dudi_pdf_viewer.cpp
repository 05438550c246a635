/*
 * Downloads one PDF by URL into memory, shows it page by page, and can write it to disk and share
 * it. The constructor builds three stacked panes (error, loading, pages) and starts ac(), which
 * gives the URL to a PdfGetirici; its signals bring back the progress and the final result. State
 * changes end in refresh(), which works out the visible pane, the page text and the save button
 * from m_error and m_pageCount, so those members have to be set before it runs.
 */
#include "dudi_pdf_viewer.h"

#include "core/logging/dev_log.h"
#include "core/navigation/app_navigator.h"
#include "core/paths.h"
#include "dudi_ui.h"
#include "pdf_bytes_view.h"
#include "platform/share_service.h"
#include "sayfalar/shared/views/atlas_ui.h"
#include "services/pdf/pdf_getirici.h"
#include "theme/app_typography.h"
#include "widgets/icons/icon_label.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedLayout>
#include <QVBoxLayout>

#include <cmath>

namespace {
const QString kLog = QStringLiteral("DUDI_PDF");
// Shared by all viewers in the process and read on each ac() call, so a new value reaches the next
// load or retry. 300000 ms is five minutes.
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
    // A plain child widget does not paint its palette background unless it is told to fill it, so
    // the flag and the Window colour belong together.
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
    // Retry goes through the same ac() as the first load, so both follow one path.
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
    // The page number is kept here as well as in the view, because pageText() reads the member.
    connect(m_view, &PdfBytesView::currentPageChanged, this, [this](int page) {
        m_currentPage = page;
        refresh();
    });
    m_stack->addWidget(m_errorView);
    m_stack->addWidget(m_loadingView);
    m_stack->addWidget(m_view);
    column->addWidget(body, 1);
    refresh();
    // Has to stay after the widgets are built: ac() calls refresh(), which uses the stack, the
    // labels and the save button.
    ac();
}

DudiPdfViewer::~DudiPdfViewer() = default;

QString DudiPdfViewer::statusText() const
{
    // Only %1 is replaced, so the first percent sign stays as text: a progress of 0.426 is rounded
    // to 43 and shown as "İndiriliyor… %43". At zero the opening text is shown, which is also what
    // remains when the total size is never reported.
    return m_progress > 0 ? QStringLiteral("İndiriliyor… %%1").arg(std::lround(m_progress * 100))
                          : QStringLiteral("Açılıyor…");
}

QString DudiPdfViewer::pageText() const
{
    return QStringLiteral("%1 / %2").arg(m_currentPage).arg(m_pageCount);
}

void DudiPdfViewer::ac()
{
    // The error must go before refresh(), which would otherwise keep the error pane up.
    // m_pageCount is left alone, so a document that is already open stays on screen while it is
    // loaded again.
    m_error.reset();
    m_progress = 0;
    refresh();
    DevLog::write(kLog, QStringLiteral("PDF aç (network): ") + m_url);
    DevLog::write(kLog, QStringLiteral("  GET ") + m_url);
    // Created on the first call and reused by retries, so each signal is connected once.
    // Connecting on every call would run finishDownload() several times for one result.
    if (!m_fetch) {
        m_fetch = new PdfGetirici(this);
        // The body is opened by the view, which names what it cannot read.
        m_fetch->pdfDenetle = false;
        connect(m_fetch, &PdfGetirici::ilerleme, this, [this](qint64 received, qint64 total) {
            // An unknown length arrives as a total below 1 and is skipped, which also avoids
            // dividing by zero. With 512 of 2048 bytes received the progress is 0.25; min() keeps
            // it at 1.0 if more arrives than announced.
            if (total >= 1) {
                m_progress = std::min(1.0, double(received) / double(total));
                refresh();
            }
        });
        connect(m_fetch, &PdfGetirici::bitti, this, &DudiPdfViewer::finishDownload);
    }
    // Set on every call rather than at creation, so that a reused fetcher picks up the current
    // timeout.
    m_fetch->zamanAsimi = g_responseTimeout;
    m_fetch->getir(QUrl(m_url));
}

void DudiPdfViewer::finishDownload(const PdfGetirici::Sonuc &result)
{
    DevLog::write(kLog,
                  QStringLiteral("  HTTP=%1 length=%2").arg(result.durum).arg(result.govde.size()));
    QString failure;
    switch (result.hata) {
    case PdfGetirici::Hata::yok:
    // Handled like success: the bytes still go to the view, and its open() supplies the error
    // text.
    case PdfGetirici::Hata::pdfDegil:
        break;
    case PdfGetirici::Hata::durum:
        // A bad HTTP status has its own wording with the code in it, so it returns here and skips
        // the common prefix added below.
        fail(QStringLiteral("İndirme başarısız (HTTP %1)").arg(result.durum));
        return;
    case PdfGetirici::Hata::adres:
        failure = QStringLiteral("geçersiz bağlantı");
        break;
    case PdfGetirici::Hata::zamanAsimi:
        failure = QStringLiteral("Sunucu zamanında yanıt vermedi");
        break;
    case PdfGetirici::Hata::buyuk:
        failure = QStringLiteral("dosya çok büyük");
        break;
    case PdfGetirici::Hata::ag:
        failure = result.ayrinti;
        break;
    }
    // An empty text means that the switch found no reason to stop, and the body goes on to be
    // opened.
    if (!failure.isEmpty()) {
        DevLog::write(kLog, QStringLiteral("İndirme hatası: ") + failure, 1000);
        fail(QStringLiteral("İndirme hatası: ") + failure);
        return;
    }
    // Kept as a member because diskeKaydet() later writes these same bytes, without a second
    // download.
    m_bytes = result.govde;
    if (const std::optional<QString> error = m_view->open(m_bytes)) {
        DevLog::write(kLog, QStringLiteral("PDF aç hatası: ") + *error, 1000);
        // Drops the count of an earlier successful load, so isOpen() no longer reports a document.
        m_pageCount = 0;
        fail(QStringLiteral("PDF açılamadı: ") + *error);
        return;
    }
    // A count above zero is what makes isOpen() true and lets refresh() switch to the pages. The
    // current page goes back to 1 because an earlier load may have left it further on.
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
    // The order sets the priority: an error hides even an open document, and the loading pane is
    // what is left when there is neither.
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
    // Saving is possible only while a document is open without an error, the same condition that
    // shows the page text.
    m_saveButton->setEnabled(isOpen() && !m_error);
}

void DudiPdfViewer::diskeKaydet()
{
    if (m_bytes.isEmpty()) {
        DudiUi::snackbar(QStringLiteral("Hata"), QStringLiteral("Dosya hazır değil"));
        return;
    }
    const QString path = QDir(Paths::documents()).filePath(DudiUi::pdfFileName(m_title));
    // yaz() reports a failure as text, and an empty string means the file was written. Sharing
    // runs only after that and reuses the variable, so a failure of either step ends in the one
    // message below.
    QString failure = PdfGetirici::yaz(path, m_bytes);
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
