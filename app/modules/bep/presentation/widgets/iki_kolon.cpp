/*
 * Lays two widgets side by side with equal stretch, or stacks them once its own width is no more
 * than the threshold.
 */
#include "bep_ui.h"

#include <QBoxLayout>
#include <QResizeEvent>

namespace bep::ui {

IkiKolon::IkiKolon(QWidget *sol, QWidget *sag, int esik, QWidget *parent)
    : QWidget(parent)
    , m_sol(sol)
    , m_sag(sag)
    , m_esik(esik)
    , m_duzen(new QBoxLayout(QBoxLayout::LeftToRight, this))
{
    m_duzen->setContentsMargins(0, 0, 0, 0);
    m_duzen->setSpacing(12);
    m_duzen->addWidget(sol, 1);
    m_duzen->addWidget(sag, 1);
}

void IkiKolon::resizeEvent(QResizeEvent *event)
{
    const bool yanYana = width() > m_esik;
    // Direction changes just when the threshold is crossed, so other resizes don't trigger a
    // needless relayout.
    if (yanYana != m_yanYana) {
        m_yanYana = yanYana;
        m_duzen->setDirection(yanYana ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    }
    QWidget::resizeEvent(event);
}

} // namespace bep::ui
