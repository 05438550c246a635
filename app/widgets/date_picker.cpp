/*
 * A field that shows a day as text and opens a calendar to change it. A click or key leads to
 * openPicker(), which passes the start day and bounds to the static pick(). That adjusts them,
 * opens the dialog without blocking, and later hands the day, or nothing on cancel, to a callback
 * that stores it and emits picked(). Answers queued with answerNext() are used up one per pick()
 * in place of the dialog. That queue and the request kept for lastRequest() are shared by the
 * whole process, not held per field.
 */
#include "date_picker.h"

#include "core/clock.h"
#include "theme/app_theme.h"
#include "theme/app_typography.h"
#include "widgets/icons/icons.h"

#include <QCalendarWidget>
#include <QDialog>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLocale>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <deque>

namespace {
constexpr int kPlainHeight = 48;
constexpr int kLabelledHeight = 58;
constexpr int kRadius = 12;
constexpr int kIconBox = 44;
// Unframed: the text fields' text size and inner padding.
constexpr int kBareFontSize = 15;
constexpr int kBarePadding = 16;

// Oldest first; an entry without a date stands for a cancelled dialog.
std::deque<std::optional<QDate>> &queuedAnswers()
{
    static std::deque<std::optional<QDate>> answers;
    return answers;
}

std::optional<DatePicker::Request> &recordedRequest()
{
    static std::optional<DatePicker::Request> request;
    return request;
}
} // namespace

// m_date is read from m_config because config has been moved from by then, so m_config must be
// declared before m_date.
DatePicker::DatePicker(Config config, QWidget *parent)
    : QWidget(parent)
    , m_config(std::move(config))
    , m_date(m_config.date)
{
    setObjectName(QStringLiteral("datePicker"));
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    // Makes the widget repaint when the pointer enters or leaves, which the hover outline in
    // paintEvent() needs.
    setAttribute(Qt::WA_Hover);
    setAccessibleName(m_config.label.isEmpty() ? m_config.placeholder : m_config.label);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(AppTheme::notifier(), &ThemeNotifier::changed, this, qOverload<>(&QWidget::update));
}

QString DatePicker::dayText(QDate date)
{
    return date.isValid() ? date.toString(QStringLiteral("d/M/yyyy")) : QString();
}

void DatePicker::setDate(std::optional<QDate> date)
{
    // An invalid date is stored as none, so text() falls back to the placeholder.
    if (date && !date->isValid())
        date.reset();
    m_date = date;
    setAccessibleDescription(text());
    update();
}

// The bounds take effect at the next openPicker(); the date already shown is not checked against
// them. An invalid bound leaves its side open.
void DatePicker::setRange(QDate first, QDate last)
{
    m_config.first = first;
    m_config.last = last;
}

QString DatePicker::text() const
{
    if (!m_date)
        return m_config.placeholder;
    return m_config.prefix
           + QLocale(QLocale::Turkish, QLocale::Turkey).toString(*m_date, m_config.format);
}

void DatePicker::openPicker()
{
    // Starts on the chosen day, else on the day opening() returns at this moment, else on today.
    const QDate initial = m_date             ? *m_date
                          : m_config.opening ? m_config.opening()
                                             : Clock::now().date();
    // The callback uses this field, so the field is also passed as the context: pick() drops the
    // answer if it has been destroyed meanwhile.
    pick(this, {initial, m_config.first, m_config.last}, this, [this](std::optional<QDate> day) {
        if (!day)
            return;
        // Stored before the signal, so handlers of picked() already read the new day from the
        // field.
        setDate(*day);
        Q_EMIT picked(*day);
    });
}

QSize DatePicker::sizeHint() const
{
    if (!m_config.framed) {
        const QFontMetrics metrics(AppTypography::font(kBareFontSize));
        // As high as a line edit with that padding (its text sits 1 px in).
        return {kBarePadding + metrics.horizontalAdvance(text()) + 8,
                metrics.height() + 2 + 2 * kBarePadding};
    }
    const int textWidth = fontMetrics().horizontalAdvance(text());
    return {kIconBox + textWidth + 24, m_config.label.isEmpty() ? kPlainHeight : kLabelledHeight};
}

QSize DatePicker::minimumSizeHint() const
{
    // The width may shrink until 60 px are left beside the icon or padding, where longer text is
    // elided; the height is kept.
    return {(m_config.framed ? kIconBox : kBarePadding) + 60, sizeHint().height()};
}

void DatePicker::mouseReleaseEvent(QMouseEvent *event)
{
    // Letting go outside the field cancels the click.
    if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint()))
        return;
    // Opened after the click is over: a dialog opened from inside the mouse
    // handler would leave the mouse held by this field while it is open.
    QTimer::singleShot(0, this, &DatePicker::openPicker);
}

void DatePicker::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        openPicker();
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}

void DatePicker::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    // The outline's colour and width depend on the focus, so a change has to be repainted.
    update();
}

void DatePicker::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    update();
}

void DatePicker::paintEvent(QPaintEvent *)
{
    const AppColors &c = AppTheme::colors();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    if (!m_config.framed) {
        // The holder's box draws fill, outline and focus; the text as its
        // neighbours write theirs.
        p.setFont(AppTypography::font(kBareFontSize));
        p.setPen(!isEnabled() ? withOpacity(AppTheme::textDark(), 0.4)
                 : m_date     ? AppTheme::textDark()
                              : AppTheme::textLight());
        // Level with a line edit's text beside it, which starts 2 px further in.
        const QRectF textBox(kBarePadding + 2, 0, width() - 2 * kBarePadding - 2, height());
        p.drawText(textBox,
                   Qt::AlignLeft | Qt::AlignVCenter,
                   p.fontMetrics().elidedText(text(), Qt::ElideRight, int(textBox.width())));
        return;
    }
    const bool focused = hasFocus();
    const double pen = focused ? 2 : 1;
    // A pen is centred on its path, so the box moves in by half the pen's width, 0.5 px or 1 px
    // with focus, to keep the outline inside the widget.
    const QRectF box = QRectF(rect()).adjusted(pen / 2, pen / 2, -pen / 2, -pen / 2);
    // Focus wins over hover, and a disabled field shows no hover.
    p.setPen(QPen(focused                       ? c.inputFocus
                  : underMouse() && isEnabled() ? c.borderStrong
                                                : c.inputBorder,
                  pen));
    p.setBrush(c.inputFill);
    p.drawRoundedRect(box, kRadius, kRadius);

    const QColor muted = isEnabled() ? c.textMuted : withOpacity(c.textMuted, 0.5);
    Icons::paint(p, QRectF(0, 0, kIconBox, height()), MaterialIcon::calendarToday, muted, 18);

    QRectF textBox(kIconBox, 0, width() - kIconBox - 12, height());
    if (m_config.chevron) {
        const QRectF end(width() - kIconBox, 0, kIconBox, height());
        Icons::paint(p, end, MaterialIcon::chevronRight, muted, 20);
        textBox.setRight(end.left());
    }
    if (!m_config.label.isEmpty()) {
        p.setFont(AppTypography::font(12, 500));
        p.setPen(muted);
        const QRectF caption(textBox.left(), 8, textBox.width(), 18);
        p.drawText(
            caption,
            Qt::AlignLeft | Qt::AlignVCenter,
            p.fontMetrics().elidedText(m_config.label, Qt::ElideRight, int(caption.width())));
        // The value moves below the caption: in a 58 px field the caption takes 8 to 26 and the
        // value 26 to 50.
        textBox.setTop(caption.bottom());
        textBox.setBottom(height() - 8);
    }
    p.setFont(AppTypography::font(m_config.label.isEmpty() ? 15 : 14, m_date ? 600 : 400));
    p.setPen(!isEnabled() ? withOpacity(c.textPrimary, 0.4) : m_date ? c.textPrimary : c.textHint);
    p.drawText(textBox,
               Qt::AlignLeft | Qt::AlignVCenter,
               p.fontMetrics().elidedText(text(), Qt::ElideRight, int(textBox.width())));
}

// The answer waits for a later pick() call; passing no date plays a cancel.
void DatePicker::answerNext(std::optional<QDate> answer)
{
    queuedAnswers().push_back(answer);
}

std::optional<DatePicker::Request> DatePicker::lastRequest()
{
    return recordedRequest();
}

// Puts the request in order before using it: reversed bounds are swapped, an invalid start day
// becomes today, and a start day outside the bounds moves to the nearer one. With bounds of the
// 10th and 20th, a start on the 25th becomes the 20th. The answer may come before this returns,
// when one is queued, or later from the dialog.
void DatePicker::pick(QWidget *parent, Request request, QObject *context, Answer answer)
{
    if (request.first.isValid() && request.last.isValid() && request.first > request.last)
        std::swap(request.first, request.last);
    if (!request.initial.isValid())
        request.initial = Clock::now().date();
    if (request.first.isValid() && request.initial < request.first)
        request.initial = request.first;
    if (request.last.isValid() && request.initial > request.last)
        request.initial = request.last;
    // Recorded after the adjustments and before any reply, so lastRequest() gives the values the
    // calendar works with, even from inside the answer.
    recordedRequest() = request;

    const QPointer<QObject> guard(context);
    const auto reply = [guard, context, answer = std::move(answer)](std::optional<QDate> day) {
        // A null context means the answer is always wanted; a context that was given but has died
        // means it is dropped. The raw pointer is only compared with null, never followed.
        if (context && !guard)
            return;
        answer(day);
    };
    if (!queuedAnswers().empty()) {
        std::optional<QDate> day = queuedAnswers().front();
        // Taken off before the reply, since the answer may call pick() again and must then get the
        // next entry.
        queuedAnswers().pop_front();
        if (day
            && ((request.first.isValid() && *day < request.first)
                || (request.last.isValid() && *day > request.last)))
            day.reset(); // the calendar offers no day outside its bounds
        reply(day);
        return;
    }

    auto *dialog = new QDialog(parent);
    dialog->setObjectName(QStringLiteral("tarihSecici"));
    dialog->setWindowTitle(QStringLiteral("Tarih Seçin"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    auto *column = new QVBoxLayout(dialog);
    auto *calendar = new QCalendarWidget(dialog);
    calendar->setObjectName(QStringLiteral("takvim"));
    calendar->setLocale(QLocale(QLocale::Turkish, QLocale::Turkey));
    calendar->setFirstDayOfWeek(Qt::Monday);
    calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    if (request.first.isValid())
        calendar->setMinimumDate(request.first);
    if (request.last.isValid())
        calendar->setMaximumDate(request.last);
    // Set after the bounds, because setting those can itself move the selection.
    calendar->setSelectedDate(request.initial);
    column->addWidget(calendar);
    auto *buttons = new QDialogButtonBox(dialog);
    QPushButton *cancel = buttons->addButton(QStringLiteral("İptal"), QDialogButtonBox::RejectRole);
    cancel->setProperty("variant", QStringLiteral("text"));
    QPushButton *ok = buttons->addButton(QStringLiteral("Tamam"), QDialogButtonBox::AcceptRole);
    ok->setDefault(true);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    // Double-clicking a day or pressing Enter on it counts as OK.
    QObject::connect(calendar, &QCalendarWidget::activated, dialog, &QDialog::accept);
    column->addWidget(buttons);
    // finished() is emitted for OK, cancel and Escape alike, so one handler covers them all. The
    // calendar is a child of the dialog and still exists at this point.
    QObject::connect(dialog, &QDialog::finished, dialog, [reply, calendar](int result) {
        reply(result == QDialog::Accepted ? std::optional<QDate>(calendar->selectedDate())
                                          : std::nullopt);
    });
    // Returns at once, so the reply comes later from the event loop.
    dialog->open();
}
