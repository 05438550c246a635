/*
 * Keeps its pages in one vertical layout and hides the ones not current, so they take up no room.
 */
#include "step_stack.h"

#include <QVBoxLayout>

StepStack::StepStack(QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
}

int StepStack::addPage(QWidget *page)
{
    page->setParent(this);
    layout()->addWidget(page);
    m_pages.append(page);
    page->setVisible(m_pages.size() == 1);
    if (m_current < 0)
        m_current = 0;
    return int(m_pages.size()) - 1;
}

void StepStack::setCurrentIndex(int index)
{
    // Asking for the current page returns early as well, sparing it a needless hide and show.
    if (index < 0 || index >= m_pages.size() || index == m_current)
        return;
    m_pages.value(m_current)->hide();
    m_current = index;
    m_pages.value(m_current)->show();
}
