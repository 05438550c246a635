#include "quick_action.h"

#include "theme/app_theme.h"
#include "theme/app_typography.h"

#include <QPainter>

QuickAction::QuickAction(const IconGlyph &icon, const QString &label, std::function<void()> onTap,
                         QWidget *parent)
    : QAbstractButton(parent)
    , m_icon(icon)
{
    setObjectName(QStringLiteral("quickAction"));
    setText(label);
    setFont(AppTypography::font(11, 500));
    setCursor(Qt::PointingHandCursor);
    if (onTap)
        connect(this, &QAbstractButton::clicked, this, std::move(onTap));
    connect(AppTheme::notifier(), &ThemeNotifier::changed, this, qOverload<>(&QWidget::update));
}

QSize QuickAction::sizeHint() const
{
    // A caption may break into lines of its own ("Danışman\nBul").
    const QFontMetrics fm(font());
    const QRect caption = fm.boundingRect(QRect(0, 0, 1000, 1000), Qt::AlignHCenter, text());
    return {qMax(64, caption.width() + 8), 50 + 8 + caption.height()};
}

void QuickAction::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor primary = AppTheme::primary();
    const QRectF circle((width() - 50) / 2.0, 0, 50, 50);
    p.setPen(Qt::NoPen);
    p.setBrush(withOpacity(primary, isDown() ? 0.16 : underMouse() ? 0.12 : 0.08));
    p.drawEllipse(circle);
    Icons::paint(p, circle, m_icon, primary, 20);
    p.setFont(font());
    p.setPen(AppTheme::colors().textBody);
    p.drawText(QRectF(0, 58, width(), height() - 58), Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap,
               text());
}
