/*
 * Draws each psychological test as a card and tells which part of it the mouse is on. Painting,
 * clicks and tooltips all take their geometry from cardOf and butonRect, so a button reacts
 * exactly where it is drawn; a layout change belongs in those two functions. A click leaves as the
 * tiklandi signal with row and area, and the delegate changes no data itself. The index must come
 * directly from a PsikolojikTestListModel: with a proxy model in between, the cast in paint fails
 * and the row stays empty.
 */
#include "psikolojik_test_kart_delegate.h"

#include "modules/ortak/views/danisman/danisman_ui.h"
#include "theme/app_theme.h"
#include "theme/app_typography.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>

namespace {
// Empty strip under each card. sizeHint adds it to the row height and cardOf takes it off again,
// so both must use this constant: 76 + 8 = 84 px per row.
constexpr int kTestKartGap = 8;
const QColor kPurple(0x6A, 0x1B, 0x9A);

QRect cardOf(const QRect &row)
{
    return row.adjusted(0, 0, 0, -kTestKartGap);
}
} // namespace

QColor PsikolojikTestKartDelegate::tipRengi(const PsikolojikTest &test)
{
    return test.isPdf() ? QColor(0xE5, 0x39, 0x35) : QColor(0x19, 0x76, 0xD2);
}

// Places a button by counting slots from the right edge: delete 0, print 1, download 2, favourite
// 3. With card.right() at 599 their left edges are 555, 517, 479 and 441. Slots are 38 px apart
// and buttons 34 px wide, which leaves 4 px between them. Alan::kart has no button and would land
// on the favourite slot, so don't pass it.
QRect PsikolojikTestKartDelegate::butonRect(const QRect &card, Alan alan)
{
    const int index = alan == Alan::sil      ? 0
                      : alan == Alan::yazdir ? 1
                      : alan == Alan::indir  ? 2
                                             : 3;
    return QRect(card.right() - 44 - index * 38, card.center().y() - 17, 34, 34);
}

PsikolojikTestKartDelegate::Alan PsikolojikTestKartDelegate::alan(const QRect &card,
                                                                  const QPoint &point)
{
    // The rectangles don't overlap, so the order of the checks doesn't matter. A point in the gaps
    // between buttons counts as the card itself.
    for (Alan a : {Alan::favori, Alan::indir, Alan::yazdir, Alan::sil}) {
        if (butonRect(card, a).contains(point))
            return a;
    }
    return Alan::kart;
}

QSize PsikolojikTestKartDelegate::sizeHint(const QStyleOptionViewItem &option,
                                           const QModelIndex &) const
{
    return QSize(option.rect.width(), kHeight + kTestKartGap);
}

void PsikolojikTestKartDelegate::paint(QPainter *painter,
                                       const QStyleOptionViewItem &option,
                                       const QModelIndex &index) const
{
    const auto *model = qobject_cast<const PsikolojikTestListModel *>(index.model());
    if (!model)
        return;
    const PsikolojikTest &t = model->test(index.row());
    const QRect card = cardOf(option.rect);
    QPainter &g = *painter;
    // Paired with the restore at the end: the painter is shared with the view, and the font, pen
    // and antialiasing set here must not leak into the next row.
    g.save();
    g.setRenderHint(QPainter::Antialiasing);
    DanismanUi::paintCard(g, card, option.state & QStyle::State_MouseOver, kPurple);

    const QColor type = tipRengi(t);
    const QRect tile(card.left() + 14, card.center().y() - 22, 44, 44);
    QPainterPath tilePath;
    tilePath.addRoundedRect(QRectF(tile), 11, 11);
    g.fillPath(tilePath, withOpacity(type, 0.12));
    Icons::paint(g, tile, t.isPdf() ? Fa::filePdfRegular : Fa::fileWord, type, 20);

    const int left = tile.right() + 14;
    // Name and badges end 8 px before the favourite button, the leftmost of the four. A card from
    // 0 to 599 has its text from 71 to 433, so a longer name is elided at 362 px.
    const int right = butonRect(card, Alan::favori).left() - 8;
    const QFont nameFont = AppTypography::font(14, 700);
    g.setFont(nameFont);
    g.setPen(AppTheme::textDark());
    g.drawText(QRect(left, card.top() + 12, right - left, 20),
               Qt::AlignLeft | Qt::AlignVCenter,
               QFontMetrics(nameFont).elidedText(t.ad, Qt::ElideRight, right - left));
    const QFont badgeFont = AppTypography::font(11, 600);
    g.setFont(badgeFont);
    int x = left;
    for (const auto &[text, colour] :
         {std::pair{t.kategori, kPurple}, std::pair{t.tipi.toUpper(), type}}) {
        // Text width plus 16 px of padding, capped at the space left but not below 40, so a
        // crowded second badge keeps a positive width. A 100 px text gives a 116 px badge if it
        // fits, and the next one starts 122 px further on. With 10 px left the badge is 40 px wide
        // and its text is elided to 28.
        const int w = std::min(QFontMetrics(badgeFont).horizontalAdvance(text) + 16,
                               std::max(40, right - x));
        const QRect badge(x, card.bottom() - 30, w, 20);
        QPainterPath pill;
        pill.addRoundedRect(QRectF(badge), 10, 10);
        g.fillPath(pill, withOpacity(colour, 0.12));
        g.setPen(colour);
        g.drawText(badge,
                   Qt::AlignCenter,
                   QFontMetrics(badgeFont).elidedText(text, Qt::ElideRight, w - 12));
        x += w + 6;
    }
    Icons::paint(g,
                 butonRect(card, Alan::favori),
                 t.favori ? Fa::star : Fa::starRegular,
                 t.favori ? QColor(0xFF, 0xC1, 0x07) : AppTheme::textGray(),
                 16);
    Icons::paint(g, butonRect(card, Alan::indir), Fa::download, QColor(0x19, 0x76, 0xD2), 16);
    Icons::paint(g, butonRect(card, Alan::yazdir), Fa::print, AppTheme::textGray(), 16);
    Icons::paint(g, butonRect(card, Alan::sil), Fa::trashCan, DanismanUi::red(), 16);
    g.restore();
}

bool PsikolojikTestKartDelegate::editorEvent(QEvent *event,
                                             QAbstractItemModel *,
                                             const QStyleOptionViewItem &option,
                                             const QModelIndex &index)
{
    const QRect card = cardOf(option.rect);
    // Without a point inside the card the event is reported as unhandled, and the view goes on
    // with its usual treatment. The gap below the card is outside this rectangle.
    const std::optional<QPoint> at = DanismanUi::leftReleaseIn(event, card);
    if (!at)
        return false;
    Q_EMIT tiklandi(index.row(), alan(card, *at));
    return true;
}

bool PsikolojikTestKartDelegate::helpEvent(QHelpEvent *event,
                                           QAbstractItemView *view,
                                           const QStyleOptionViewItem &option,
                                           const QModelIndex &index)
{
    const auto *model = qobject_cast<const PsikolojikTestListModel *>(index.model());
    QString tip;
    switch (alan(cardOf(option.rect), event->pos())) {
    case Alan::favori:
        // If the model is of another type the record can't be read, and the tip falls back to the
        // "add" wording.
        tip = model && model->test(index.row()).favori ? QStringLiteral("Favoriden çıkar")
                                                       : QStringLiteral("Favoriye ekle");
        break;
    case Alan::indir:
        tip = QStringLiteral("İndir");
        break;
    case Alan::yazdir:
        tip = QStringLiteral("Yazdır");
        break;
    case Alan::sil:
        tip = QStringLiteral("Sil");
        break;
    case Alan::kart:
        break;
    }
    // Over the card body there is no tip of its own, so the base class takes over and can show the
    // model's tooltip text.
    if (tip.isEmpty())
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    QToolTip::showText(event->globalPos(), tip, view);
    return true;
}
