/*
 * Paints the top block of the counsellor page by hand instead of building it from child widgets.
 * The owner pushes entrance and pulse values in through the setters, which store them and ask for
 * a repaint; paintEvent then draws everything from those values and the header's own copy of the
 * model. The photo comes from the shared image cache, whose finished signal triggers another paint
 * when it names this counsellor's URL.
 */
#include "danisman_detay_header.h"

#include "danisman_detay_bolumleri.h"

#include "modules/ortak/views/danisman/danisman_ui.h"
#include "theme/app_typography.h"
#include "widgets/icons/icons.h"
#include "widgets/network_image_cache.h"
#include "widgets/rounded_image.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {
const QColor kHeaderBrand(0xFF005DA9);
} // namespace

DanismanDetayHeader::DanismanDetayHeader(const DanismanModel &d, QWidget *parent)
    : QWidget(parent)
    , m_d(d)
{
    // Until the photo is loaded, paintEvent draws the person icon. This connection repaints once
    // the cache reports the same URL, and that paint asks the cache again. Signals for other URLs
    // are ignored.
    setObjectName(QStringLiteral("detayBaslik"));
    setFixedHeight(kHeight);
    connect(&NetworkImageCache::instance(),
            &NetworkImageCache::finished,
            this,
            [this](const QString &url) {
                if (url == m_d.fotoUrl)
                    update();
            });
}

// Scale may pass 1 during an overshooting entrance and is drawn as given; opacity is clamped when
// painting.
void DanismanDetayHeader::setEntrance(double scale, double opacity)
{
    m_scale = scale;
    m_opacity = opacity;
    update();
}

void DanismanDetayHeader::setPulse(double value)
{
    m_pulse = value;
    update();
}

void DanismanDetayHeader::paintEvent(QPaintEvent *)
{
    QPainter g(this);
    g.setRenderHint(QPainter::Antialiasing);
    QLinearGradient bg(0, 0, width(), height());
    bg.setColorAt(0, QColor(0xFF003C78));
    bg.setColorAt(0.55, kHeaderBrand);
    bg.setColorAt(1, QColor(0xFF00AEEF));
    g.fillRect(rect(), bg);

    // The background is already filled at this point, so fade and scale touch only what follows
    // and the gradient keeps covering the whole widget.
    g.setOpacity(std::clamp(m_opacity, 0.0, 1.0));
    // Scales around a pivot 10 px below the middle, y = 170 at the fixed height of 320. At scale
    // 0.8 the photo centre at y = 110 lands at 170 - 0.8 * 60 = 122.
    g.translate(width() / 2.0, height() / 2.0 + 10);
    g.scale(m_scale, m_scale);
    g.translate(-width() / 2.0, -(height() / 2.0 + 10));

    g.setPen(Qt::NoPen);
    g.setBrush(QColor(255, 255, 255, 26));
    // The radius goes from 75 at pulse 0 to 82.5 at pulse 1.
    const double s = 1 + 0.1 * m_pulse;
    const QPointF big(width() - 40, 20);
    g.drawEllipse(big, 75 * s, 75 * s);
    g.setBrush(QColor(255, 255, 255, 20));
    g.drawEllipse(QPointF(20, height() - 30), 60, 60);

    // Photo in a white ring
    const QPointF centre(width() / 2.0, 110);
    g.setBrush(QColor(0, 0, 0, 50));
    g.drawEllipse(centre + QPointF(0, 4), 58, 58);
    QLinearGradient ring(centre - QPointF(56, 56), centre + QPointF(56, 56));
    ring.setColorAt(0, Qt::white);
    ring.setColorAt(1, QColor(255, 255, 255, 170));
    g.setBrush(ring);
    g.drawEllipse(centre, 56, 56);
    const QRectF avatar(centre.x() - 52, centre.y() - 52, 104, 104);
    g.setBrush(kHeaderBrand);
    g.drawEllipse(avatar);
    QPixmap photo;
    // Rounded up so that fractional scaling still gets enough pixels: a ratio of 1.25 becomes 2
    // and requests 208 px.
    const int dpr = int(std::ceil(devicePixelRatioF()));
    if (!m_d.fotoUrl.isEmpty()
        && NetworkImageCache::instance().request(m_d.fotoUrl, 104 * dpr, &photo)
               == NetworkImageCache::Status::loaded) {
        QPainterPath clip;
        clip.addEllipse(avatar);
        // The round clip must end with the photo, or it would cut off the name and pill drawn
        // later.
        g.save();
        g.setClipPath(clip);
        RoundedImage::paintCover(g, avatar, photo);
        g.restore();
    } else {
        Icons::paint(g, avatar, Fa::userSolid, Qt::white, 44);
    }

    // Name and seal
    const QFont nameFont = AppTypography::font(24, 800);
    const QFontMetrics fm(nameFont);
    const bool seal = m_d.onayDurumu == u"onaylandi";
    // The seal takes 34 px: an 8 px gap, then 26 px holding the 24 px badge. At width 400 a name
    // with a seal is elided beyond 400 - 48 - 34 = 318 px. Name and seal are then centred as one
    // block.
    const int maxName = width() - 48 - (seal ? 34 : 0);
    const QString name = fm.elidedText(m_d.adSoyad, Qt::ElideRight, maxName);
    const int nameW = fm.horizontalAdvance(name) + (seal ? 34 : 0);
    const double nameX = (width() - nameW) / 2.0;
    g.setFont(nameFont);
    g.setPen(Qt::white);
    g.drawText(QRectF(nameX, 178, nameW, 34), Qt::AlignLeft | Qt::AlignVCenter, name);
    if (seal) {
        const QRectF badge(nameX + nameW - 26, 183, 24, 24);
        g.setPen(Qt::NoPen);
        g.setBrush(QColor(255, 255, 255, 60));
        g.drawEllipse(badge);
        Icons::paint(g, badge, Fa::circleCheck, Qt::white, 14);
    }
    // Running top of the next row. A location line pushes it down by 28, so the pill starts at 250
    // with a location and at 222 without.
    double y = 218;
    const QString location = m_d.location();
    if (!location.isEmpty()) {
        const QFont f = AppTypography::font(14, 500);
        const int w = QFontMetrics(f).horizontalAdvance(location) + 20;
        const double x = (width() - w) / 2.0;
        Icons::paint(g, QRectF(x, y, 14, 22), Fa::locationDot, QColor(255, 255, 255, 220), 12);
        g.setFont(f);
        g.setPen(QColor(255, 255, 255, 220));
        g.drawText(QRectF(x + 20, y, w, 22), Qt::AlignLeft | Qt::AlignVCenter, location);
        y += 28;
    }
    // Rating pill
    const QString rating = DanismanDetayBolum::puanMetni(m_d);
    const QFont rf = AppTypography::font(13, 700);
    // Adds 75 px for the stars, the text width and 34 px of padding. Text 50 px wide gives a pill
    // of 159; it starts 95 px in, which leaves 14 px on the right.
    const int pillW = 5 * 15 + 10 + QFontMetrics(rf).horizontalAdvance(rating) + 24;
    const QRectF pill((width() - pillW) / 2.0, y + 4, pillW, 30);
    QPainterPath pp;
    pp.addRoundedRect(pill, 15, 15);
    g.fillPath(pp, QColor(255, 255, 255, 50));
    DanismanUi::paintStars(g, QPointF(pill.left() + 12, pill.center().y()), m_d.rating, 14);
    g.setFont(rf);
    g.setPen(Qt::white);
    g.drawText(QRectF(pill.left() + 12 + 5 * 15 + 8, pill.top(), pillW, 30),
               Qt::AlignLeft | Qt::AlignVCenter,
               rating);
}
