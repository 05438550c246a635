#include "ofis_iki_panel.h"

#include <QBoxLayout>
#include <QFrame>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>

namespace {
// A pane scrolls its own content on the pane's background. The application's
// sheet makes it and its content (by their names) see-through
// (`saydamPanel`): a sheet of its own restyled the pane page made inside it.
QScrollArea *pane(const QString &ad, QWidget *parent, QWidget **icerik)
{
    auto *scroll = new QScrollArea(parent);
    scroll->setProperty("saydamPanel", true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->viewport()->setAutoFillBackground(false);
    scroll->setObjectName(ad + QStringLiteral("Kaydirma"));
    *icerik = new QWidget;
    (*icerik)->setObjectName(ad);
    scroll->setWidget(*icerik);
    return scroll;
}
} // namespace

OfisIkiPanel::OfisIkiPanel(Duzen duzen, QWidget *parent)
    : QWidget(parent)
    , m_duzen(duzen)
{
    setObjectName(QStringLiteral("ofisIkiPanel"));
    m_kutu = new QBoxLayout(QBoxLayout::TopToBottom, this);
    m_kutu->setContentsMargins(0, 0, 0, 0);
    m_kutu->setSpacing(m_duzen.aralik);
    m_birinciKaydirma = pane(QStringLiteral("birinciPanel"), this, &m_birinci);
    m_ikinciKaydirma = pane(QStringLiteral("ikinciPanel"), this, &m_ikinci);
    m_kutu->addWidget(m_birinciKaydirma, std::max(1, m_duzen.birinciPay));
    if (m_duzen.ayirici) {
        m_ayirici = new QFrame(this);
        m_ayirici->setObjectName(QStringLiteral("panelAyirici"));
        m_kutu->addWidget(m_ayirici);
    }
    m_kutu->addWidget(m_ikinciKaydirma, std::max(1, m_duzen.ikinciPay));
    if (m_duzen.birinciIcerigeGore)
        m_birinci->installEventFilter(this);
    // A pane's bar was styled while its area was made, before the mark:
    // styled again when it first shows, it takes the mark's see-through track.
    m_birinciKaydirma->verticalScrollBar()->installEventFilter(this);
    m_ikinciKaydirma->verticalScrollBar()->installEventFilter(this);
    m_yanYana = true; // so that the first placing sets everything
    yerlestir(0);
}

bool OfisIkiPanel::eventFilter(QObject *watched, QEvent *event)
{
    // What the first pane holds changed its size.
    if (watched == m_birinci && event->type() == QEvent::LayoutRequest)
        birinciBoyu();
    if (event->type() == QEvent::Show && (watched == m_birinciKaydirma->verticalScrollBar()
                                          || watched == m_ikinciKaydirma->verticalScrollBar())) {
        auto *bar = static_cast<QWidget *>(watched);
        bar->removeEventFilter(this);
        bar->style()->unpolish(bar);
        bar->style()->polish(bar);
    }
    return QWidget::eventFilter(watched, event);
}

void OfisIkiPanel::birinciBoyu()
{
    if (!m_duzen.birinciIcerigeGore)
        return;
    if (m_yanYana) {
        m_birinciKaydirma->setMaximumHeight(QWIDGETSIZE_MAX);
        return;
    }
    const int pay = std::max(1, m_duzen.birinciPay);
    const int toplam = pay + std::max(1, m_duzen.ikinciPay);
    const int enFazla = std::max(0, height() - m_kutu->spacing() * (m_ayirici ? 2 : 1)) * pay / toplam;
    // Before its layout has a size the pane takes its share.
    const QSize ipucu = m_birinci->sizeHint();
    const int icerik = ipucu.isValid() ? ipucu.height() + 2 * m_birinciKaydirma->frameWidth() : enFazla;
    const int boy = std::max(0, std::min(icerik, enFazla));
    if (m_birinciKaydirma->maximumHeight() != boy)
        m_birinciKaydirma->setMaximumHeight(boy);
}

void OfisIkiPanel::setGenislik(int genislik)
{
    m_genislikVerildi = true;
    yerlestir(genislik);
}

void OfisIkiPanel::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (!m_genislikVerildi)
        yerlestir(event->size().width());
    birinciBoyu();
}

void OfisIkiPanel::yerlestir(int genislik)
{
    const bool yan = genislik >= m_duzen.esik;
    if (yan == m_yanYana)
        return;
    m_yanYana = yan;
    m_kutu->setDirection(yan ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    const bool sabit = yan && m_duzen.birinciGenislik > 0;
    if (sabit)
        m_birinciKaydirma->setFixedWidth(m_duzen.birinciGenislik);
    else {
        m_birinciKaydirma->setMinimumWidth(0);
        m_birinciKaydirma->setMaximumWidth(QWIDGETSIZE_MAX);
    }
    m_kutu->setStretchFactor(m_birinciKaydirma, sabit ? 0 : std::max(1, m_duzen.birinciPay));
    if (m_ayirici) {
        m_ayirici->setFrameShape(yan ? QFrame::VLine : QFrame::HLine);
        // The sheet draws the line by its shape.
        m_ayirici->style()->unpolish(m_ayirici);
        m_ayirici->style()->polish(m_ayirici);
    }
    Q_EMIT duzenDegisti(yan);
    birinciBoyu();
}
