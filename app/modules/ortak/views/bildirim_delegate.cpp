/*
 * Draws the notification cards of a list and reports how tall they are. Both sizeHint() and
 * paint() read the same Bildirim through BildirimRole and add up the same row heights, so a
 * spacing changed in one has to be changed in the other. Painting goes from back to front: swipe
 * band, card, tile, then the rows from top to bottom, with y carrying the position down. A swipe
 * helper is optional; without one the cards stay in place.
 */
#include "bildirim_delegate.h"

#include "bildirim_list_model.h"
#include "ortak_gorsel.h"
#include "swipe_to_delete.h"
#include "theme/app_theme.h"
#include "theme/box_decoration.h"

#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>

namespace {
// Sizes in pixels. kIcerik holds two body lines of 18, the step paint() uses between them.
constexpr int kPad = 12;
constexpr int kTile = 40;
constexpr int kSatir = 20;
constexpr int kIcerik = 36;
constexpr int kAlt = 18;

// The text wrapped into at most two lines, the second cut with an ellipsis.
QStringList ikiSatir(const QString &text, const QFont &font, int width)
{
    // The layout breaks off the first line only; what is left is elided as one string, so a third
    // line cannot arise. Text that fits the width gives a list of one.
    QTextLayout layout(text, font);
    layout.beginLayout();
    QStringList out;
    QTextLine line = layout.createLine();
    if (line.isValid()) {
        line.setLineWidth(width);
        out << text.mid(line.textStart(), line.textLength()).trimmed();
        const int rest = line.textStart() + line.textLength();
        if (rest < text.size())
            out << QFontMetrics(font).elidedText(text.mid(rest), Qt::ElideRight, width);
    }
    layout.endLayout();
    return out;
}

// A small rounded label; returns its width.
int chip(QPainter &p, int x, int y, const QString &text, const QColor &fg, const QColor &bg)
{
    // The font and pen set here stay on the painter, so paint() has to set its own before the
    // title.
    QFont f = p.font();
    f.setPixelSize(10);
    f.setWeight(QFont::Bold);
    p.setFont(f);
    // Text 40 wide gives a chip of 52, with 6 on either side.
    const int w = QFontMetrics(f).horizontalAdvance(text) + 12;
    QPainterPath path;
    path.addRoundedRect(QRectF(x, y + 2, w, 16), 5, 5);
    p.fillPath(path, bg);
    p.setPen(fg);
    p.drawText(QRect(x, y + 2, w, 16), Qt::AlignCenter, text);
    return w;
}
} // namespace

BildirimDelegate::BildirimDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{}

QSize BildirimDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const auto b = index.data(BildirimListModel::BildirimRole).value<Bildirim>();
    // Without a body this is 12 + 20 + 4 + 20 + 4 + 18 + 12 = 90, with one 130; kAralik then adds
    // the gap below the card.
    int h = kPad + kSatir + 4 + kSatir + 4 + kAlt + kPad;
    if (!b.icerik.isEmpty())
        h += kIcerik + 4;
    return {option.rect.width(), h + kAralik};
}

void BildirimDelegate::paint(QPainter *p,
                             const QStyleOptionViewItem &option,
                             const QModelIndex &index) const
{
    const auto b = index.data(BildirimListModel::BildirimRole).value<Bildirim>();
    const QColor c = b.renk();
    const AppColors &pal = AppTheme::colors();
    // Takes off the gap that sizeHint() added, so neighbouring cards do not touch.
    QRect card = option.rect.adjusted(0, 0, 0, -kAralik);
    const int kayma = m_swipe ? m_swipe->offset(index) : 0;
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    // The band is painted at the card's resting place, before the card is shifted left over it.
    SwipeToDelete::paintBand(*p, card, kayma, 12);
    card.translate(-kayma, 0);

    // The card is opaque, so its tints are mixed into one fill: translucent
    // fills and strokes over a whole card cost several times as much on
    // every scrolled frame.
    QColor fill = pal.surface;
    // Stays invalid for a read card, which therefore gets no outline, hovered or not.
    QColor outline;
    if (!b.okundu) {
        fill = ustune(fill, saydam(c, 0.04));
        outline = ustune(fill, saydam(c, 0.18));
    }
    if (option.state & QStyle::State_MouseOver) {
        fill = ustune(fill, saydam(pal.textMuted, 0.06));
        if (outline.isValid())
            outline = ustune(outline, saydam(pal.textMuted, 0.06));
    }
    const QRectF outer(card);
    QPainterPath shape;
    shape.addRoundedRect(outer.adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);
    p->fillPath(shape, fill);
    if (outline.isValid())
        BoxPainter::fillOutline(*p, outer, 12.5, 1, outline);
    if (option.state & QStyle::State_HasFocus) {
        p->setPen(QPen(saydam(c, 0.6), 1.5));
        p->drawPath(shape);
    }

    const QRect tile(card.left() + kPad, card.top() + kPad, kTile, kTile);
    QPainterPath tilePath;
    tilePath.addRoundedRect(QRectF(tile), 10, 10);
    p->fillPath(tilePath, saydam(c, 0.12));
    Icons::paint(*p, QRectF(tile), IconGlyph{IconFont::material, b.gorselIkon()}, c, 22);

    // QRect::right() is left + width - 1, so on a card at 0 the text starts at 12 + 39 + 12 = 63.
    const int x = tile.right() + 12;
    const int right = card.right() - kPad;
    int y = card.top() + kPad;
    int cx = x + chip(*p, x, y, b.kategoriEtiketi(), c, saydam(c, 0.12)) + 6;
    const QString rozet = b.oncelikRozeti();
    if (!rozet.isEmpty())
        chip(*p, cx, y, rozet, Qt::white, QColor(0xE5, 0x39, 0x35));
    if (!b.okundu) {
        p->setPen(Qt::NoPen);
        p->setBrush(c);
        p->drawEllipse(QPointF(right - 4, y + kSatir / 2.0), 4, 4);
    }
    y += kSatir + 4;

    QFont f = option.font;
    f.setPixelSize(14);
    f.setWeight(b.okundu ? QFont::Medium : QFont::Bold);
    p->setFont(f);
    p->setPen(pal.textPrimary);
    const int w = right - x;
    p->drawText(QRect(x, y, w, kSatir),
                Qt::AlignLeft | Qt::AlignVCenter,
                QFontMetrics(f).elidedText(b.baslik, Qt::ElideRight, w));
    y += kSatir + 4;

    if (!b.icerik.isEmpty()) {
        f.setPixelSize(13);
        f.setWeight(QFont::Normal);
        p->setFont(f);
        p->setPen(pal.textBody);
        // Line breaks and runs of blanks become single spaces first, so a body with many short
        // lines still fills its two rows.
        const QStringList satirlar = ikiSatir(b.icerik.simplified(), f, w);
        for (int i = 0; i < satirlar.size(); ++i)
            p->drawText(QRect(x, y + 18 * i, w, 18), Qt::AlignLeft | Qt::AlignVCenter, satirlar[i]);
        y += kIcerik + 4;
    }

    f.setPixelSize(11);
    f.setWeight(QFont::Normal);
    p->setFont(f);
    const QFontMetrics fm(f);
    const QColor muted = pal.textMuted;
    Icons::paint(*p, QRectF(x, y, 14, kAlt), MaterialIcon::accessTime, muted, 13);
    int ax = x + 16;
    const QString zaman = b.zamanKisa();
    p->setPen(muted);
    p->drawText(QRect(ax, y, w, kAlt), Qt::AlignLeft | Qt::AlignVCenter, zaman);
    ax += fm.horizontalAdvance(zaman) + 12;
    const QString gonderen = b.gonderenAd.value_or(QString());
    // The sender needs more than 30 pixels: 16 go to the icon and its gap, the rest to the elided
    // name.
    if (!gonderen.isEmpty() && ax + 30 < right) {
        Icons::paint(*p, QRectF(ax, y, 14, kAlt), MaterialIcon::person, muted, 13);
        ax += 16;
        p->setPen(muted);
        p->drawText(QRect(ax, y, right - ax, kAlt),
                    Qt::AlignLeft | Qt::AlignVCenter,
                    fm.elidedText(gonderen, Qt::ElideRight, right - ax));
    }
    p->restore();
}
