#include "ofis_kayan_alan.h"

#include <QScrollBar>

OfisKayanAlan::OfisKayanAlan(QWidget *parent)
    : QScrollArea(parent)
{
}

void OfisKayanAlan::govdeyiBekle(QWidget *govde)
{
    m_bekleyen = govde;
}

// As QScrollArea gives it with the body in place, the body's size read once.
QSize OfisKayanAlan::sizeHint() const
{
    if (!m_bekleyen)
        return QScrollArea::sizeHint();
    if (!m_govdeBoyu.isValid())
        m_govdeBoyu = m_bekleyen->sizeHint();
    const int f = 2 * frameWidth();
    const int h = fontMetrics().height();
    QSize sz = QSize(f, f) + m_govdeBoyu;
    if (verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn)
        sz.rwidth() += verticalScrollBar()->sizeHint().width();
    if (horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOn)
        sz.rheight() += horizontalScrollBar()->sizeHint().height();
    return sz.boundedTo(QSize(36 * h, 24 * h));
}

void OfisKayanAlan::resizeEvent(QResizeEvent *event)
{
    QScrollArea::resizeEvent(event);
    if (!m_bekleyen)
        return;
    QWidget *govde = m_bekleyen;
    m_bekleyen = nullptr;
    // Given a size, it is not measured at its own before the viewport's.
    govde->resize(viewport()->size());
    setWidget(govde);
}
