/*
 * Paints a whole button row by hand: hover or press overlay, icon plate, elided title and chevron.
 * Clicks come from QAbstractButton, and colours are read from the theme at each paint, so a theme
 * change needs only a repaint.
 */
#include "profile_menu_item.h"

#include "theme/app_theme.h"
#include "theme/app_typography.h"
#include "theme/box_decoration.h"

#include <QPainter>
#include <QPainterPath>

ProfileMenuItem::ProfileMenuItem(const IconGlyph &icon, const QString &title, const QColor &color,
                                 std::function<void()> onTap, QWidget *parent)
    : QAbstractButton(parent)
    , m_icon(icon)
    , m_color(color)
{
    setObjectName(QStringLiteral("profileMenuItem"));
    setText(title);
    setFont(AppTypography::font(15, 500));
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // An empty function is not connected, as calling it would throw.
    if (onTap)
        connect(this, &QAbstractButton::clicked, this, std::move(onTap));
    connect(AppTheme::notifier(), &ThemeNotifier::changed, this, qOverload<>(&QWidget::update));
}

QSize ProfileMenuItem::sizeHint() const
{
    // The 36 px plate with 14 px above and below: 64 px, which the Fixed vertical policy keeps.
    return {280, 14 + 36 + 14};
}

void ProfileMenuItem::paintEvent(QPaintEvent *)
{
    const AppColors &c = AppTheme::colors();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box(rect());
    if (isDown() || underMouse())
        p.fillPath(BoxPainter::roundedPath(box, 12), isDown() ? c.highlightOverlay : c.hoverOverlay);
    const QRectF plate(16, (height() - 36) / 2.0, 36, 36);
    p.fillPath(BoxPainter::roundedPath(plate, 10), withOpacity(m_color, 0.1));
    Icons::paint(p, plate, m_icon, m_color, 16);
    const QRectF chevron(width() - 16 - 14, 0, 14, height());
    // The 22 is the 14 px gap after the plate plus 8 px before the chevron: at width 280 the title
    // runs from 66 to 242 and the chevron starts at 250.
    const QRectF title(plate.right() + 14, 0, chevron.left() - plate.right() - 22, height());
    p.setFont(font());
    p.setPen(c.textPrimary);
    p.drawText(title, Qt::AlignLeft | Qt::AlignVCenter,
               p.fontMetrics().elidedText(text(), Qt::ElideRight, int(title.width())));
    Icons::paint(p, chevron, Fa::chevronRight, c.textHint, 14);
}
