#include "avatar_circle.h"

#include "widgets/network_image_cache.h"
#include "widgets/rounded_image.h"

#include <QPainter>
#include <QPainterPath>

AvatarCircle::AvatarCircle(const QString &photoUrl, Style style, QWidget *parent)
    : QWidget(parent)
    , m_style(std::move(style))
{
    setObjectName(QStringLiteral("avatarCircle"));
    setFixedSize(sizeHint());
    connect(&NetworkImageCache::instance(),
            &NetworkImageCache::finished,
            this,
            [this](const QString &url) {
                if (url == m_url)
                    update();
            });
    setPhotoUrl(photoUrl);
}

void AvatarCircle::setPhotoUrl(const QString &photoUrl)
{
    m_url = photoUrl.trimmed();
    update();
}

QSize AvatarCircle::sizeHint() const
{
    // The ring lies outside the diameter: 40 with a ring of 2 gives a side of 44.
    const int side = m_style.diameter + 2 * m_style.ringWidth;
    return {side, side};
}

void AvatarCircle::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF outer(0, 0, width(), height());
    if (m_style.ring.isValid() && m_style.ringWidth > 0) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_style.ring);
        painter.drawEllipse(outer);
    }
    const QRectF inner = outer.adjusted(
        m_style.ringWidth, m_style.ringWidth, -m_style.ringWidth, -m_style.ringWidth);
    QPainterPath circle;
    circle.addEllipse(inner);
    // The fill goes under everything, so it also shows through a photo's transparent parts.
    painter.fillPath(circle, m_style.fill);
    QPixmap photo;
    if (!m_url.isEmpty()
        && NetworkImageCache::instance().request(m_url, m_style.diameter * 2, &photo)
               == NetworkImageCache::Status::loaded) {
        // The clip keeps the square photo inside the inner circle and off the ring.
        painter.setClipPath(circle);
        RoundedImage::paintCover(painter, inner, photo);
        return;
    }
    if (!m_style.letter.isEmpty()) {
        QFont f = font();
        // The size is cut to whole pixels: a diameter of 40 gives 16.8, so 16.
        f.setPixelSize(int(m_style.diameter * 0.42));
        f.setBold(true);
        painter.setFont(f);
        painter.setPen(m_style.icon);
        painter.drawText(inner, Qt::AlignCenter, m_style.letter);
        return;
    }
    Icons::paint(painter, inner, m_style.glyph, m_style.icon, m_style.diameter * 0.45);
}
