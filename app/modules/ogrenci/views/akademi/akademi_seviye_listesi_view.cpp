/*
 * Builds a dark top bar over a stack of three pages (placeholders, an empty message, the rows) and
 * keeps both in step with one AkademiSeviyelerState. The constructor lays out the fixed parts,
 * subscribes to the state and then starts the load. From then on changes of the state come back
 * through one shared update to guncelle(), which picks the page and builds the rows anew. The view
 * opens nothing itself: a tapped row and the back button leave as signals for the owner to act on.
 */
#include "akademi_seviye_listesi_view.h"

#include "akademi_parcalari.h"
#include "modules/ogrenci/controllers/akademi_kurallari.h"
#include "modules/ogrenci/controllers/akademi_seviyeler_state.h"
#include "theme/app_theme.h"
#include "theme/app_typography.h"
#include "theme/box_decoration.h"
#include "widgets/coalesced_update.h"
#include "widgets/decorated_box.h"
#include "widgets/icons/icon_label.h"
#include "widgets/plain_scroll_area.h"
#include "widgets/progress_spinner.h"
#include "widgets/wrap_label.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// The 92 x 64 picture of a row: the type's gradient, the faded cap, the type icon.
class SatirResmi : public QWidget
{
public:
    SatirResmi(AkademiTip tip, QWidget *parent)
        : QWidget(parent)
        , m_tip(tip)
    {
        setFixedSize(92, 64);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        // The two colours handed to the picture are the type's own at 85 % opacity and at full
        // strength, so a row follows its type without a colour table here.
        QColor acik = AkademiParcalari::renk(m_tip);
        acik.setAlphaF(0.85);
        AkademiParcalari::resimCiz(
            p, QRectF(rect()), acik, AkademiParcalari::renk(m_tip), 12, false);
        // Painted after the picture, because a later call draws over an earlier one.
        Icons::paint(p, QRectF(rect()), AkademiParcalari::tipIkonu(m_tip), Qt::white, 22);
    }

private:
    AkademiTip m_tip;
};
} // namespace

AkademiSeviyeListesiView::AkademiSeviyeListesiView(AkademiTip tip, QWidget *parent)
    : QWidget(parent)
    , m_tip(tip)
    , m_state(new AkademiSeviyelerState({}, this))
{
    setObjectName(QStringLiteral("akademiSeviyeListesiView"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    const QColor renk = AkademiParcalari::renk(tip);

    auto *bar = new DecoratedBox(BoxDecoration{QColor::fromRgba(0xFF111827), 0, {}, 0, {}}, this);
    bar->setFixedHeight(56);
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(8, 0, 12, 0);
    row->setSpacing(8);
    QPushButton *geri = AkademiParcalari::ikonDugmesi(MaterialIcon::arrowBack,
                                                      Qt::white,
                                                      QStringLiteral("Geri"),
                                                      QStringLiteral("akademiSeviyeGeri"),
                                                      true,
                                                      bar);
    connect(geri, &QPushButton::clicked, this, &AkademiSeviyeListesiView::geriIstendi);
    row->addWidget(geri);
    auto *title = new QLabel(baslik(), bar);
    title->setObjectName(QStringLiteral("akademiSeviyeBaslik"));
    title->setFont(AppTypography::font(18, 700));
    title->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    row->addWidget(title);
    // A copy, since renk is const and only the spinner takes the fainter shade.
    QColor spinRenk = renk;
    spinRenk.setAlphaF(0.85);
    m_spinner = new ProgressSpinner(12, spinRenk, bar);
    m_spinner->setObjectName(QStringLiteral("akademiSeviyeYenileniyor"));
    row->addWidget(m_spinner);
    row->addStretch();
    QPushButton *yenileBtn = AkademiParcalari::ikonDugmesi(Fa::arrowsRotate,
                                                           Qt::white,
                                                           QStringLiteral("Yenile"),
                                                           QStringLiteral("akademiSeviyeYenile"),
                                                           true,
                                                           bar);
    connect(yenileBtn, &QPushButton::clicked, this, &AkademiSeviyeListesiView::yenile);
    row->addWidget(yenileBtn);
    column->addWidget(bar);

    m_yigin = new QStackedWidget(this);
    // 0: placeholders.
    QScrollArea *iskeletScroll = plainScrollArea();
    auto *iskelet = new QWidget;
    iskelet->setObjectName(QStringLiteral("akademiSeviyeIskelet"));
    auto *iv = new QVBoxLayout(iskelet);
    iv->setContentsMargins(16, 16, 16, 16);
    iv->setSpacing(10);
    // Ten blocks 78 high stand in for rows while the first load runs. This page is built once and
    // guncelle() only switches to it or away from it.
    for (int i = 0; i < 10; ++i)
        iv->addWidget(new AkademiIskelet(78, -1, iskelet));
    iv->addStretch();
    iskeletScroll->setWidget(iskelet);
    m_yigin->addWidget(iskeletScroll);
    // 1: nothing to show.
    auto *bos = new QWidget;
    auto *bv = new QVBoxLayout(bos);
    bv->setContentsMargins(0, 80, 0, 0);
    bv->addWidget(AkademiParcalari::bosDurum(AkademiParcalari::tipIkonu(tip),
                                             QStringLiteral("Henüz seviye eklenmedi."),
                                             QStringLiteral("akademiSeviyeBos"),
                                             bos));
    bv->addStretch();
    m_yigin->addWidget(bos);
    // 2: the rows.
    QScrollArea *scroll = plainScrollArea();
    auto *liste = new QWidget;
    liste->setObjectName(QStringLiteral("akademiSeviyeSatirlari"));
    m_liste = new QVBoxLayout(liste);
    m_liste->setContentsMargins(16, 16, 16, 16);
    m_liste->setSpacing(10);
    scroll->setWidget(liste);
    m_yigin->addWidget(scroll);
    // The stretch gives the stack all the height that the 56 pixel bar leaves.
    column->addWidget(m_yigin, 1);

    // The three values share one requester, so changes made together can end in one guncelle()
    // instead of a rebuild of all rows for each of them.
    auto *guncelleme = new CoalescedUpdate(this, [this] { guncelle(); });
    const auto sirala = guncelleme->requester();
    m_state->seviyeler.subscribe(this, sirala);
    m_state->yukleniyor.subscribe(this, sirala);
    m_state->yenileniyor.subscribe(this, sirala);
    addRefreshShortcut(this, [this] { yenile(); });
    // The order matters: the subscriptions are in place before yukle(), so that even a change made
    // during that call is noticed, and this direct call gives the page and the spinner a proper
    // state before the load begins.
    guncelle();
    m_state->yukle();
}

QString AkademiSeviyeListesiView::baslik() const
{
    // Any type other than video takes the PDF title.
    return m_tip == AkademiTip::video ? QStringLiteral("Video Dersler")
                                      : QStringLiteral("PDF Kaynaklar");
}

void AkademiSeviyeListesiView::yenile()
{
    // The refresh button and the refresh shortcut both end here. The flag is what sets this load
    // apart from the plain yukle() of the constructor.
    m_state->yukle(true);
}

void AkademiSeviyeListesiView::guncelle()
{
    // A refresh shows only as this small spinner when there are rows, because the page choice
    // below looks at yukleniyor() for an empty list alone.
    m_spinner->setVisible(m_state->yenileniyor());
    const QList<AkademiSeviye> &liste = m_state->seviyeler();
    if (liste.isEmpty()) {
        // An empty list has two meanings: still loading gives the placeholders (0), a finished
        // load gives the empty message (1). Rows built earlier stay in their hidden page until the
        // next list that is not empty replaces them.
        m_yigin->setCurrentIndex(m_state->yukleniyor() ? 0 : 1);
        return;
    }
    m_yigin->setCurrentIndex(2);
    // takeAt() hands over the layout item but not its widget, so both are disposed of here. The
    // stretch added at the end of the last run is an item without a widget and is only deleted.
    while (QLayoutItem *item = m_liste->takeAt(0)) {
        if (QWidget *w = item->widget()) {
            // deleteLater() waits for the event loop, so the old card is hidden now and does not
            // show among the new ones. The delay also matters when the update was set off from a
            // card's own click.
            w->hide();
            w->deleteLater();
        }
        delete item;
    }
    const QColor renk = AkademiParcalari::renk(m_tip);
    const AppColors &c = AppTheme::colors();
    QWidget *host = m_liste->parentWidget();
    for (const AkademiSeviye &s : liste) {
        auto *ic = new QWidget;
        auto *row = new QHBoxLayout(ic);
        row->setContentsMargins(10, 10, 14, 10);
        row->setSpacing(14);
        row->addWidget(new SatirResmi(m_tip, ic));
        auto *col = new QVBoxLayout;
        col->setSpacing(6);
        auto *ad = new WrapLabel(s.ad, ic);
        ad->setObjectName(QStringLiteral("akademiSeviyeAd"));
        ad->setFont(AppTypography::font(15, 700));
        // Limits a long name to two lines plus two pixels: with a line spacing of 20 the label may
        // be 42 high.
        ad->setMaximumHeight(QFontMetrics(ad->font()).lineSpacing() * 2 + 2);
        ad->setStyleSheet(QStringLiteral("color: %1; background: transparent;")
                              .arg(AppTheme::css(c.textPrimary)));
        col->addWidget(ad);
        auto *rozetler = new QHBoxLayout;
        rozetler->setSpacing(6);
        rozetler->addWidget(AkademiParcalari::miniRozet(
            Fa::layerGroup, c.textBody, QStringLiteral("%1 ders").arg(s.dersSayisi), ic));
        // The lesson count is the same for both types, but this badge counts only the items of the
        // type being listed.
        const qint64 sayi = m_tip == AkademiTip::video ? s.videoSayisi : s.pdfSayisi;
        QWidget *sayiRozet = AkademiParcalari::miniRozet(
            AkademiParcalari::tipIkonu(m_tip),
            renk,
            QStringLiteral("%1 %2").arg(sayi).arg(AkademiKurallari::tipEki(m_tip)),
            ic);
        sayiRozet->setObjectName(QStringLiteral("akademiSeviyeSayi"));
        rozetler->addWidget(sayiRozet);
        rozetler->addStretch();
        col->addLayout(rozetler);
        row->addLayout(col, 1);
        row->addWidget(AkademiParcalari::renkliKare(
            new IconLabel(Fa::arrowRight, 13, renk), renk, 0.10, 32, 16, ic));
        const AkademiTip tip = m_tip;
        // The level is captured by value, because s refers into the state's list, which a later
        // load may replace before the card is tapped.
        QWidget *card = AkademiParcalari::tiklanirKart(
            ic, [this, s, tip] { Q_EMIT seviyeAcildi(s, tip); }, 0, host);
        card->setObjectName(QStringLiteral("akademiSeviyeSatiri"));
        m_liste->addWidget(card);
    }
    // Takes up the free height, so that a few rows stay at the top instead of spreading out.
    m_liste->addStretch();
}
