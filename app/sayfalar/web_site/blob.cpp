#include "blob.h"

#include <QHash>
#include <QPainter>
#include <QPixmap>
#include <QRadialGradient>

#include <cmath>

Blob::Blob(double diameter, QColor color, double blur, QWidget *parent)
    : QWidget(parent)
    , m_color(color)
    , m_blur(blur)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    const int side = int(std::ceil(diameter + 2 * blur));
    setFixedSize(side, side);
}

void Blob::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintBlob(painter, QRectF(rect()).center(), width() - 2 * m_blur, m_color, m_blur);
}

void paintBlob(QPainter &painter, QPointF centre, double diameter, QColor color, double blur)
{
    // A radial fade wide enough to stand in for the blur. Clear from 70 % of
    // the radius on: only the tinted disc is drawn.
    const double radius = diameter / 2.0 + blur;
    const double tinted = radius * 0.7 + 1;
    const int side = int(std::ceil(2 * tinted)) + 2;
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatio() : 1.0;
    // A disc looks the same wherever it lies: its fade is computed once and
    // copied (the few discs of the site are kept for the program's life).
    static auto *discs = new QHash<QString, QPixmap>;
    const QString key
        = QStringLiteral("%1:%2:%3@%4").arg(diameter).arg(blur).arg(color.rgba(), 0, 16).arg(ratio);
    auto it = discs->find(key);
    if (it == discs->end()) {
        if (discs->size() > 64)
            discs->clear();
        QPixmap disc(QSize(side, side) * ratio);
        disc.setDevicePixelRatio(ratio);
        disc.fill(Qt::transparent);
        QPainter into(&disc);
        into.setRenderHint(QPainter::Antialiasing);
        const QPointF middle(side / 2.0, side / 2.0);
        QRadialGradient fill(middle, radius);
        QColor clear = color;
        clear.setAlphaF(0);
        fill.setColorAt(0, color);
        fill.setColorAt(0.7, clear);
        into.setPen(Qt::NoPen);
        into.setBrush(fill);
        into.drawEllipse(middle, tinted, tinted);
        into.end();
        it = discs->insert(key, disc);
    }
    painter.drawPixmap(centre - QPointF(side / 2.0, side / 2.0), *it);
}
