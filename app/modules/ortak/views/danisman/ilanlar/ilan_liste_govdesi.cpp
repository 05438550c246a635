/*
 * Stacks the skeleton, the state widgets and the card list below a count line, and shows one of
 * them at a time. Records go in through goster(), which fills the model before it picks the page
 * of the stack. The model's opening signal is turned into new row heights through the delegate,
 * and a timer repaints the list while cards are still entering. Card and link clicks are passed on
 * as signals for the owning page to act on.
 */
#include "ilan_liste_govdesi.h"

#include "ilan_sayfa_parcalari.h"

#include "core/navigation/ui_animations.h"
#include "modules/ortak/views/danisman/kart_iskeleti.h"
#include "theme/app_theme.h"
#include "widgets/network_image_cache.h"
#include "widgets/responsive/widget_breakpoints.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QStackedWidget>
#include <QVBoxLayout>

IlanListeGovdesi::IlanListeGovdesi(IlanGorunum::Kip kip, int placeholders, QWidget *parent)
    : QWidget(parent)
{
    m_column = new QVBoxLayout(this);
    // No spacing of its own, so the gaps given to addUstSatir() are exact.
    m_column->setSpacing(0);

    m_sonucSatiri = new QWidget(this);
    auto *h = new QHBoxLayout(m_sonucSatiri);
    h->setContentsMargins(4, 0, 0, 0);
    m_sonuc = IlanSayfa::label(QString(), 13, 600, AppTheme::textGray(), m_sonucSatiri);
    m_sonuc->setObjectName(QStringLiteral("sonucSayisi"));
    h->addWidget(m_sonuc);
    h->addStretch(1);
    m_temizle = IlanSayfa::filtreleriTemizle(m_sonucSatiri);
    connect(
        m_temizle, &QAbstractButton::clicked, this, &IlanListeGovdesi::filtreleriTemizleTiklandi);
    h->addWidget(m_temizle);
    m_sonucSatiri->setFixedHeight(28);
    m_column->addWidget(m_sonucSatiri);
    m_column->addSpacing(4);

    m_stack = new QStackedWidget(this);
    m_shimmer = new KartIskeleti(placeholders, false, m_stack);
    m_list = new IlanSayfa::KartListesi(m_stack);
    m_list->setObjectName(QStringLiteral("ilanListesi"));
    m_model = new IlanListModel(kip, m_list);
    m_delegate = new IlanKartDelegate(m_list);
    m_list->setModel(m_model);
    m_list->setItemDelegate(m_delegate);
    m_stack->addWidget(m_shimmer);
    m_stack->addWidget(m_list);
    m_column->addWidget(m_stack, 1);

    connect(m_delegate, &IlanKartDelegate::tiklandi, this, &IlanListeGovdesi::kartTiklandi);
    // A repaint alone would keep the old row height. The delegate's sizeHintChanged makes the view
    // lay its items out again, on every step of the opening. Rows are looked up by id at that
    // moment because the order may have changed since the click.
    connect(m_model, &IlanListModel::oranDegisti, this, [this](qint64 id) {
        for (int row = 0; row < m_model->rowCount(); ++row)
            if (m_model->ilan(row).id == id)
                Q_EMIT m_delegate->sizeHintChanged(m_model->index(row));
    });
    // Any finished image repaints the visible cards, whichever card it belongs to. With m_list as
    // context the connection ends with the list, though the cache lives on.
    connect(&NetworkImageCache::instance(), &NetworkImageCache::finished, m_list, [this] {
        m_list->viewport()->update();
    });
    m_entranceTick.setInterval(16);
    connect(&m_entranceTick, &QTimer::timeout, this, &IlanListeGovdesi::tickEntrance);
    updateMargins();
}

void IlanListeGovdesi::addUstSatir(QWidget *row, int gap)
{
    // Each row takes two layout items, the widget and its gap, so row n sits at index 2n. The
    // second row goes to index 2 and its gap to 3, pushing the count line down. Nothing else may
    // be inserted above the count line, or these indexes shift.
    m_column->insertWidget(m_ustSayisi * 2, row);
    m_column->insertSpacing(m_ustSayisi * 2 + 1, gap);
    ++m_ustSayisi;
}

// A state has to be added here before goster() can switch to it.
int IlanListeGovdesi::addDurum(QWidget *state)
{
    return m_stack->addWidget(state);
}

void IlanListeGovdesi::yukleniyor()
{
    // The model keeps its old records meanwhile. A running entrance timer stops itself at its next
    // tick, as the list is no longer the current page.
    m_stack->setCurrentWidget(m_shimmer);
    m_sonucSatiri->setVisible(false);
}

void IlanListeGovdesi::goster(const QList<DanismanIlanModel> &ilanlar,
                              bool yenidenGiris,
                              QWidget *bos)
{
    m_model->setIlanlar(ilanlar, yenidenGiris);
    m_sonucSatiri->setVisible(true);
    // Without a `bos` widget an empty result shows the empty list.
    if (ilanlar.isEmpty() && bos) {
        m_stack->setCurrentWidget(bos);
        return;
    }
    m_stack->setCurrentWidget(m_list);
    if (m_model->girisSuruyor())
        m_entranceTick.start();
}

void IlanListeGovdesi::setSonuc(const QString &text, bool temizleLinki)
{
    m_sonuc->setText(text);
    m_temizle->setVisible(temizleLinki);
}

void IlanListeGovdesi::tickEntrance()
{
    // Repaints before testing for the end, so the last tick still draws the cards at their final
    // place.
    m_list->viewport()->update();
    if (!m_model->girisSuruyor() || m_stack->currentWidget() != m_list)
        m_entranceTick.stop();
}

void IlanListeGovdesi::updateMargins()
{
    const bool narrow = AppBreakpoints::isMobile(this);
    // No bottom margin: the cards scroll right down to the widget's lower edge.
    m_column->setContentsMargins(narrow ? 10 : 24, narrow ? 8 : 20, narrow ? 10 : 24, 0);
}

bool IlanListeGovdesi::event(QEvent *event)
{
    if (event->type() == QEvent::Resize || event->type() == QEvent::Show)
        updateMargins();
    return QWidget::event(event);
}
