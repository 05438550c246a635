/*
 * Shows queued messages one after another in a child widget of the window, and asks questions in a
 * dialog whose answer arrives by callback. showSnackbar() appends to the queue, showNext() fills
 * and places the widget and starts the timer, and the timeout hides it and calls showNext() again.
 * The running timer is the mark that a message is up. While it lives, the object is installed as
 * the current UserNotifier; the destructor puts the former one back.
 */
#include "snackbar_overlay.h"

#include "confirm_dialog.h"
#include "dialog_backdrop.h"
#include "theme/app_theme.h"
#include "widgets/wrap_label.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

namespace {
constexpr int kMargin = 16;
constexpr int kMaxWidth = 640;
} // namespace

SnackbarOverlay::SnackbarOverlay(QWidget *window)
    : QWidget(window)
{
    setObjectName(QStringLiteral("snackbar"));
    setAttribute(Qt::WA_StyledBackground);
    DialogBackdrop::standAbove(this);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(16, 10, 16, 12);
    row->setSpacing(12);
    m_tile = new QLabel;
    m_tile->setObjectName(QStringLiteral("snackbarTile"));
    m_tile->setFixedSize(36, 36);
    m_tile->setAlignment(Qt::AlignCenter);
    m_tile->hide();
    row->addWidget(m_tile, 0, Qt::AlignVCenter);
    auto *column = new QVBoxLayout;
    column->setSpacing(2);
    row->addLayout(column, 1);
    m_title = new QLabel;
    m_title->setObjectName(QStringLiteral("snackbarTitle"));
    m_message = new WrapLabel;
    m_message->setObjectName(QStringLiteral("snackbarMessage"));
    column->addWidget(m_title);
    column->addWidget(m_message);
    hide();
    m_timer.setSingleShot(true);
    // Hidden first, so the bar stays away when showNext() finds the queue empty.
    connect(&m_timer, &QTimer::timeout, this, [this] {
        hide();
        showNext();
    });
    window->installEventFilter(this);
    m_previous = UserNotifier::install(this);
}

SnackbarOverlay::~SnackbarOverlay()
{
    // If another notifier was installed since, it stays; restoring m_previous would throw it out.
    if (UserNotifier::current() == this)
        UserNotifier::install(m_previous);
}

QColor SnackbarOverlay::background(Kind kind, bool dark)
{
    switch (kind) {
    case Kind::error: return QColor::fromRgba(dark ? 0xFFEF5350 : 0xFFE53935);
    case Kind::success: return QColor::fromRgba(dark ? 0xFF66BB6A : 0xFF4CAF50);
    case Kind::warning: return QColor::fromRgba(dark ? 0xFFFFA726 : 0xFFF57C00);
    case Kind::info: break;
    }
    // Info has the same blue in light and dark themes.
    return QColor::fromRgba(AppTheme::kBrandBlue);
}

void SnackbarOverlay::showSnackbar(const Snackbar &snackbar)
{
    m_queue.append(snackbar);
    // An active timer means a message is up; this one then waits for the timeout.
    if (!m_timer.isActive())
        showNext();
}

void SnackbarOverlay::showNext()
{
    if (m_queue.isEmpty())
        return;
    const Snackbar s = m_queue.takeFirst();
    const QColor bg = s.background.isValid() ? s.background : background(s.kind, AppTheme::isDark());
    const QColor fg = s.foreground.isValid() ? s.foreground : QColor(Qt::white);
    // The first arg() fills %1 to %3 together and leaves %4 for the radius. HexArgb keeps the
    // transparency, so 0xFFE53935 becomes "#ffe53935"; a negative radius counts as 0.
    setStyleSheet(QStringLiteral("#snackbar { background: %1; border-radius: %4px; }"
                                 "QLabel { color: %2; background: transparent; }"
                                 "#snackbarTitle { font-weight: bold; font-size: 14px; }"
                                 "#snackbarTile { background: %3; border-radius: 10px; }")
                      .arg(bg.name(QColor::HexArgb),
                           fg.name(QColor::HexArgb),
                           s.iconTint.isValid() ? s.iconTint.name(QColor::HexArgb)
                                                : QStringLiteral("transparent"))
                      .arg(std::max(0, s.cornerRadius)));
    m_tile->setVisible(!s.icon.isNull());
    if (!s.icon.isNull())
        m_tile->setPixmap(s.icon.pixmap(QSize(20, 20), devicePixelRatioF()));
    m_title->setText(s.title);
    m_title->setVisible(!s.title.isEmpty());
    m_message->setText(s.message);
    m_atTop = s.atTop;
    // Comes after the texts, the tile and m_atTop are set, since height and position follow from
    // them.
    place();
    QWidget::show();
    raise();
    m_timer.start(s.duration);
}

QString SnackbarOverlay::shownTitle() const
{
    // The label keeps its last text after hiding, so visibility decides.
    return isVisible() ? m_title->text() : QString();
}

QString SnackbarOverlay::shownMessage() const
{
    return isVisible() ? m_message->text() : QString();
}

void SnackbarOverlay::place()
{
    const QWidget *window = parentWidget();
    // A window 1000 wide gives min(640, 968) = 640 at x 180; one 400 wide gives 368 at x 16.
    const int width = qMin(kMaxWidth, window->width() - 2 * kMargin);
    // heightForWidth() counts the lines the message wraps to at this width; it is -1 when the
    // layout has no such rule, and the size hint then wins.
    const int height = qMax(sizeHint().height(), heightForWidth(width));
    setGeometry((window->width() - width) / 2, m_atTop ? kMargin : window->height() - height - kMargin,
                width, height);
}

bool SnackbarOverlay::eventFilter(QObject *watched, QEvent *event)
{
    // A hidden bar needs no move, as showNext() places it before showing.
    if (watched == parentWidget() && event->type() == QEvent::Resize && isVisible())
        place();
    return QWidget::eventFilter(watched, event);
}

void SnackbarOverlay::confirm(const QString &title,
                              const QString &message,
                              const QString &confirmLabel,
                              Action action,
                              std::function<void(bool)> answer)
{
    // An invalid colour leaves the confirm button in its default style.
    const QColor confirmColor = action == Action::destructive ? AppTheme::colors().error : QColor();
    auto *dialog = new ConfirmDialog(
        title, message, confirmLabel, parentWidget(), QStringLiteral("İptal"), confirmColor);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // Any end other than accepting, such as Esc, answers false. An empty `answer` is skipped
    // because calling it would throw. With `this` as context, no answer comes once the overlay is
    // gone.
    connect(dialog, &QDialog::finished, this, [answer = std::move(answer)](int result) {
        if (answer)
            answer(result == QDialog::Accepted);
    });
    // Returns at once with the dialog modal to its window, so the caller goes on before there is
    // an answer.
    dialog->open();
}
