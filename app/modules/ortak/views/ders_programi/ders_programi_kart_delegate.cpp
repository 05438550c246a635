/*
 * Paints stored programmes as cards in a list and turns a click on one into its row and the zone
 * that was hit. Painting, clicks and tooltips all derive the card from the row through cardRect,
 * and the button zones from that card through silRect and pdfRect, so the icons and their hit
 * areas agree. The delegate keeps no data and opens nothing itself: it reads from
 * DersProgramiListModel and emits tiklandi. The view has no scroll bars and takes its height from
 * the row count, so refreshHeight belongs after each change of the rows.
 */
#include "ders_programi_kart_delegate.h"

#include "modules/ortak/views/danisman/danisman_ui.h"
#include "modules/ortak/services/ders_programi_durumu.h"
#include "theme/app_theme.h"
#include "theme/app_typography.h"
#include "widgets/network_image_cache.h"
#include "widgets/rounded_image.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>

namespace {
constexpr int kGap = 8;
constexpr int kAvatar = 48;

QRect cardRect(const QRect &row)
{
    // The gap is part of the row, below the card: a row 100 high holds a card of 92.
    return row.adjusted(0, 0, 0, -kGap);
}
} // namespace

QStringList DersProgramiKartDelegate::rozetler(const DersProgrami &p)
{
    // The level has to stay first, since paint picks the colour of that badge by its position; an
    // empty level still gets a badge.
    QStringList out{p.ogrenciDuzey.isEmpty() ? QStringLiteral("Düzeysiz") : p.ogrenciDuzey,
                    QStringLiteral("%1 blok").arg(p.bloklar.size())};
    int hedef = 0;
    for (const DersBlok &b : p.bloklar)
        hedef += b.hedefSoru;
    // Targets are added over all blocks: 20, 0 and 30 give one badge with 50, while a sum of 0
    // gives none.
    if (hedef > 0)
        out.append(QStringLiteral("🎯 %1").arg(hedef));
    out.append(DersProgramiDurumu::tarihKisa(p.guncelleme));
    return out;
}

QRect DersProgramiKartDelegate::silRect(const QRect &card)
{
    // For a card whose right edge is 399 the button spans x = 355 to 390, centred on the card's
    // height.
    return QRect(card.right() - 44, card.center().y() - 18, 36, 36);
}

QRect DersProgramiKartDelegate::pdfRect(const QRect &card)
{
    // A shift of 40 is the button's 36 plus a gap of 4; a point in that gap belongs to neither
    // button and counts as the card.
    return silRect(card).translated(-40, 0);
}

DersProgramiKartDelegate::Alan DersProgramiKartDelegate::alan(const QRect &card,
                                                              const QPoint &point)
{
    if (silRect(card).contains(point))
        return Alan::sil;
    if (pdfRect(card).contains(point))
        return Alan::pdf;
    // Also the answer for a point outside the card, as only the buttons are tested. editorEvent
    // asks only once leftReleaseIn has returned a point.
    return Alan::kart;
}

QSize DersProgramiKartDelegate::sizeHint(const QStyleOptionViewItem &option,
                                         const QModelIndex &) const
{
    return QSize(option.rect.width(), kHeight + kGap);
}

void DersProgramiKartDelegate::paint(QPainter *painter,
                                     const QStyleOptionViewItem &option,
                                     const QModelIndex &index) const
{
    // With another model type, such as a proxy in between, the cast gives null and the row stays
    // blank.
    const auto *model = qobject_cast<const DersProgramiListModel *>(index.model());
    if (!model)
        return;
    const DersProgrami &p = model->program(index.row());
    const QRect card = cardRect(option.rect);
    QPainter &g = *painter;
    g.save();
    g.setRenderHint(QPainter::Antialiasing);
    DanismanUi::paintCard(g, card, option.state & QStyle::State_MouseOver, DanismanUi::blue());

    const QRect avatar(card.left() + 14, card.center().y() - kAvatar / 2, kAvatar, kAvatar);
    QPixmap photo;
    // The photo is requested on each paint; until it is reported as loaded, or when there is no
    // address, the circle with the initial takes its place.
    if (!p.ogrenciFotoUrl.isEmpty()
        && NetworkImageCache::instance().request(p.ogrenciFotoUrl, 96, &photo)
               == NetworkImageCache::Status::loaded) {
        QPainterPath clip;
        clip.addEllipse(QRectF(avatar));
        // The inner save and restore limit the clip to the photo; otherwise the text and buttons
        // would be cut to the circle too.
        g.save();
        g.setClipPath(clip);
        RoundedImage::paintCover(g, avatar, photo);
        g.restore();
    } else {
        g.setPen(Qt::NoPen);
        g.setBrush(withOpacity(DanismanUi::blue(), 0.14));
        g.drawEllipse(avatar);
        g.setPen(DanismanUi::blue());
        g.setFont(AppTypography::font(19, 700));
        g.drawText(avatar, Qt::AlignCenter, DanismanUi::initial(p.ogrenciAd));
    }

    const int left = avatar.right() + 14;
    // Right limit for all text, 8 pixels before the PDF button: the name and school are elided to
    // it, and badges that would cross it are dropped.
    const int right = pdfRect(card).left() - 8;
    int y = card.top() + 12;
    const QFont nameFont = AppTypography::font(15, 700);
    g.setFont(nameFont);
    g.setPen(AppTheme::textDark());
    g.drawText(QRect(left, y, right - left, 20),
               Qt::AlignLeft | Qt::AlignVCenter,
               QFontMetrics(nameFont).elidedText(p.ogrenciAd, Qt::ElideRight, right - left));
    y += 20;
    if (!p.ogrenciOkul.isEmpty()) {
        const QFont school = AppTypography::font(12, 400);
        g.setFont(school);
        g.setPen(AppTheme::textGray());
        g.drawText(QRect(left, y, right - left, 16),
                   Qt::AlignLeft | Qt::AlignVCenter,
                   QFontMetrics(school).elidedText(p.ogrenciOkul, Qt::ElideRight, right - left));
    }
    // Measured from the bottom, so the badges stay in place when the school line is missing.
    y = card.bottom() - 30;
    const QFont badgeFont = AppTypography::font(11, 600);
    g.setFont(badgeFont);
    int x = left;
    const QStringList badges = rozetler(p);
    for (int i = 0; i < badges.size(); ++i) {
        // The colours depend on what rozetler returns: the first entry is the level, and the
        // target is known by its leading symbol. A change there has to be matched here.
        const QColor c = i == 0
                             ? QColor(0x6A, 0x1B, 0x9A)
                             : (badges[i].startsWith(QStringLiteral("🎯")) ? QColor(0xF5, 0x82, 0x20)
                                                                          : DanismanUi::blue());
        const int w = QFontMetrics(badgeFont).horizontalAdvance(badges[i]) + 16;
        // Stops at the first badge that does not fit, even if a later one would: with right at 300
        // and x at 250, a badge 60 wide ends the row. The date is last and so the first to go.
        if (x + w > right)
            break;
        QPainterPath pill;
        pill.addRoundedRect(QRectF(x, y, w, 20), 10, 10);
        g.fillPath(pill, withOpacity(c, 0.12));
        g.setPen(c);
        g.drawText(QRect(x, y, w, 20), Qt::AlignCenter, badges[i]);
        x += w + 6;
    }
    Icons::paint(g, pdfRect(card), Fa::filePdfRegular, DanismanUi::red(), 17);
    Icons::paint(g, silRect(card), Fa::trashCan, AppTheme::textGray(), 16);
    g.restore();
}

bool DersProgramiKartDelegate::editorEvent(QEvent *event,
                                           QAbstractItemModel *,
                                           const QStyleOptionViewItem &option,
                                           const QModelIndex &index)
{
    const QRect card = cardRect(option.rect);
    const std::optional<QPoint> at = DanismanUi::leftReleaseIn(event, card);
    if (!at)
        return false;
    Q_EMIT tiklandi(index.row(), alan(card, *at));
    return true;
}

bool DersProgramiKartDelegate::helpEvent(QHelpEvent *event,
                                         QAbstractItemView *view,
                                         const QStyleOptionViewItem &option,
                                         const QModelIndex &index)
{
    const QRect card = cardRect(option.rect);
    // Only the two buttons have tooltips of their own; the rest of the card falls through to the
    // base class.
    switch (alan(card, event->pos())) {
    case Alan::pdf:
        QToolTip::showText(event->globalPos(), QStringLiteral("PDF Önizle"), view);
        return true;
    case Alan::sil:
        QToolTip::showText(event->globalPos(), QStringLiteral("Programı Sil"), view);
        return true;
    case Alan::kart:
        break;
    }
    return QStyledItemDelegate::helpEvent(event, view, option, index);
}

DersProgramiListView::DersProgramiListView(QWidget *parent)
    : QListView(parent)
{
    setObjectName(QStringLiteral("programListesi"));
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setMouseTracking(true);
    setSelectionMode(QAbstractItemView::NoSelection);
    setCursor(Qt::PointingHandCursor);
    // Holds because the delegate's sizeHint gives each row the same height; rows of varying height
    // would be laid out wrongly.
    setUniformItemSizes(true);
    viewport()->setAutoFillBackground(false);
    setStyleSheet(QStringLiteral("QListView { background: transparent; }"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QSize DersProgramiListView::sizeHint() const
{
    const int rows = model() ? model()->rowCount() : 0;
    // The 8 has to equal kGap, as each row is kHeight + kGap high: three rows ask for 300, and a
    // view without a model for 0.
    return QSize(400, rows * (DersProgramiKartDelegate::kHeight + 8));
}

void DersProgramiListView::refreshHeight()
{
    // Nothing here reacts to the model, so the fixed height stays as it was until the next call.
    setFixedHeight(sizeHint().height());
    updateGeometry();
}
