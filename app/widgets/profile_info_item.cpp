/*
 * Builds a row from an icon plate and a column of two labels, then colours it from the theme. The
 * constructor fixes geometry and fonts once; applyColors() sets what depends on the theme and runs
 * again on each theme change.
 */
#include "profile_info_item.h"

#include "icons/icon_label.h"
#include "theme/app_theme.h"
#include "theme/app_typography.h"
#include "wrap_label.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

ProfileInfoItem::ProfileInfoItem(const IconGlyph &icon, const QString &label, const QString &value,
                                 QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("profileInfoItem"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(16, 14, 16, 14);
    row->setSpacing(14);
    // The look goes in as a function that reads the theme, not as a finished value; applyColors()
    // does not touch the plate.
    m_plate = new DecoratedBox(
        [] { return BoxDecoration{withOpacity(AppTheme::primary(), 0.08), 10, {}, 0, {}}; }, this);
    m_plate->setFixedSize(36, 36);
    auto *plateLayout = new QHBoxLayout(m_plate);
    plateLayout->setContentsMargins(0, 0, 0, 0);
    m_icon = new IconLabel(icon, 14, AppTheme::primary(), m_plate);
    plateLayout->addWidget(m_icon, 0, Qt::AlignCenter);
    row->addWidget(m_plate);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(2);
    m_label = new QLabel(label, this);
    m_label->setObjectName(QStringLiteral("infoLabel"));
    m_label->setFont(AppTypography::font(11));
    texts->addWidget(m_label);
    m_value = new WrapLabel(value, this);
    m_value->setObjectName(QStringLiteral("infoValue"));
    m_value->setFont(AppTypography::font(14, 500));
    texts->addWidget(m_value);
    // The stretch gives the texts all the width the fixed plate leaves.
    row->addLayout(texts, 1);
    // Must come after the icon and both labels are made, since it dereferences all three.
    applyColors();
    connect(AppTheme::notifier(), &ThemeNotifier::changed, this, &ProfileInfoItem::applyColors);
}

void ProfileInfoItem::applyColors()
{
    const AppColors &c = AppTheme::colors();
    m_icon->setColor(AppTheme::primary());
    m_label->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::css(c.textHint)));
    m_value->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::css(c.textPrimary)));
}
