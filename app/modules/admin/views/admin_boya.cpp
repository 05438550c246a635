#include "admin_boya.h"

#include "admin_ui.h"
#include "modules/ortak/views/ortak_gorsel.h"
#include "theme/app_theme.h"
#include "theme/app_typography.h"
#include "theme/box_decoration.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

namespace AdminBoya {

void kart(QPainter &p, const QRectF &rect, int radius)
{
    BoxPainter::paint(p, rect, AdminUi::kartSusu(radius));
}

void odakHalkasi(QPainter &p, const QRectF &rect, int radius)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(AdminUi::mavi(), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(rect.adjusted(1, 1, -1, -1), radius, radius);
    p.restore();
}

QSizeF rozetBoyu(const QString &text, bool withIcon, int px)
{
    const QFontMetricsF fm(AppTypography::font(px, 600));
    return {fm.horizontalAdvance(text) + 16 + (withIcon ? px + 4 : 0), fm.height() + 6};
}

QRectF rozet(QPainter &p,
             const QPointF &topLeft,
             const IconGlyph *icon,
             const QString &text,
             const QColor &color,
             int px)
{
    const QRectF box(topLeft, rozetBoyu(text, icon != nullptr, px));
    QPainterPath path;
    path.addRoundedRect(box, 8, 8);
    p.fillPath(path, AdminUi::tint(color, 0.1));
    double x = box.left() + 8;
    if (icon) {
        Icons::paint(p, QRectF(x, box.top(), px, box.height()), *icon, color, px);
        x += px + 4;
    }
    p.setFont(AppTypography::font(px, 600));
    p.setPen(color);
    p.drawText(QRectF(x, box.top(), box.right() - x, box.height()),
               Qt::AlignLeft | Qt::AlignVCenter,
               text);
    return box;
}

void buton(QPainter &p,
           const QRectF &rect,
           const QString &label,
           const IconGlyph &icon,
           const QColor &color,
           bool filled,
           bool enabled)
{
    const QColor c = enabled ? color : AdminUi::tint(color, 0.45);
    const QRectF r = rect.adjusted(0.5, 0.5, -0.5, -0.5);
    if (filled)
        p.fillPath(BoxPainter::roundedPath(r, 10), c);
    else
        BoxPainter::fillOutline(p, rect, 10.5, 1, c);
    const QColor fg = filled ? QColor(Qt::white) : c;
    const QFont font = AppTypography::font(13, 600);
    const QFontMetricsF fm(font);
    const QString text = fm.elidedText(label, Qt::ElideRight, r.width() - 44);
    const double width = 16 + 6 + fm.horizontalAdvance(text);
    const double x = r.center().x() - width / 2;
    Icons::paint(p, QRectF(x, r.top(), 16, r.height()), icon, fg, 14);
    p.setFont(font);
    p.setPen(fg);
    p.drawText(QRectF(x + 22, r.top(), width - 22 + 1, r.height()),
               Qt::AlignLeft | Qt::AlignVCenter,
               text);
}

void avatar(QPainter &p, const QRectF &rect, const QString &url, const IconGlyph &glyph)
{
    QPixmap picture;
    if (!url.isEmpty()
        && NetworkPixmaps::instance().request(url, 160) == NetworkPixmaps::State::loaded)
        picture = NetworkPixmaps::instance().pixmap(url);
    QPainterPath circle;
    circle.addEllipse(rect);
    if (!picture.isNull()) {
        p.save();
        p.setClipPath(circle);
        p.drawPixmap(rect.toRect(),
                     picture.scaled(rect.size().toSize() * p.device()->devicePixelRatioF(),
                                    Qt::KeepAspectRatioByExpanding,
                                    Qt::SmoothTransformation));
        p.restore();
        return;
    }
    p.fillPath(circle, AdminUi::tint(AdminUi::mavi(), 0.15));
    Icons::paint(p, rect, glyph, AdminUi::mavi(), rect.height() * 0.45);
}

void metin(
    QPainter &p, const QRectF &rect, const QString &text, const QColor &color, int px, int weight)
{
    if (rect.width() <= 4)
        return;
    p.setFont(AppTypography::font(px, weight));
    p.setPen(color);
    p.drawText(rect,
               Qt::AlignLeft | Qt::AlignVCenter,
               p.fontMetrics().elidedText(text, Qt::ElideRight, int(rect.width())));
}

} // namespace AdminBoya
