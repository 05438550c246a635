#include "kart_cizimi.h"

#include "theme/app_colors.h"
#include "theme/app_theme.h"
#include "theme/app_typography.h"
#include "widgets/icons/icons.h"

#include <QAbstractItemView>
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
    const int key = size * 1000 + weight;
    auto it = cache.find(key);
    if (it == cache.end())
        it = cache.insert(key, AppTypography::font(size, weight));
    return *it;
}

int chipWidth(const QString &text, int fontSize)
{
    // Metrics are made once per size: a long list measures thousands of chips.
    static QHash<int, QFontMetrics> metrics;
    auto it = metrics.find(fontSize);
    if (it == metrics.end())
        it = metrics.insert(fontSize, QFontMetrics(font(fontSize, 600)));
    const int textW = std::min(kChipMax, it->horizontalAdvance(text));
    return textW + 16 + fontSize + 4;
}

void pill(QPainter &g,
          const QRect &r,
          const QColor &color,
          const QString &text,
          const IconGlyph &icon,
          int fontSize,
          double fill)
{
    QPainterPath path;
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
