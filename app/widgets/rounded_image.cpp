/*
 * Draws a picture so that it fills a rounded box, and loads the program's own pictures through the
 * application-wide pixmap cache. The fitting sits in the static paintCover(), which sets no clip
 * itself, so the caller sets the shape first, as the paint handler here does.
 */
#include "rounded_image.h"

#include "core/paths.h"

#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>

RoundedImage::RoundedImage(const QPixmap &pixmap, double radius, const QList<BoxShadow> &shadows,
                           QWidget *parent)
    : DecoratedBox(BoxDecoration{Qt::NoBrush, radius, {}, 0, shadows}, parent)
    , m_pixmap(pixmap)
{}

QPixmap RoundedImage::asset(const QString &path)
{
    const QString key = QStringLiteral("nvasset:") + path;
    QPixmap pm;
    if (QPixmapCache::find(key, &pm))
        return pm;
    // The program's own file, read in the format its name gives: guessing
    // would load every image plugin to ask it, before the first page shows.
    QImageReader reader(Paths::asset(path), QFileInfo(path).suffix().toLatin1());
    reader.setAutoDetectImageFormat(false);
    pm = QPixmap::fromImage(reader.read());
    // A failed read is not cached, so a later call tries the file again.
    if (!pm.isNull())
        QPixmapCache::insert(key, pm);
    return pm;
}

void RoundedImage::paintCover(QPainter &painter, const QRectF &target, const QPixmap &pixmap)
{
    if (pixmap.isNull() || target.isEmpty())
        return;
    const QSizeF source = pixmap.deviceIndependentSize();
    // The larger ratio makes the picture cover both sides. A 400x200 picture in a 100x100 target
    // gives max(0.25, 0.5) = 0.5, so a 200x200 part of it is shown, from x 100, y 0.
    const double scale = qMax(target.width() / source.width(), target.height() / source.height());
    const QSizeF shown(target.width() / scale, target.height() / scale);
    const QRectF crop(QPointF((source.width() - shown.width()) / 2, (source.height() - shown.height()) / 2),
                      shown);
    const qreal dpr = pixmap.devicePixelRatio();
    // The source rectangle counts the pixmap's real pixels, so at a device pixel ratio of 2 that
    // crop becomes 400x400 from x 200.
    painter.drawPixmap(target, pixmap,
                       QRectF(crop.topLeft() * dpr, crop.size() * dpr));
}

void RoundedImage::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF box(rect());
    p.setClipPath(BoxPainter::roundedPath(box, decoration().radius, decoration().roundedCorners));
    paintCover(p, box, m_pixmap);
}
