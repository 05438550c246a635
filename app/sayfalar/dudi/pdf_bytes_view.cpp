/*
 * Shows a PDF from memory through the platform's PDF backend, with a stack that holds the pages
 * and an error label. The backend counts pages from 0 and this class from 1, so each crossing adds
 * or subtracts one. In the page-at-a-time mode an event filter turns keys and wheel steps into
 * page changes, which all end in git. Without a backend the label is the stack's only entry and
 * m_view stays null.
 */
#include "pdf_bytes_view.h"

#include "platform/pdf_reader.h"
#include "widgets/wrap_label.h"

#include <QAbstractScrollArea>
#include <QKeyEvent>
#include <QLabel>
#include <QStackedLayout>
#include <QWheelEvent>

#include <algorithm>
#include <cstdlib>

PdfBytesView::PdfBytesView(const QColor &background, QWidget *parent)
    : QWidget(parent)
{
    m_stack = new QStackedLayout(this);
    if (PdfBackend *backend = PdfReader::backend()) {
        m_view = backend->view(this);
        QAbstractScrollArea *view = m_view->widget();
        view->setObjectName(QStringLiteral("pdfView"));
        view->setStyleSheet(
            QStringLiteral("QPdfView { background: %1; border: none; }").arg(background.name()));
        m_view->setPageChanged([this](int page) { Q_EMIT currentPageChanged(page + 1); });
        // Both objects are watched: keys go to the scroll area that has the focus, wheel events to
        // its viewport.
        view->installEventFilter(this);
        view->viewport()->installEventFilter(this);
        m_stack->addWidget(view);
    }
    m_error = new WrapLabel(this);
    m_error->setObjectName(QStringLiteral("pdfError"));
    m_error->setAlignment(Qt::AlignCenter);
    m_stack->addWidget(m_error);
}

// Success returns nullopt and brings the pages to the front. A failure leaves the stack as it is,
// so the caller has to pass the text to showError. A document that opens with no pages also fails.
std::optional<QString> PdfBytesView::open(const QByteArray &bytes)
{
    if (m_view == nullptr)
        return QStringLiteral("PDF görüntüleyici yüklenemedi");
    const PdfOpenError error = m_view->open(bytes);
    if (error != PdfOpenError::none || m_view->pageCount() < 1)
        return error == PdfOpenError::none
                   ? QStringLiteral("belge boş")
                   : QStringLiteral("belge okunamadı (kod %1)").arg(int(error));
    m_stack->setCurrentWidget(m_view->widget());
    return std::nullopt;
}

void PdfBytesView::clear()
{
    if (m_view)
        m_view->clear();
}

int PdfBytesView::pageCount() const
{
    return m_view ? m_view->pageCount() : 0;
}

void PdfBytesView::showError(const QString &text)
{
    m_error->setText(text);
    m_stack->setCurrentWidget(m_error);
}

// Strong focus lets a click or Tab give the view the keyboard, without which the filter would see
// no keys.
void PdfBytesView::setTekSayfa(bool tek)
{
    m_tekSayfa = tek;
    if (m_view == nullptr)
        return;
    m_view->setSinglePage(tek);
    m_view->widget()->setFocusPolicy(Qt::StrongFocus);
}

// A page count above 0 implies that m_view is not null, so it can be used without another test.
int PdfBytesView::currentPage() const
{
    return pageCount() > 0 ? m_view->currentPage() + 1 : 0;
}

// The early return also protects std::clamp, whose upper bound must not be below 1. Going forward
// from page 5 of 5 asks for 6, is held at 5 and makes no jump.
void PdfBytesView::git(int sayfa)
{
    const int n = pageCount();
    if (n < 1)
        return;
    const int hedef = std::clamp(sayfa, 1, n);
    if (hedef != currentPage())
        m_view->jump(hedef - 1);
}

bool PdfBytesView::eventFilter(QObject *watched, QEvent *event)
{
    if (m_tekSayfa && m_view
        && (watched == m_view->widget() || watched == m_view->widget()->viewport())) {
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
            // The larger axis counts. A delta of -300 turns two pages forward and leaves -60 for
            // the next event; positive sums turn back.
            m_tekerlek += std::abs(d.y()) >= std::abs(d.x()) ? d.y() : d.x();
            while (m_tekerlek <= -120) {
                m_tekerlek += 120;
                sonraki();
            }
            while (m_tekerlek >= 120) {
                m_tekerlek -= 120;
                onceki();
            }
            // Consumed even when no page was turned, so that small steps do not scroll the view.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
