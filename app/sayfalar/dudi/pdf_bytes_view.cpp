#include "pdf_bytes_view.h"

#include <QBuffer>
#include <QKeyEvent>
#include <QLabel>
#include <QPdfDocument>
#include <QPdfPageNavigator>
#include <QPdfView>
#include <QStackedLayout>
#include <QWheelEvent>

#include <algorithm>
#include <cstdlib>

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
    m_view->installEventFilter(this);
    m_view->viewport()->installEventFilter(this);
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

void PdfBytesView::setTekSayfa(bool tek)
{
    m_tekSayfa = tek;
    m_view->setPageMode(tek ? QPdfView::PageMode::SinglePage : QPdfView::PageMode::MultiPage);
    m_view->setZoomMode(tek ? QPdfView::ZoomMode::FitInView : QPdfView::ZoomMode::FitToWidth);
    m_view->setFocusPolicy(Qt::StrongFocus);
}

int PdfBytesView::currentPage() const
{
    return m_document ? m_view->pageNavigator()->currentPage() + 1 : 0;
}

void PdfBytesView::git(int sayfa)
{
    const int n = pageCount();
    if (n < 1)
        return;
    const int hedef = std::clamp(sayfa, 1, n);
    if (hedef != currentPage())
        m_view->pageNavigator()->jump(hedef - 1, {}, m_view->pageNavigator()->currentZoom());
}

bool PdfBytesView::eventFilter(QObject *watched, QEvent *event)
{
    if (m_tekSayfa && (watched == m_view || watched == m_view->viewport())) {
        if (event->type() == QEvent::KeyPress) {
            switch (static_cast<QKeyEvent *>(event)->key()) {
            case Qt::Key_Right:
            case Qt::Key_Down:
            case Qt::Key_PageDown:
            case Qt::Key_Space:
                sonraki();
                return true;
            case Qt::Key_Left:
            case Qt::Key_Up:
            case Qt::Key_PageUp:
                onceki();
                return true;
            case Qt::Key_Home:
                git(1);
                return true;
            case Qt::Key_End:
                git(pageCount());
                return true;
            default:
                break;
            }
        } else if (event->type() == QEvent::Wheel) {
            // A notch (120) turns one page; a touchpad's small steps add up.
            const QPoint d = static_cast<QWheelEvent *>(event)->angleDelta();
            m_tekerlek += std::abs(d.y()) >= std::abs(d.x()) ? d.y() : d.x();
            while (m_tekerlek <= -120) {
                m_tekerlek += 120;
                sonraki();
            }
            while (m_tekerlek >= 120) {
                m_tekerlek -= 120;
                onceki();
            }
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
