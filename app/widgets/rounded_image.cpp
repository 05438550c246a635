#include "rounded_image.h"

#include "core/paths.h"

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
    if (!QPixmapCache::find(key, &pm) && pm.load(Paths::asset(path)))
        QPixmapCache::insert(key, pm);
    return pm;
}

void RoundedImage::paintCover(QPainter &painter, const QRectF &target, const QPixmap &pixmap)
{
    if (pixmap.isNull() || target.isEmpty())
        return;
    const QSizeF source = pixmap.deviceIndependentSize();
    const double scale = qMax(target.width() / source.width(), target.height() / source.height());
    const QSizeF shown(target.width() / scale, target.height() / scale);
    const QRectF crop(QPointF((source.width() - shown.width()) / 2, (source.height() - shown.height()) / 2),
                      shown);
    const qreal dpr = pixmap.devicePixelRatio();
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
