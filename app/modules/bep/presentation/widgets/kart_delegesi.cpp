/*
 * Paints list rows as cards. KartDelegesi::paint prepares the painter and hands the row number to
 * kartCiz, and the free functions draw the card's parts: surface, badge, title and chip.
 */
#include "bep_ui.h"

#include "modules/bep/core/theme/app_colors.h"

#include <QPainter>
#include <QStyleOptionViewItem>

namespace bep::ui {

QRectF kartZemini(QPainter *p, const QStyleOptionViewItem &option, double satirAraligi)
{
    // The gap comes off the bottom of the row, so a row 80 high with satirAraligi 10 shows a card
    // of 70.
    const QRectF kart = QRectF(option.rect).adjusted(2, 0, -2, -satirAraligi);
    p->setPen(QPen(AppColors::kartKenari(), 1));
    p->setBrush((option.state & QStyle::State_MouseOver) ? QColor(0xFB, 0xFC, 0xFE)
                                                         : QColor(Qt::white));
    p->drawRoundedRect(kart, 14, 14);
    return kart;
}

QRectF kartRozeti(QPainter *p, const QRectF &kart, double boyut, const QBrush &zemin)
{
    // Centred vertically: on a card 70 high, a badge of 40 leaves 15 above and below.
    const QRectF rozet(kart.left() + 14, kart.center().y() - boyut / 2, boyut, boyut);
    p->setPen(Qt::NoPen);
    p->setBrush(zemin);
    p->drawRoundedRect(rozet, 12, 12);
    return rozet;
}

void kartBasligi(QPainter *p, const QRectF &r, const QString &metin)
{
    p->setPen(AppColors::koyuMetin());
    // The font must be set before the text is elided, since fontMetrics measures with the current
    // one.
    p->setFont(yazi(15, 700));
    p->drawText(r,
                Qt::AlignLeft | Qt::AlignVCenter,
                p->fontMetrics().elidedText(metin, Qt::ElideRight, int(r.width())));
}

void KartDelegesi::paint(QPainter *p,
                         const QStyleOptionViewItem &option,
                         const QModelIndex &index) const
{
    // The view shares one painter between rows, and the helpers leave pen, brush and font changed,
    // so the state is restored here.
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    kartCiz(p, option, index.row());
    p->restore();
}

void miniChip(QPainter *p, const QRectF &r, const QString &metin, const IconGlyph &ikon)
{
    p->setFont(yazi(11, 500));
    p->setPen(Qt::NoPen);
    p->setBrush(QColor(0xF1, 0xF5, 0xF9));
    p->drawRoundedRect(r, 6, 6);
    Icons::paint(
        *p, QRectF(r.left() + 5, r.top(), 14, r.height()), ikon, AppColors::ikincilMetin(), 12);
    p->setPen(AppColors::ikincilMetin());
    // Text starts after the icon and ends 4 px early; the 26 taken off the elide width is 22 + 4.
    p->drawText(r.adjusted(22, 0, -4, 0),
                Qt::AlignLeft | Qt::AlignVCenter,
                p->fontMetrics().elidedText(metin, Qt::ElideRight, int(r.width()) - 26));
}

} // namespace bep::ui
