/*
 * Lays an icon and a message in a vertical column between two equal stretches and colours both
 * from the current theme. The constructor builds the plain look; `failure` runs the same
 * constructor, then sets the failure flag, adds a retry button and colours the widget again. Both
 * ways of adding a button rely on the closing stretch being the last item in the column. Colours
 * are set at construction and again each time the theme notifier fires.
 */
#include "empty_state.h"

#include "icons/icon_label.h"
#include "theme/app_theme.h"
#include "theme/app_typography.h"
#include "wrap_label.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

EmptyState::EmptyState(const QString &message, const IconGlyph &icon, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("emptyState"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(32, 32, 32, 32);
    column->setSpacing(0);
    // This stretch and the one at the end share the spare height equally, which keeps the content
    // in the middle.
    column->addStretch(1);
    m_icon = new IconLabel(icon, 36, {}, this);
    column->addWidget(m_icon, 0, Qt::AlignHCenter);
    column->addSpacing(12);
    m_message = new WrapLabel(message, this);
    m_message->setObjectName(QStringLiteral("emptyMessage"));
    // Shows markup characters in a message as typed: "<b>" stays four letters and does not turn
    // into bold text.
    m_message->setTextFormat(Qt::PlainText);
    m_message->setFont(AppTypography::font(14));
    m_message->setAlignment(Qt::AlignHCenter);
    column->addWidget(m_message);
    column->addStretch(1);
    // Must follow the creation of both labels, because applyColors dereferences them.
    applyColors();
    connect(AppTheme::notifier(), &ThemeNotifier::changed, this, &EmptyState::applyColors);
}

// The caller gets a heap object, owned by `parent` when one is given.
EmptyState *
EmptyState::failure(const QString &message, std::function<void()> retry, QWidget *parent)
{
    auto *state = new EmptyState(message, Fa::circleExclamation, parent);
    state->setObjectName(QStringLiteral("errorState"));
    state->m_failure = true;
    state->m_action = retryButton(std::move(retry), state);
    // The cast holds because the constructor installs a QVBoxLayout.
    auto *column = static_cast<QVBoxLayout *>(state->layout());
    // Under the text, above the closing stretch.
    column->insertSpacing(column->count() - 1, 12);
    // The constructor leaves five items: stretch, icon, spacing, message, stretch. The spacing
    // goes in at index 4, which makes six, so the button goes in at 5, just before the closing
    // stretch.
    column->insertWidget(column->count() - 1, state->m_action, 0, Qt::AlignHCenter);
    // The constructor coloured the widget while m_failure was still false; this second pass
    // switches to the error colours.
    state->applyColors();
    return state;
}

QPushButton *EmptyState::setAction(const QString &text, const IconGlyph &icon, std::function<void()> action)
{
    // Deleting a null pointer does nothing, so the first call needs no check. Pointers to the
    // earlier button, from here or from actionButton(), are dead after this line.
    delete m_action;
    m_action = new QPushButton(Icons::icon(icon, Qt::white), text, this);
    m_action->setObjectName(QStringLiteral("emptyStateAction"));
    m_action->setCursor(Qt::PointingHandCursor);
    m_action->setMinimumHeight(40);
    m_action->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; border: none;"
                                           " border-radius: 12px; font-weight: 700; padding: 0 18px; }")
                                .arg(AppTheme::css(AppTheme::primary())));
    connect(m_action, &QPushButton::clicked, this, [action = std::move(action)] {
        // Calling an empty std::function throws, so a button without an action ignores the click.
        if (action)
            action();
    });
    auto *column = static_cast<QVBoxLayout *>(layout());
    column->insertSpacing(column->count() - 1, 16);
    column->insertWidget(column->count() - 1, m_action, 0, Qt::AlignHCenter);
    return m_action;
}

QPushButton *EmptyState::retryButton(std::function<void()> retry, QWidget *parent)
{
    auto *button = new QPushButton(QStringLiteral("Tekrar Dene"), parent);
    button->setObjectName(QStringLiteral("retryButton"));
    button->setProperty("variant", QStringLiteral("text"));
    button->setCursor(Qt::PointingHandCursor);
    const auto icon = [button] {
        button->setIcon(Icons::icon(Fa::arrowsRotate, AppTheme::primary()));
    };
    icon();
    // The button is the context object: the connection ends with it, so the lambda never runs with
    // a dead pointer.
    connect(AppTheme::notifier(), &ThemeNotifier::changed, button, icon);
    connect(button, &QPushButton::clicked, button, [retry = std::move(retry)] {
        if (retry)
            retry();
    });
    return button;
}

QString EmptyState::message() const
{
    return m_message->text();
}

void EmptyState::setMessage(const QString &message)
{
    m_message->setText(message);
}

void EmptyState::applyColors()
{
    const AppColors &colors = AppTheme::colors();
    if (m_failure) {
        m_icon->setColor(withOpacity(colors.error, 0.8));
        m_message->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::css(colors.textBody)));
        return;
    }
    const QColor hint = colors.textHint;
    // The 0.4 scales the alpha the hint colour already has: a hint at alpha 0.5 gives 0.2.
    m_icon->setColor(withOpacity(hint, hint.alphaF() * 0.4));
    m_message->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::css(hint)));
}
