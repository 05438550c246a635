#pragma once

#include "decorated_box.h"

#include <QPixmap>

// An image cover-fitted into a box with rounded corners (a circle when the
// radius is half the side) and optional shadows.
class RoundedImage : public DecoratedBox
{
    Q_OBJECT
public:
    RoundedImage(const QPixmap &pixmap, double radius, const QList<BoxShadow> &shadows = {},
                 QWidget *parent = nullptr);
    // Loads an asset ("assets/images/x.png"); a missing file leaves the box empty.
    static QPixmap asset(const QString &path);

    const QPixmap &pixmap() const { return m_pixmap; }
    // Paints `pixmap` cover-fitted into `target` (centred, cropped).
    static void paintCover(QPainter &painter, const QRectF &target, const QPixmap &pixmap);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap m_pixmap;
};
