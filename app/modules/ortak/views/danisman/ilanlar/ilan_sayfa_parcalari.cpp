/*
 * Builds the small widgets of the listing pages: the painted filter button, the card list, text
 * labels, the empty state, the clear link and a one-off entrance effect. The factory functions
 * give each widget to the parent passed in and connect no clicks, which is left to the caller.
 * Colours are read from the theme when a label or state is built, whereas the filter button reads
 * its theme colours at each paint.
 */
#include "ilan_sayfa_parcalari.h"

#include "ilan_gorunum.h"

#include "core/navigation/ui_animations.h"
#include "theme/app_colors.h"
#include "theme/app_theme.h"
#include "theme/app_typography.h"
#include "widgets/adaptive_scrollbar.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace IlanSayfa {

// --- filter button -----------------------------------------------------------

FiltreButonu::FiltreButonu(const QColor &from, const QColor &to, QWidget *parent)
    : QAbstractButton(parent)
    , m_from(from)
    , m_to(to)
{
    setObjectName(QStringLiteral("filtreButonu"));
    // Larger than the drawn box, to leave room above and to the right for the badge.
    setFixedSize(52, 52);
    setCursor(Qt::PointingHandCursor);
    setToolTip(QStringLiteral("Filtrele"));
    // The button has no text, only a painted icon, so its name must be set for screen readers.
    setAccessibleName(QStringLiteral("Filtrele"));
}

void FiltreButonu::setCount(int count)
{
    m_count = count;
    update();
}

void FiltreButonu::paintEvent(QPaintEvent *)
{
    QPainter g(this);
    g.setRenderHint(QPainter::Antialiasing);
    // The half-pixel offset puts the 1 px outline on whole pixels: a line centred on 0.5 covers 0
    // to 1.
    const QRectF box(0.5, 4.5, 47, 47);
    QPainterPath path;
    path.addRoundedRect(box, 14, 14);
    if (m_count > 0) {
        // Three translucent layers, the largest first, each 1 px wider per side than the next and
        // all moved down 2 px. They overlap towards the box, so the glow is strongest at its edge
        // and fades outwards.
        for (int k = 3; k > 0; --k) {
            QPainterPath glow;
            glow.addRoundedRect(box.adjusted(-k, -k + 2, k, k + 2), 14 + k, 14 + k);
            g.fillPath(glow, withOpacity(m_from, 0.08));
        }
        g.fillPath(path, IlanGorunum::gradient(box, m_from, m_to));
    } else {
        g.fillPath(path, AppTheme::surfaceColor());
        g.setPen(QPen(AppTheme::dividerColor(), 1));
        g.drawPath(path);
    }
    Icons::paint(g, box, Fa::sliders, m_count > 0 ? QColor(Qt::white) : AppTheme::textGray(), 16);
    if (m_count > 0) {
        // At a width of 52 the badge spans x 34 to 50 from the top edge, so it overhangs the box's
        // right edge at 47.5 and its top at 4.5. It is painted last to lie over both box and icon.
        const QRectF badge(width() - 18, 0, 16, 16);
        g.setPen(Qt::NoPen);
        g.setBrush(QColor(0xE5, 0x39, 0x35));
        g.drawEllipse(badge);
        g.setPen(Qt::white);
        g.setFont(AppTypography::font(9, 700));
        g.drawText(badge, Qt::AlignCenter, QString::number(m_count));
    }
}

// --- list ----------------------------------------------------------------------

KartListesi::KartListesi(QWidget *parent)
    : QListView(parent)
{
    setFrameShape(QFrame::NoFrame);
    // Cards can be tall, and scrolling by item would jump a whole card at a time. The wheel and
    // arrow step is then counted in pixels, set below.
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    verticalScrollBar()->setSingleStep(24);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // QListView by default keeps its layout when resized. Adjust lays the cards out again for the
    // new width.
    setResizeMode(QListView::Adjust);
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Delivers mouse moves without a pressed button, which hover handling needs.
    setMouseTracking(true);
    setStyleSheet(QStringLiteral("QListView { background: transparent; }"));
    // Together with the style sheet this lets the page's background show between the cards.
    viewport()->setAutoFillBackground(false);
    viewport()->setCursor(Qt::PointingHandCursor);
    AdaptiveScrollbar::attach(this);
}

// --- small pieces ----------------------------------------------------------------

QLabel *label(const QString &text, int size, int weight, const QColor &color, QWidget *parent)
{
    auto *l = new QLabel(text, parent);
    l->setFont(AppTypography::font(size, weight));
    l->setStyleSheet(
        QStringLiteral("color: %1; background: transparent;").arg(AppTheme::css(color)));
    return l;
}

QWidget *bosDurum(const IconGlyph &icon,
                  const QString &title,
                  const QString &subtitle,
                  QLabel **subtitleLabel,
                  QWidget *parent)
{
    auto *w = new QWidget(parent);
    auto *v = new QVBoxLayout(w);
    v->setContentsMargins(40, 40, 40, 40);
    // One part of the spare height goes above and two below, so 300 spare pixels put the content
    // 100 px from the top margin instead of in the middle.
    v->addStretch(1);
    auto *disc = new QLabel(w);
    disc->setFixedSize(80, 80);
    disc->setAlignment(Qt::AlignCenter);
    disc->setPixmap(Icons::pixmap(icon, 30, AppTheme::textGray(), w->devicePixelRatioF()));
    // A radius of half the 80 px side makes the square label a circle.
    disc->setStyleSheet(QStringLiteral("background: %1; border-radius: 40px;")
                            .arg(AppTheme::css(withOpacity(AppTheme::textGray(), 0.12))));
    v->addWidget(disc, 0, Qt::AlignHCenter);
    v->addSpacing(14);
    auto *t = label(title, 16, 700, AppTheme::textDark(), w);
    t->setObjectName(QStringLiteral("bosBaslik"));
    t->setAlignment(Qt::AlignCenter);
    v->addWidget(t, 0, Qt::AlignHCenter);
    v->addSpacing(4);
    auto *s = label(subtitle, 13, 400, AppTheme::textGray(), w);
    s->setObjectName(QStringLiteral("bosAlt"));
    s->setAlignment(Qt::AlignCenter);
    s->setWordWrap(true);
    // Added without an alignment, unlike the title, so it gets the full width to wrap in.
    v->addWidget(s);
    v->addStretch(2);
    // Callers that never change the text pass nullptr.
    if (subtitleLabel)
        *subtitleLabel = s;
    return w;
}

QAbstractButton *filtreleriTemizle(QWidget *parent)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(QStringLiteral("filtreleriTemizle"));
    b->setText(QStringLiteral("Filtreleri temizle"));
    b->setIcon(Icons::icon(Fa::filterCircleXmark, QColor(0xE5, 0x39, 0x35)));
    b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    b->setAutoRaise(true);
    b->setCursor(Qt::PointingHandCursor);
    b->setFont(AppTypography::font(12, 600));
    b->setStyleSheet(
        QStringLiteral("QToolButton { color: #E53935; border: none; background: transparent; }"));
    return b;
}

// With animations off the widget is left untouched, fully visible. While the effect runs, don't
// give the widget another graphics effect: Qt deletes the old one, which the lambda still uses.
void girisAnimasyonu(QWidget *widget)
{
    if (!UiAnimations::enabled())
        return;
    auto *fade = new QGraphicsOpacityEffect(widget);
    fade->setOpacity(0.0);
    widget->setGraphicsEffect(fade);
    auto *anim = new QVariantAnimation(widget);
    anim->setStartValue(0.0);
    anim->setEndValue(1.0);
    anim->setDuration(500);
    // Taken before the first step changes them, since every step adds its offset to these margins.
    const QMargins base = widget->contentsMargins();
    QPointer<QWidget> guard(widget);
    QObject::connect(
        anim, &QVariantAnimation::valueChanged, widget, [guard, fade, base](const QVariant &v) {
            // The animation itself is linear and u is the part still to go, so fade and rise can
            // slow down differently. Halfway, u is 0.5: opacity is 1 - 0.25 = 0.75 and the extra
            // top margin int(20 * 0.125) = 2 px.
            const double u = 1 - v.toDouble();
            fade->setOpacity(1 - u * u);
            guard->setContentsMargins(
                base.left(), base.top() + int(20 * u * u * u), base.right(), base.bottom());
        });
    QObject::connect(anim, &QVariantAnimation::finished, widget, [guard, base] {
        // Dropping the effect deletes it and ends the offscreen drawing it costs. The last
        // valueChanged has come before this, so `fade` isn't used again.
        guard->setGraphicsEffect(nullptr);
        guard->setContentsMargins(base);
    });
    anim->start(QAbstractAnimation::DeleteWhenStopped);
}

} // namespace IlanSayfa
