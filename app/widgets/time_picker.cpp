/*
 * Sets up a time edit without spin arrows, styles it from the theme and puts a clock icon into its
 * inner line edit. The style sheet and the icon are both made in applyTheme(), which runs once at
 * construction and again on each theme change. Both size hints are widened by the icon's room.
 */
#include "time_picker.h"

#include "theme/app_theme.h"
#include "widgets/icons/icons.h"

#include <QAction>
#include <QLineEdit>
#include <QStyle>

// An invalid time becomes 00:00.
TimePicker::TimePicker(QTime time, QWidget *parent)
    : QTimeEdit(time.isValid() ? time : QTime(0, 0), parent)
{
    setObjectName(QStringLiteral("timePicker"));
    setDisplayFormat(QStringLiteral("HH:mm"));
    setButtonSymbols(QAbstractSpinBox::NoButtons);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setAccessibleName(QStringLiteral("Saat"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    applyTheme();
    connect(AppTheme::notifier(), &ThemeNotifier::changed, this, &TimePicker::applyTheme);
}

// Hides the spin box's own text(), which is not virtual: a call through a base class pointer gets
// that one.
QString TimePicker::text() const
{
    return time().toString(QStringLiteral("HH:mm"));
}

QSize TimePicker::sizeHint() const
{
    return withClock(QTimeEdit::sizeHint());
}

QSize TimePicker::minimumSizeHint() const
{
    return withClock(QTimeEdit::minimumSizeHint());
}

QSize TimePicker::withClock(QSize size) const
{
    // The line edit's side icon: the small icon, its box and the margin after it.
    const int icon = style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, lineEdit());
    // With a small icon of 16 pixels this adds 16 + 6 + 4 = 26.
    size.rwidth() += icon + 6 + icon / 4;
    return size;
}

// On focus the border grows from 1 to 2 pixels and the side paddings shrink by 1, so the text does
// not shift: 1 + 10 = 2 + 9 at the left.
void TimePicker::applyTheme()
{
    const AppColors &c = AppTheme::colors();
    // The field's own sheet: the application's deep field padding would cut
    // the text of a spin box, and its inner line edit draws no frame of its own.
    setStyleSheet(
        QStringLiteral("QTimeEdit { background: %1; color: %2; border: 1px solid %3;"
                       " border-radius: 12px; padding: 0px 12px 0px 10px; min-height: 46px;"
                       " font-size: 15px; font-weight: 600; selection-background-color: %5; }"
                       "QTimeEdit:hover { border-color: %6; }"
                       "QTimeEdit:focus { border: 2px solid %4; padding: 0px 11px 0px 9px; }"
                       "QTimeEdit:disabled { color: %7; }"
                       "QLineEdit { background: transparent; border: none; padding: 0px; }")
            .arg(AppTheme::css(c.inputFill),
                 AppTheme::css(c.textPrimary),
                 AppTheme::css(c.inputBorder),
                 AppTheme::css(c.inputFocus),
                 AppTheme::css(withOpacity(AppTheme::primary(), 0.35)),
                 AppTheme::css(c.borderStrong),
                 AppTheme::css(withOpacity(c.textPrimary, 0.4))));
    const QIcon clock = Icons::icon(MaterialIcon::accessTime, c.textMuted);
    // The action is made once and later only gets a new icon; adding another on each theme change
    // would line up several clocks.
    if (m_clock)
        m_clock->setIcon(clock);
    else
        m_clock = lineEdit()->addAction(clock, QLineEdit::LeadingPosition);
}
