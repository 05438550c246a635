#include "stat_card.h"

#include "icons/icon_label.h"
#include "theme/app_theme.h"
#include "theme/app_typography.h"

#include <QLabel>
#include <QVBoxLayout>

StatCard::StatCard(const QString &value,
                   const QString &label,
                   const IconGlyph &icon,
                   const QColor &color,
                   QWidget *parent)
    : DecoratedBox(
        [] {
            const AppColors &c = AppTheme::colors();
            return BoxDecoration{c.card, 14, {}, 0, {{c.cardShadow, {0, 0}, 8}}};
        },
        parent)
    , m_color(color)
{
    setObjectName(QStringLiteral("statCard"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(4, 14, 4, 14);
    column->setSpacing(0);
    m_icon = new IconLabel(icon, 16, color, this);
    column->addWidget(m_icon, 0, Qt::AlignHCenter);
    column->addSpacing(6);
    m_value = new QLabel(value, this);
    m_value->setObjectName(QStringLiteral("statValue"));
    m_value->setFont(AppTypography::font(18, 800));
    m_value->setAlignment(Qt::AlignHCenter);
    column->addWidget(m_value);
    m_label = new QLabel(label, this);
    m_label->setObjectName(QStringLiteral("statLabel"));
    m_label->setFont(AppTypography::font(10));
    m_label->setAlignment(Qt::AlignHCenter);
    column->addWidget(m_label);
    applyColors();
    connect(AppTheme::notifier(), &ThemeNotifier::changed, this, &StatCard::applyColors);
}

void StatCard::applyColors()
{
    const AppColors &c = AppTheme::colors();
    m_value->setStyleSheet(QStringLiteral("color: %1;")
                               .arg(AppTheme::css(m_valueInCardColor ? m_color : c.textPrimary)));
    m_label->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::css(c.textMuted)));
}

void StatCard::setValue(const QString &value)
{
    m_value->setText(value);
}

void StatCard::setValueInCardColor(bool on)
{
    if (m_valueInCardColor == on)
        return;
    m_valueInCardColor = on;
    applyColors();
}

void StatCard::setColor(const QColor &color)
{
    if (m_color == color)
        return;
    m_color = color;
    m_icon->setColor(color);
    applyColors();
}

void StatCard::setBadge(const QString &text, const QColor &fill, const QColor &textColor)
{
    if (!m_badge) {
        if (text.isEmpty())
            return;
        m_badge = new QLabel(this);
        m_badge->setObjectName(QStringLiteral("statBadge"));
        m_badge->setFont(AppTypography::font(10, 700));
        static_cast<QVBoxLayout *>(layout())->addSpacing(4);
        static_cast<QVBoxLayout *>(layout())->addWidget(m_badge, 0, Qt::AlignHCenter);
    }
    m_badge->setText(text);
    m_badge->setStyleSheet(QStringLiteral("background: %1; color: %2; border-radius: 8px; padding: 1px 8px;")
                               .arg(AppTheme::css(fill), AppTheme::css(textColor)));
    m_badge->setVisible(!text.isEmpty());
}

QString StatCard::badge() const
{
    return m_badge && !m_badge->isHidden() ? m_badge->text() : QString();
}

QString StatCard::value() const
{
    return m_value->text();
}
