#include "empty_state.h"

#include "icons/icon_label.h"
#include "theme/app_theme.h"
#include "theme/app_typography.h"

#include <QLabel>
#include <QVBoxLayout>

EmptyState::EmptyState(const QString &message, const IconGlyph &icon, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("emptyState"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(32, 32, 32, 32);
    column->setSpacing(0);
    column->addStretch(1);
    m_icon = new IconLabel(icon, 36, {}, this);
    column->addWidget(m_icon, 0, Qt::AlignHCenter);
    column->addSpacing(12);
    m_message = new QLabel(message, this);
    m_message->setObjectName(QStringLiteral("emptyMessage"));
    m_message->setFont(AppTypography::font(14));
    m_message->setAlignment(Qt::AlignHCenter);
    m_message->setWordWrap(true);
    column->addWidget(m_message);
    column->addStretch(1);
    applyColors();
    connect(AppTheme::notifier(), &ThemeNotifier::changed, this, &EmptyState::applyColors);
}

QString EmptyState::message() const
{
    return m_message->text();
}

void EmptyState::applyColors()
{
    const QColor hint = AppTheme::colors().textHint;
    m_icon->setColor(withOpacity(hint, hint.alphaF() * 0.4));
    m_message->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::css(hint)));
}
