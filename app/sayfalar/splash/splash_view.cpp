/*
 * Paints the animated start screen and replaces it with the "/anasayfa" route when the minimum
 * time has passed and the start-up gate is clear. A frame timer drives tick(), which moves the
 * particles and asks for a repaint, then checks whether to leave. paintEvent() works out a
 * SplashTimeline from the elapsed time and draws from back to front: background, particles, bottom
 * shade, then a column whose position y moves down item by item. Drawing and leaving read the same
 * clock, counted from construction.
 */
#include "splash_view.h"

#include "core/clock.h"
#include "core/navigation/app_navigator.h"
#include "core/navigation/ui_animations.h"
#include "core/startup_gate.h"
#include "splash_timeline.h"
#include "theme/app_theme.h"
#include "theme/app_typography.h"
#include "theme/box_decoration.h"
#include "widgets/rounded_image.h"

#include <QConicalGradient>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace {
const QColor kAccent = QColor::fromRgb(0xFF00AEEF);
const QColor kLightAccent = QColor::fromRgb(0xFF80D8FF);
const QColor kDeep = QColor::fromRgb(0xFF001E3D);
const QString kTitle = QStringLiteral("Nuvela");
const QString kSlogan = QStringLiteral("Eğitimde Doğru Adım");
const QString kVersion = QStringLiteral("v1.0");

QColor white(double opacity)
{
    return withOpacity(Qt::white, opacity);
}

// As v goes from 0 to 1, the gradient's start slides from the left edge to the middle and its
// upper colours darken. The positions use only width and height, so r must start at the origin.
void paintBackground(QPainter &p, const QRectF &r, double v)
{
    QLinearGradient g(QPointF(r.width() * 0.5 * v, 0), QPointF(r.width() / 2, r.height()));
    g.setColorAt(0, lerpColor(QColor::fromRgb(0xFF0066BB), QColor::fromRgb(0xFF004A8F), v));
    g.setColorAt(0.35, lerpColor(QColor::fromRgb(0xFF004A87), QColor::fromRgb(0xFF003B70), v));
    g.setColorAt(0.7, lerpColor(QColor::fromRgb(0xFF003060), QColor::fromRgb(0xFF002548), v));
    g.setColorAt(1, kDeep);
    p.fillRect(r, g);

    const double w = r.width();
    const double h = r.height();
    p.setPen(Qt::NoPen);
    p.setBrush(white(0.035));
    // The left edge lies at 0.53 w, so the circle runs 0.18 w past the right edge. Both sides are
    // measured in w to keep it round in any window shape.
    p.drawEllipse(QRectF(w - 0.65 * w + 0.18 * w, -0.1 * h, 0.65 * w, 0.65 * w));
    p.setBrush(white(0.025));
    p.drawEllipse(QRectF(-0.12 * w, h - 0.08 * h - 0.45 * w, 0.45 * w, 0.45 * w));
    p.setBrush(white(0.02));
    p.drawEllipse(QRectF(w - 0.2 * w + 0.08 * w, 0.38 * h, 0.2 * w, 0.2 * w));
}

void paintParticles(QPainter &p, const QRectF &r, const QList<SplashParticle> &particles)
{
    p.setPen(Qt::NoPen);
    for (const SplashParticle &particle : particles) {
        // A soft disc: the blur (sigma 0.8 × radius) as a radial fade.
        const QPointF centre(particle.x * r.width(), particle.y * r.height());
        // The disc reaches 2.6 times the radius, which puts the middle stop at 1 / 2.6, about
        // 0.38, for every particle.
        const double outer = particle.radius * 2.6;
        QRadialGradient g(centre, outer);
        g.setColorAt(0, white(particle.opacity));
        g.setColorAt(particle.radius / outer, white(particle.opacity * 0.6));
        g.setColorAt(1, white(0));
        p.setBrush(g);
        p.drawEllipse(centre, outer, outer);
    }
}

// turn is the fraction of a full revolution. The origin moves to the centre first, so the rotation
// turns the rounded square and its gradient together about that point.
void paintRing(QPainter &p, const QPointF &centre, double s, double turn)
{
    p.save();
    p.translate(centre);
    p.rotate(360 * turn);
    const QRectF box(-(s - 4) / 2, -(s - 4) / 2, s - 4, s - 4);
    // Both ends of the sweep are transparent, so no seam shows where they meet; the bright spot
    // sits halfway round.
    QConicalGradient g(QPointF(0, 0), 0);
    const QList<QPair<double, QColor>> stops = {{0, white(0)},
                                                {0.2, white(0)},
                                                {0.35, withOpacity(kAccent, 0.25)},
                                                {0.45, withOpacity(kAccent, 0.6)},
                                                {0.5, white(0.85)},
                                                {0.55, withOpacity(kAccent, 0.6)},
                                                {0.65, withOpacity(kAccent, 0.25)},
                                                {0.8, white(0)},
                                                {1, white(0)}};
    for (const auto &[at, colour] : stops)
        g.setColorAt(at, colour);
    QPainterPath path;
    path.addRoundedRect(box, 30, 30);
    // The glow: wide faint strokes under the sharp line.
    for (const auto &[width, opacity] : {std::pair{11.0, 0.25}, std::pair{7.0, 0.45}}) {
        p.setOpacity(opacity);
        p.strokePath(path, QPen(QBrush(g), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    }
    p.setOpacity(1);
    p.strokePath(path, QPen(QBrush(g), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // Gives the caller back its opacity and transform, which the logo picture is still drawn with.
    p.restore();
}

QFont titleFont()
{
    QFont f = AppTypography::font(34, 800, 1);
    return f;
}
} // namespace

SplashView::SplashView(QWidget *parent)
    : QWidget(parent)
    , m_startMs(Clock::nowMsecs())
    , m_logo(RoundedImage::asset(QStringLiteral("assets/images/logo.png")))
{
    setObjectName(QStringLiteral("splashView"));
    // Qt then skips erasing the widget before a paint, which works because paintBackground()
    // covers the whole rectangle with opaque colour.
    setAttribute(Qt::WA_OpaquePaintEvent);
    AppTheme::updateNavBarColor(kDeep);
    m_frame.setInterval(kFrameMs);
    connect(&m_frame, &QTimer::timeout, this, &SplashView::tick);
    m_frame.start();
}

qint64 SplashView::elapsedMs() const
{
    return Clock::nowMsecs() - m_startMs;
}

void SplashView::tick()
{
    if (UiAnimations::enabled()) {
        m_particles.step();
        update();
    }
    // Runs even with animations off; otherwise the splash would not be left in that mode.
    checkAndNavigate();
}

void SplashView::checkAndNavigate()
{
    // Start-up work still running (or failed) keeps the splash.
    const StartupGate &gate = StartupGate::instance();
    // The timer keeps running while any of these holds, so a later tick looks again.
    if (m_left || elapsedMs() < SplashTimeline::kNavigateAfterMs || gate.pending() || gate.failed())
        return;
    // Set before navigating, so a call that comes back in here during replaceAll() returns at
    // once.
    m_left = true;
    m_frame.stop();
    if (auto *navigator = AppNavigator::active())
        navigator->replaceAll(QStringLiteral("/anasayfa"));
}

void SplashView::paintEvent(QPaintEvent *)
{
    const SplashTimeline s = SplashTimeline::at(double(elapsedMs()));
    const QRectF r(rect());
    const double w = r.width();
    const double h = r.height();
    const bool compact = isCompact();
    const double logo = logoSize();

    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    paintBackground(p, r, s.background);
    paintParticles(p, r, m_particles.particles());

    // Bottom shade.
    QLinearGradient shade(QPointF(0, h - 80), QPointF(0, h));
    shade.setColorAt(0, withOpacity(kDeep, 0));
    shade.setColorAt(0.5, withOpacity(kDeep, 0.6));
    shade.setColorAt(1, kDeep);
    p.fillRect(QRectF(0, h - 80, w, 80), shade);

    // The centred column: flexible space shared 3 : 3 around the brand block.
    const QFont tFont = titleFont();
    const QFont sFont = AppTypography::font(14, 300, 4);
    const QFont vFont = AppTypography::font(11, 300, 2);
    // Leaves room for the glow, logo + 60 across, and for the ring, logo + 28.
    const double block = logo + 64;
    const double titleH = 34 * 1.1;
    const double sloganH = QFontMetricsF(sFont).height();
    const double versionH = QFontMetricsF(vFont).height();
    const double gap1 = compact ? 24 : 32;
    const double gap2 = compact ? 48 : 72;
    const double gap3 = compact ? 16 : 28;
    // Must list the same heights and gaps that y is advanced by below. gap3 is never added to y:
    // it is the margin that remains under the version.
    const double fixed
        = block + gap1 + titleH + 14 + 2 + 14 + sloganH + 2.5 + gap2 + versionH + gap3;
    // One share goes above the logo, the other between slogan and progress line: with h = 800 and
    // fixed = 500, each is 150. In a window lower than fixed both are 0 and the column starts at
    // the top edge.
    const double flex = std::max(0.0, h - fixed) / 2;
    double y = flex;

    // Logo block: glow, ring, picture; faded and popped in.
    const QPointF centre(w / 2, y + block / 2);
    p.save();
    p.setOpacity(s.logoFade);
    // Moving to the centre and back around the scaling makes the block grow from its middle
    // instead of from the window's corner.
    p.translate(centre);
    p.scale(s.logoScale, s.logoScale);
    p.translate(-centre);
    QRadialGradient glow(centre, (logo + 60) / 2);
    glow.setColorAt(0, withOpacity(kAccent, 0.6 * s.pulse));
    glow.setColorAt(0.55, withOpacity(kAccent, 0.2 * s.pulse));
    glow.setColorAt(1, withOpacity(kAccent, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(centre, (logo + 60) / 2, (logo + 60) / 2);
    paintRing(p, centre, logo + 28, s.ring);
    const QRectF logoRect(centre.x() - logo / 2, centre.y() - logo / 2, logo, logo);
    QPainterPath rounded;
    rounded.addRoundedRect(logoRect, 28, 28);
    p.save();
    p.setClipPath(rounded);
    if (!m_logo.isNull())
        RoundedImage::paintCover(p, logoRect, m_logo);
    else
        p.fillPath(rounded, QColor::fromRgb(AppTheme::kBrandBlue));
    // Ends the clip before the border is stroked, as the clip would cut off the outer half of that
    // line.
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(white(0.08), 1));
    p.drawPath(rounded);
    p.restore();
    y += block + gap1;

    // Title through the moving shimmer.
    {
        const QFontMetricsF fm(tFont);
        const double textW = fm.horizontalAdvance(kTitle);
        const double left = (w - textW) / 2;
        // The slide moves only the text, not y, so the items below stay in place while the title
        // rises.
        const double top = y + s.titleSlide * titleH;
        QPainterPath text;
        // addText() wants the baseline. Centring the font in the 37.4 px line puts it, for an
        // ascent of 32 and a descent of 8, at 30.7 below the top.
        text.addText(QPointF(left, top + (titleH + fm.ascent() - fm.descent()) / 2), tFont, kTitle);
        // a runs from -1 to 2, where -1 is the title's left edge and 1 its right. Past 1.3 the
        // light band has left the text, which stays plain white until the next round.
        const double a = s.shimmer * 3 - 1;
        const auto toX = [&](double align) {
            return left + (align + 1) / 2 * textW;
        };
        QLinearGradient shimmer(QPointF(toX(a - 0.3), 0), QPointF(toX(a + 0.3), 0));
        shimmer.setColorAt(0, Qt::white);
        shimmer.setColorAt(0.5, kLightAccent);
        shimmer.setColorAt(1, Qt::white);
        p.setOpacity(s.titleFade);
        p.fillPath(text, shimmer);
        p.setOpacity(1);
    }
    y += titleH + 14;

    // Divider.
    {
        QLinearGradient g(QPointF(w / 2 - 20, 0), QPointF(w / 2 + 20, 0));
        g.setColorAt(0, white(0));
        g.setColorAt(0.5, withOpacity(kAccent, 0.6));
        g.setColorAt(1, white(0));
        p.setOpacity(s.subtitleFade);
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawRoundedRect(QRectF(w / 2 - 20, y, 40, 2), 1, 1);
        p.setOpacity(1);
    }
    y += 2 + 14;

    // Slogan.
    p.setOpacity(s.subtitleFade);
    p.setFont(sFont);
    p.setPen(white(0.5));
    p.drawText(QRectF(0, y + s.subtitleSlide * sloganH, w, sloganH),
               Qt::AlignHCenter | Qt::AlignTop,
               kSlogan);
    p.setOpacity(1);
    // Spends the second flexible share, which pushes the progress line and version to the bottom.
    y += sloganH + flex;

    // Progress line.
    {
        const QRectF track(0.28 * w, y, w - 0.56 * w, 2.5);
        p.setOpacity(s.loaderFade);
        p.setPen(Qt::NoPen);
        p.setBrush(white(0.06));
        p.drawRoundedRect(track, 1.5, 1.5);
        // Without this test the halo, widened by 4 on each side, would show as a small blob at
        // zero progress.
        if (s.progress > 0) {
            const QRectF fill(
                track.left(), track.top(), track.width() * s.progress, track.height());
            p.setBrush(withOpacity(kAccent, 0.15));
            p.drawRoundedRect(fill.adjusted(-4, -4, 4, 4), 4, 4);
            // Spans the filled part rather than the track, so the light end stays at the tip as it
            // advances.
            QLinearGradient g(fill.topLeft(), fill.topRight());
            g.setColorAt(0, kAccent);
            g.setColorAt(1, kLightAccent);
            p.setBrush(g);
            p.drawRoundedRect(fill, 1.5, 1.5);
        }
        p.setOpacity(1);
    }
    y += 2.5 + gap2;

    // Version.
    p.setOpacity(0.4 * s.loaderFade);
    p.setFont(vFont);
    p.setPen(white(0.2));
    p.drawText(QRectF(0, y, w, versionH), Qt::AlignHCenter | Qt::AlignTop, kVersion);
}
