#include "pdf_bytes_view.h"

#include <QBuffer>
#include <QLabel>
#include <QPdfDocument>
#include <QPdfPageNavigator>
#include <QPdfView>
#include <QStackedLayout>

PdfBytesView::PdfBytesView(const QColor &background, QWidget *parent)
    : QWidget(parent)
{
    m_stack = new QStackedLayout(this);
    m_view = new QPdfView(this);
    m_view->setObjectName(QStringLiteral("pdfView"));
    m_view->setPageMode(QPdfView::PageMode::MultiPage);
    m_view->setZoomMode(QPdfView::ZoomMode::FitToWidth);
    m_view->setPageSpacing(12);
    m_view->setStyleSheet(
        QStringLiteral("QPdfView { background: %1; border: none; }").arg(background.name()));
    connect(m_view->pageNavigator(),
            &QPdfPageNavigator::currentPageChanged,
            this,
            [this](int page) { Q_EMIT currentPageChanged(page + 1); });
    m_error = new QLabel(this);
    m_error->setObjectName(QStringLiteral("pdfError"));
    m_error->setAlignment(Qt::AlignCenter);
    m_error->setWordWrap(true);
    m_stack->addWidget(m_view);
    m_stack->addWidget(m_error);
}

std::optional<QString> PdfBytesView::open(const QByteArray &bytes)
{
    clear();
    m_buffer = new QBuffer(this);
    m_buffer->setData(bytes);
    m_buffer->open(QIODevice::ReadOnly);
    m_document = new QPdfDocument(this);
    m_document->load(m_buffer);
    if (m_document->status() != QPdfDocument::Status::Ready || m_document->pageCount() < 1) {
        const QString text
            = m_document->error() == QPdfDocument::Error::None
                  ? QStringLiteral("belge boş")
                  : QStringLiteral("belge okunamadı (kod %1)").arg(int(m_document->error()));
        clear();
        return text;
    }
    m_view->setDocument(m_document);
    m_stack->setCurrentWidget(m_view);
    return std::nullopt;
}

void PdfBytesView::clear()
{
    m_view->setDocument(nullptr);
    delete m_document;
    m_document = nullptr;
    delete m_buffer;
    m_buffer = nullptr;
}

int PdfBytesView::pageCount() const
{
    return m_document ? m_document->pageCount() : 0;
}

void PdfBytesView::showError(const QString &text)
{
    m_error->setText(text);
    m_stack->setCurrentWidget(m_error);
}
