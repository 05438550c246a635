/*
 * Keeps one child made by a callback, which runs first in the constructor and again on each
 * watched signal, so whatever it captures must live as long as the box.
 */
#include "rx_box.h"

#include "core/rx.h"

#include <QVBoxLayout>

RxBox::RxBox(Build build, QWidget *parent)
    : QWidget(parent)
    , m_build(std::move(build))
    , m_column(new QVBoxLayout(this))
{
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(0);
    rebuild();
}

RxBox *RxBox::watch(const RxSignal *signal)
{
    connect(signal, &RxSignal::changed, this, &RxBox::rebuild);
    return this;
}

void RxBox::rebuild()
{
    if (m_child) {
        m_column->removeWidget(m_child);
        m_child->hide();
        m_child->setParent(nullptr);
        m_child->deleteLater();
        m_child = nullptr;
    }
    m_child = m_build(this);
    // The callback may return null; the box then stays empty until the next rebuild.
    if (m_child) {
        m_column->addWidget(m_child);
        m_child->show();
    }
}
