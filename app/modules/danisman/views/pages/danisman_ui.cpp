/*
 * Builds two small widgets, a round letter avatar and a flat icon button, and the letter rule the
 * avatar relies on. Both widgets belong to the given parent; with a null parent the caller must
 * place or delete them.
 */
#include "danisman_ui.h"

#include "core/turkish_text.h"
#include "theme/app_theme.h"
#include "theme/app_typography.h"

#include <QLabel>
#include <QToolButton>

QString DanismanUi::initial(const QString &name)
{
    // Trimming comes first, so "  deniz" gives "D" and a name of blanks gives "?".
    const QString t = name.trimmed();
    return t.isEmpty() ? QStringLiteral("?") : TurkishText::upper(t.left(1));
}

QWidget *
DanismanUi::initialAvatar(const QString &name, int side, const QColor &color, QWidget *parent)
{
    auto *label = new QLabel(initial(name), parent);
    label->setObjectName(QStringLiteral("avatar"));
    label->setFixedSize(side, side);
    label->setAlignment(Qt::AlignCenter);
    // Letter and corner scale with the side: 40 gives a font size of 16 and a radius of 20, which
    // makes the square a circle.
    label->setFont(AppTypography::font(side * 2 / 5, 700));
    label->setStyleSheet(
        QStringLiteral("QLabel { background: %1; color: %2; border-radius: %3px; }")
            .arg(AppTheme::css(withOpacity(color, 0.15)), color.name())
            .arg(side / 2));
    return label;
}

QToolButton *DanismanUi::iconButton(const IconGlyph &glyph,
                                    const QColor &color,
                                    const QString &tooltip,
                                    QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setIcon(Icons::icon(glyph, color));
    button->setIconSize(QSize(18, 18));
    button->setToolTip(tooltip);
    button->setAccessibleName(tooltip);
    button->setAutoRaise(true);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}
