/*
 * Hosts a page's scaffold in a column without margins and calls sinifDegisti when a resize brings
 * a new width class, the first resize included, as no class is stored before it.
 */
#include "bep_sayfasi.h"

#include <QVBoxLayout>

namespace bep {

BepSayfasi::BepSayfasi(QWidget *parent)
    : QWidget(parent)
{
    auto *col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);
    resize(1280, 800);
}

void BepSayfasi::iskeleKur(const AdaptiveScaffold::Config &config)
{
    m_iskele = new AdaptiveScaffold(config, this);
    layout()->addWidget(m_iskele);
}

void BepSayfasi::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const DeviceType yeni = sinif();
    if (m_sinif != yeni) {
        m_sinif = yeni;
        sinifDegisti();
    }
}

} // namespace bep
