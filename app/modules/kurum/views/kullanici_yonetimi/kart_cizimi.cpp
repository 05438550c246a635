/*
 * Measures, lays out and paints small pieces of a card, with caches in front of the costly steps.
 * font() serves both the measuring in chipWidth() and the drawing in drawPill(), so the width
 * reserved for a chip fits the text painted later. cipSatirlari() turns those widths into
 * rectangles of the kind pill() paints into. The caches are function statics without a lock, so
 * the calls belong on the GUI thread.
 */
#include "kart_cizimi.h"

#include "theme/app_colors.h"
#include "theme/app_theme.h"
#include "theme/app_typography.h"
#include "widgets/icons/icons.h"

#include <QAbstractItemView>
#include <QCache>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionViewItem>

namespace KartCizimi {

namespace {
constexpr int kChipMax = 180;
}

QFont font(int size, int weight)
{
    static QHash<int, QFont> cache;
    // Size 11 at weight 600 gives 11600. Keys stay distinct as long as the weight is from 0 to
    // 999.
    const int key = size * 1000 + weight;
    auto it = cache.find(key);
    if (it == cache.end())
        it = cache.insert(key, AppTypography::font(size, weight));
    return *it;
}

int chipWidth(const QString &text, int fontSize)
{
    // Widths are measured once per text and size: a long list lays out
    // thousands of chips, most of them the same few texts.
    static QHash<int, QFontMetrics> metrics;
    static QHash<std::pair<int, QString>, int> widths;
    const std::pair<int, QString> key{fontSize, text};
    auto known = widths.constFind(key);
    if (known == widths.cend()) {
        auto it = metrics.find(fontSize);
        if (it == metrics.end())
            it = metrics.insert(fontSize, QFontMetrics(font(fontSize, 600)));
        // Dropping everything bounds the cache without tracking use. It has to happen before the
        // insert, since clearing would invalidate `known`.
        if (widths.size() > 8192)
            widths.clear();
        known = widths.insert(key, std::min(kChipMax, it->horizontalAdvance(text)));
    }
    // At size 11 a text 60 wide gives 60 + 16 + 11 + 4 = 91, of which drawPill() leaves 61 for the
    // text, so it is not cut. Room for an icon is counted even when the chip has none.
    return *known + 16 + fontSize + 4;
}

namespace {
void drawPill(QPainter &g,
              const QRect &r,
              const QColor &color,
              const QString &text,
              const IconGlyph &icon,
              int fontSize,
              double fill)
{
    QPainterPath path;
    // The half-pixel inset keeps the 1-pixel outline inside `r`.
    path.addRoundedRect(
        QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5), r.height() / 2.0, r.height() / 2.0);
    g.fillPath(path, withOpacity(color, fill));
    g.setPen(QPen(withOpacity(color, 0.25), 1));
    g.setBrush(Qt::NoBrush);
    g.drawPath(path);
    int x = r.left() + 8;
    if (!icon.isNull()) {
        Icons::paint(g, QRectF(x, r.top(), fontSize, r.height()), icon, color, fontSize);
        x += fontSize + 4;
    }
    g.setFont(font(fontSize, 600));
    g.setPen(color);
    const QRect textRect(x, r.top(), r.right() - x - 6, r.height());
    g.drawText(textRect,
               Qt::AlignLeft | Qt::AlignVCenter,
               g.fontMetrics().elidedText(text, Qt::ElideRight, textRect.width()));
}

// The position is no part of the key, so one picture serves the same chip anywhere. A new
// drawPill() argument that changes the look must be added here, or an old picture would be copied.
struct PillKey
{
    QString text;
    QRgb color = 0;
    IconGlyph icon;
    int fontSize = 0;
    int fill = 0; // per mille
    QSize size;
    qreal dpr = 1;
    bool operator==(const PillKey &) const = default;
};

size_t qHash(const PillKey &k, size_t seed)
{
    return qHashMulti(seed,
                      k.text,
                      k.color,
                      int(k.icon.font),
                      uint(k.icon.code),
                      k.fontSize,
                      k.fill,
                      k.size.width(),
                      k.size.height(),
                      k.dpr);
}
} // namespace

void pill(QPainter &g,
          const QRect &r,
          const QColor &color,
          const QString &text,
          const IconGlyph &icon,
          int fontSize,
          double fill)
{
    if (r.isEmpty())
        return;
    // Chips repeat across cards (school, city, tag): each look is drawn once
    // and copied after, which spares the antialiased fill of its rounded ends.
    static QCache<PillKey, QPixmap> pills(4 * 1024); // KiB
    const qreal dpr = g.device() ? g.device()->devicePixelRatioF() : 1.0;
    const PillKey key{text, color.rgba(), icon, fontSize, int(fill * 1000), r.size(), dpr};
    if (const QPixmap *kept = pills.object(key)) {
        g.drawPixmap(r.topLeft(), *kept);
        return;
    }
    QPixmap chip(r.size() * dpr);
    chip.setDevicePixelRatio(dpr);
    chip.fill(Qt::transparent);
    {
        // The block ends this painter before `chip` is drawn or moved from.
        QPainter p(&chip);
        p.setRenderHints(g.renderHints());
        drawPill(p, QRect(QPoint(0, 0), r.size()), color, text, icon, fontSize, fill);
    }
    g.drawPixmap(r.topLeft(), chip);
    const int kib = int(qint64(chip.width()) * chip.height() * 4 / 1024) + 1;
    // Comes after the drawing, because the cache owns the pixmap and deletes it at once if it
    // costs more than the limit.
    pills.insert(key, new QPixmap(std::move(chip)), kib);
}

int cipSatirlari(const QList<OgrenciKarti::Cip> &cipler,
                 int left,
                 int right,
                 int top,
                 int height,
                 int gap,
                 QList<QRect> &out)
{
    if (cipler.isEmpty())
        return top;
    int x = left;
    int y = top;
    for (const OgrenciKarti::Cip &c : cipler) {
        const int w = std::min(right - left, chipWidth(c.text, 11));
        // A chip that starts a line never wraps. With left 0, right 200, gap 6 and widths of 91,
        // the second ends at 188 and the third, from 194, moves to the next line.
        if (x > left && x + w > right) {
            x = left;
            y += height + gap;
        }
        out.append(QRect(x, y, w, height));
        x += w + gap;
    }
    return y + height;
}

int rowWidth(const QStyleOptionViewItem &option)
{
    // The cast gives null when the option has no widget or another kind of widget; the option's
    // own rect then has to do.
    if (const auto *view = qobject_cast<const QAbstractItemView *>(option.widget))
        return view->viewport()->width();
    return option.rect.width();
}

void menuDugmesi(QPainter &g, const QRect &r, bool hover)
{
    if (hover) {
        g.setPen(Qt::NoPen);
        g.setBrush(withOpacity(AppTheme::textGray(), 0.08));
        g.drawEllipse(r);
    }
    Icons::paint(g, r, MaterialIcon::moreVert, AppTheme::textGray(), 20);
}

} // namespace KartCizimi
