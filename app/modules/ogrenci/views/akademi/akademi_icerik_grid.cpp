/*
 * Shows a topic's contents as cards that are painted directly, without a widget for each card. The
 * model hands out a content under one role and its title under another, and the delegate paints a
 * cell from these two. boyutla() works out the column count and cell size on construction and on
 * each resize, and the delegate reads that size back from the grid. A finished picture download
 * just repaints the viewport, whereupon painting asks the image cache again.
 */
#include "akademi_icerik_grid.h"

#include "akademi_parcalari.h"
#include "modules/ogrenci/controllers/akademi_browse_state.h"
#include "modules/ogrenci/controllers/akademi_kurallari.h"
#include "modules/ortak/views/akademi/akademi_icerik_listesi.h" // AkademiIcerik as a QVariant
#include "theme/app_theme.h"
#include "theme/app_typography.h"
#include "theme/box_decoration.h"
#include "widgets/icons/akademi_glyphs.h"
#include "widgets/network_image_cache.h"
#include "widgets/responsive/widget_breakpoints.h"

#include <QPainter>
#include <QPainterPath>
#include <QStyledItemDelegate>

#include <algorithm>

namespace {
// Gap between neighbouring cards. The cell includes it: paint() insets the card by 7 on each side,
// and boyutla() subtracts 14 from the cell width to get the card width. Both must use the same
// value.
constexpr int kBosluk = 14;
// The content and the title have separate roles, so a late title can be announced without marking
// the content as changed.
constexpr int kIcerikRol = Qt::UserRole + 1;
constexpr int kBaslikRol = Qt::UserRole + 2;

// Paints the complete card and never calls the base class's paint. The grid is its parent as well
// as its source of sizes, so the raw pointer stays valid for the delegate's life.
class KartDelegate : public QStyledItemDelegate
{
public:
    KartDelegate(AkademiTip tip, AkademiIcerikGrid *grid)
        : QStyledItemDelegate(grid)
        , m_tip(tip)
        , m_grid(grid)
    {}

    // The same size for each index, which the grid's uniform item sizes setting depends on.
    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        return m_grid->kartBoyutu();
    }

    void
    paint(QPainter *p, const QStyleOptionViewItem &opt, const QModelIndex &index) const override
    {
        const auto ic = index.data(kIcerikRol).value<AkademiIcerik>();
        const QString baslik = index.data(kBaslikRol).toString();
        const AppColors &c = AppTheme::colors();
        const QColor renk = AkademiParcalari::renk(m_tip);
        const QColor acik = AkademiParcalari::renkAcik(m_tip);
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        // Half the gap on each side of the cell, so two adjacent cards end up 14 pixels apart.
        const QRectF kart = QRectF(opt.rect).adjusted(
            kBosluk / 2.0, kBosluk / 2.0, -kBosluk / 2.0, -kBosluk / 2.0);
        const bool hover = opt.state & QStyle::State_MouseOver;
        // Only the hovered card casts a shadow: blurred shadows are what a
        // frame of many cards would spend its time on.
        BoxDecoration box{c.card, 14, hover ? renk : c.divider, 1, {}};
        if (hover)
            box.shadows = {BoxShadow{c.cardShadow, {0, 4.0}, 12.0, 0}};
        BoxPainter::paint(*p, kart, box);
        // The picture is 16:9 but takes at most 58% of the card. A 246 x 315 card gives min(138.4,
        // 182.7), so 138.4; a wide 386 x 281 card gives min(217.1, 163.0), so the limit applies.
        const double resimH = std::min(kart.width() * 9 / 16, kart.height() * 0.58);
        const QRectF resim(kart.left(), kart.top(), kart.width(), resimH);
        // The inner save confines the rounded clip to the picture; the matching restore lifts it
        // before the badges and text are drawn.
        p->save();
        p->setClipPath(
            BoxPainter::roundedPath(resim, 14, BoxDecoration::topLeft | BoxDecoration::topRight));
        // The cache is asked on each paint. Until it reports the picture as loaded, and for PDFs,
        // which get no address here, the gradient below is drawn instead.
        QPixmap kapak;
        const QString adres = ic.tip == AkademiTip::pdf ? QString() : ic.thumbnail();
        if (!adres.isEmpty()
            && NetworkImageCache::instance().request(adres, int(resim.width()), &kapak)
                   == NetworkImageCache::Status::loaded
            && !kapak.isNull()) {
            // Scaled to cover the area, then cropped evenly around the centre. A 480 x 360 cover
            // in a 246 x 138 area becomes about 246 x 184 and loses some 23 rows at the top and
            // bottom.
            const QPixmap olcekli = kapak.scaled(
                resim.size().toSize(), Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
            p->drawPixmap(resim.topLeft(),
                          olcekli,
                          QRectF((olcekli.width() - resim.width()) / 2,
                                 (olcekli.height() - resim.height()) / 2,
                                 resim.width(),
                                 resim.height()));
        } else {
            QLinearGradient g(resim.topLeft(), resim.bottomRight());
            g.setColorAt(0, acik);
            g.setColorAt(1, renk);
            p->fillRect(resim, g);
        }
        p->restore();
        // Type badge in the centre.
        const QRectF rozet(resim.center().x() - 22, resim.center().y() - 22, 44, 44);
        p->setPen(Qt::NoPen);
        p->setBrush(QColor(0, 0, 0, 140));
        p->drawEllipse(rozet);
        Icons::paint(*p, rozet, AkademiParcalari::tipIkonu(m_tip), Qt::white, 17);
        QFont kucuk = AppTypography::font(11, 700);
        p->setFont(kucuk);
        // A duration of 0 or less shows no label. The box is as wide as the text plus 12 and stays
        // 8 pixels from the right and bottom edges.
        if (ic.tip == AkademiTip::video && ic.sureSaniye > 0) {
            const QString sure = AkademiIcerik::sureMetni(ic.sureSaniye);
            const double w = QFontMetricsF(kucuk).horizontalAdvance(sure) + 12;
            const QRectF r(resim.right() - w - 8, resim.bottom() - 26, w, 18);
            p->setBrush(QColor(0, 0, 0, 180));
            p->drawRoundedRect(r, 5, 5);
            p->setPen(Qt::white);
            p->drawText(r, Qt::AlignCenter, sure);
            p->setPen(Qt::NoPen);
        }
        // A finished content gets the tag and an unfinished one with progress gets the bar, never
        // both. Without a progress record neither is drawn.
        if (ic.ilerleme && ic.ilerleme->tamamlandi) {
            const QRectF r(resim.left() + 8, resim.top() + 8, 66, 20);
            p->setBrush(QColor(0, 0, 0, 180));
            p->drawRoundedRect(r, 5, 5);
            Icons::paint(*p,
                         QRectF(r.left() + 4, r.top(), 16, r.height()),
                         Fa::check,
                         AkademiParcalari::tamamRengi(),
                         10);
            p->setPen(Qt::white);
            p->drawText(
                r.adjusted(18, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("TAMAM"));
            p->setPen(Qt::NoPen);
        } else if (ic.ilerleme && ic.ilerleme->ilerlemeYuzde > 0) {
            // The clamp keeps a percentage above 100 inside the picture. At 45 percent a 246 pixel
            // wide picture gets a bar of about 111 pixels.
            const double oran = std::clamp(ic.ilerleme->ilerlemeYuzde / 100.0, 0.0, 1.0);
            p->setBrush(QColor(255, 255, 255, 90));
            p->drawRect(QRectF(resim.left(), resim.bottom() - 3, resim.width(), 3));
            p->setBrush(renk);
            p->drawRect(QRectF(resim.left(), resim.bottom() - 3, resim.width() * oran, 3));
        }
        // Text area.
        QRectF metin(kart.left() + 12,
                     resim.bottom() + 10,
                     kart.width() - 24,
                     kart.bottom() - resim.bottom() - 20);
        QFont baslikFont = AppTypography::font(14, 700);
        p->setFont(baslikFont);
        p->setPen(c.textPrimary);
        const QFontMetricsF fm(baslikFont);
        const double ikiSatir = fm.lineSpacing() * 2;
        QString kes = baslik;
        // Approximates a two-line cut: twice the width, less 20 for the space that word wrapping
        // leaves at the end of a line. With 222 pixels of width, titles over 424 are elided.
        if (fm.horizontalAdvance(kes) > metin.width() * 2 - 20)
            kes = fm.elidedText(kes, Qt::ElideRight, metin.width() * 2 - 20);
        const QRectF baslikR(
            metin.left(), metin.top(), metin.width(), std::min(ikiSatir, metin.height()));
        p->drawText(baslikR, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, kes);
        // Uses the title's real height, up to two lines, so the uploader moves up under a title of
        // one line.
        double y = baslikR.top()
                   + std::min(ikiSatir, fm.boundingRect(baslikR, Qt::TextWordWrap, kes).height())
                   + 4;
        QFont gri = AppTypography::font(12, 400);
        p->setFont(gri);
        p->setPen(c.textMuted);
        const QFontMetricsF gm(gri);
        // The uploader's name is optional; without it y stays where it is and no blank line is
        // left.
        if (ic.yukleyenAd) {
            p->drawText(QRectF(metin.left(), y, metin.width(), gm.height()),
                        Qt::AlignLeft | Qt::AlignVCenter,
                        gm.elidedText(*ic.yukleyenAd, Qt::ElideRight, metin.width()));
            y += gm.height() + 4;
        }
        // Details along the bottom.
        QList<QPair<IconGlyph, QString>> etiketler;
        // Institution and adviser have their own icons; any other role falls back to the
        // chalkboard one.
        const IconGlyph rolIkon = ic.yukleyenRol == AkademiYukleyenRol::kurum ? Fa::buildingRegular
                                  : ic.yukleyenRol == AkademiYukleyenRol::danisman
                                      ? Fa::userTie
                                      : Fa::chalkboardUser;
        etiketler.append({rolIkon, AkademiKod::label(ic.yukleyenRol)});
        if (ic.tip == AkademiTip::pdf && ic.sayfaSayisi > 0)
            etiketler.append({Fa::bookOpen, QStringLiteral("%1 sf").arg(ic.sayfaSayisi)});
        if (ic.dosyaBoyutu > 0)
            etiketler.append({Fa::hardDriveRegular, ic.boyutFormatli()});
        etiketler.append({Fa::eyeRegular, QString::number(ic.goruntulenme)});
        QFont etiketFont = AppTypography::font(11, 400);
        p->setFont(etiketFont);
        const QFontMetricsF em(etiketFont);
        double x = metin.left();
        // Details sit 12 pixels above the card's lower edge, unless the text above already reaches
        // further down; then they follow it.
        double satirY = std::max(y, kart.bottom() - 12 - em.height());
        for (const auto &[ikon, yazi] : etiketler) {
            const double w = 12 + em.horizontalAdvance(yazi);
            // Stops at the first detail that doesn't fit, so the order of the list is its priority
            // and the view count goes first. The first entry is drawn even if it is too wide.
            if (x + w > metin.right() && x > metin.left())
                break;
            Icons::paint(*p, QRectF(x, satirY, 9, em.height()), ikon, c.textMuted, 9);
            p->drawText(
                QRectF(x + 12, satirY, w, em.height()), Qt::AlignLeft | Qt::AlignVCenter, yazi);
            x += w + 10;
        }
        p->restore();
    }

private:
    AkademiTip m_tip;
    AkademiIcerikGrid *m_grid;
};
} // namespace

// The reset makes attached views drop their indexes to the old rows, so the list may change only
// between the two calls.
void AkademiIcerikGridModel::setIcerikler(QList<AkademiIcerik> list)
{
    beginResetModel();
    m_list = std::move(list);
    endResetModel();
}

// Nothing is stored here: data() works the title out on each call, so announcing the title role
// for all rows is enough. The check avoids building a range that ends at row -1.
void AkademiIcerikGridModel::basliklariYenile()
{
    if (!m_list.isEmpty())
        Q_EMIT dataChanged(index(0), index(int(m_list.size()) - 1), {kBaslikRol});
}

// A flat list: only the invalid root index has rows.
int AkademiIcerikGridModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_list.size());
}

QVariant AkademiIcerikGridModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_list.size())
        return {};
    const AkademiIcerik &ic = m_list.at(index.row());
    switch (role) {
    case kIcerikRol:
        return QVariant::fromValue(ic);
    // One title serves painting, the plain display text and assistive technology.
    case kBaslikRol:
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return AkademiBrowseState::kartBasligi(ic);
    default:
        return {};
    }
}

AkademiIcerikGrid::AkademiIcerikGrid(AkademiTip tip, QWidget *parent)
    : QListView(parent)
{
    setObjectName(QStringLiteral("akademiIcerikGrid"));
    setModel(&m_model);
    setItemDelegate(new KartDelegate(tip, this));
    setViewMode(QListView::IconMode);
    setFlow(QListView::LeftToRight);
    setWrapping(true);
    setResizeMode(QListView::Adjust);
    // Icon mode lets the user drag items around by default; this pins the cards to their cells.
    setMovement(QListView::Static);
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::NoSelection);
    setMouseTracking(true);
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setStyleSheet(QStringLiteral("QListView { background: transparent; }"));
    viewport()->setAutoFillBackground(false);
    viewport()->setCursor(Qt::PointingHandCursor);
    connect(this, &QListView::clicked, this, [this](const QModelIndex &index) {
        if (index.isValid())
            Q_EMIT icerikSecildi(index.row());
    });
    // The handler doesn't look at which picture has arrived, so the whole visible area is
    // repainted and each card checks its own.
    connect(&NetworkImageCache::instance(), &NetworkImageCache::finished, this, [this] {
        viewport()->update();
    });
    // m_kart starts as an invalid size, so this first call always sets a grid size.
    boyutla();
}

// The base class handles the resize first; the cell size is then worked out from the viewport's
// width.
void AkademiIcerikGrid::resizeEvent(QResizeEvent *event)
{
    QListView::resizeEvent(event);
    boyutla();
}

// The column count follows the window's width, while the cell width comes from the viewport. The
// count is used as a divisor and must be at least 1.
void AkademiIcerikGrid::boyutla()
{
    m_sutun = AkademiKurallari::icerikSutunu(AppBreakpoints::windowWidth(this));
    // Two spare pixels and the integer division keep the columns narrower than the viewport, so
    // the last one doesn't wrap, as long as the minimum of 160 doesn't apply. A viewport of 1042
    // with 4 columns gives cells of 260.
    const int genislik = std::max(160, (viewport()->width() - 2) / m_sutun);
    // Width divided by height. In the case above the card is 260 - 14 = 246 wide and int(246 /
    // 0.78) = 315 high, which makes the cell 260 x 329.
    const double oran = m_sutun == 1 ? 1.6 : 0.78;
    const int kartGenislik = genislik - kBosluk;
    // One column: wide cards; the picture then takes most of the height.
    const int yukseklik = m_sutun == 1 ? int(kartGenislik / oran) + kBosluk + 40
                                       : int(kartGenislik / oran) + kBosluk;
    const QSize boyut(genislik, yukseklik);
    // Laying out again can show or hide the scroll bar and so cause another resize; an unchanged
    // size ends that here.
    if (boyut == m_kart)
        return;
    // Must be stored before the layout runs, since the delegate's sizeHint() reads it.
    m_kart = boyut;
    setGridSize(boyut);
    doItemsLayout();
}
