#pragma once

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QTransform>

// Copies a kept picture (a painted card) where it belongs. The raster engine
// splits a copy through a clip of several rectangles (a scrolled list's)
// over the global thread pool once it is 96 lines tall, and waits for it
// behind whatever work holds that pool; copied in strips of 64 lines it
// stays on this thread. Only where one logical pixel is one device pixel:
// strips then meet exactly.
namespace StripCopy {

inline constexpr int kLines = 64;

template<typename Piece, typename Copy>
void inStrips(const QPainter &g, const QPoint &at, const Piece &piece, Copy &&copy)
{
    if (piece.height() <= kLines || piece.devicePixelRatio() != 1.0
        || g.deviceTransform().type() > QTransform::TxTranslate) {
        copy(at, piece.rect());
        return;
    }
    for (int y = 0; y < piece.height(); y += kLines)
        copy(at + QPoint(0, y), QRect(0, y, piece.width(), qMin(kLines, piece.height() - y)));
}

inline void draw(QPainter &g, const QPoint &at, const QPixmap &piece)
{
    inStrips(g, at, piece, [&](const QPoint &to, const QRect &from) { g.drawPixmap(to, piece, from); });
}

inline void draw(QPainter &g, const QPoint &at, const QImage &piece)
{
    inStrips(g, at, piece, [&](const QPoint &to, const QRect &from) { g.drawImage(to, piece, from); });
}

} // namespace StripCopy
