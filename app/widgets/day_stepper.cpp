#include "day_stepper.h"

#include "core/clock.h"
#include "date_picker.h"
#include "themed_label.h"
#include "theme/app_theme.h"
#include "theme/app_typography.h"
#include "widgets/icons/icons.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

DayStepper::DayStepper(Config config, QWidget *parent)
    : QWidget(parent)
    , m_config(std::move(config))
{
    setObjectName(QStringLiteral("dayStepper"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    const Mode mode = m_config.mode;
    // The caption stands above the period's text, under the day's.
    const bool period = mode == Mode::week || mode == Mode::month || mode == Mode::year;

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(14, 10, 8, 10);
    row->setSpacing(10);
    m_icon = new QLabel(this);
    m_icon->setFixedSize(24, 24);
    row->addWidget(m_icon);

    auto *lines = new QVBoxLayout;
    lines->setSpacing(1);
    m_caption = new QLabel(this);
    m_caption->setObjectName(QStringLiteral("dayCaption"));
    m_caption->setFont(AppTypography::font(period ? 11 : 12, 500));
    if (m_config.mode == Mode::picker) {
        // The day itself is the calendar's button.
        m_pick = new QPushButton(this);
        m_pick->setObjectName(QStringLiteral("dayText"));
        m_pick->setFlat(true);
        m_pick->setCursor(Qt::PointingHandCursor);
        m_pick->setToolTip(QStringLiteral("Tarih seç"));
        m_pick->setFont(AppTypography::font(16, 700));
        connect(m_pick, &QPushButton::clicked, this, &DayStepper::pickDay);
    } else {
        m_text = new QLabel(this);
        m_text->setObjectName(QStringLiteral("dayText"));
        m_text->setFont(AppTypography::font(16, 700));
    }
    QWidget *bold = m_pick ? static_cast<QWidget *>(m_pick) : m_text;
    if (period) {
        lines->addWidget(m_caption);
        lines->addWidget(bold);
    } else {
        lines->addWidget(bold, 0, Qt::AlignLeft);
        lines->addWidget(m_caption);
    }
    row->addLayout(lines, 1);

    const auto tip = [mode](const char *day, const char *week, const char *month, const char *year) {
        switch (mode) {
        case Mode::week:
            return QString::fromUtf8(week);
        case Mode::month:
            return QString::fromUtf8(month);
        case Mode::year:
            return QString::fromUtf8(year);
        default:
            return QString::fromUtf8(day);
        }
    };
    m_previous = button(QStringLiteral("dayPrevious"), tip("Önceki gün", "Önceki hafta", "Önceki ay", "Önceki yıl"));
    connect(m_previous, &QToolButton::clicked, this, [this] { step(-1); });
    row->addWidget(m_previous);
    if (mode == Mode::previousTodayNext || m_config.today) {
        m_today = button(QStringLiteral("dayToday"), tip("Bugün", "Bu hafta", "Bu ay", "Bu yıl"));
        connect(m_today, &QToolButton::clicked, this, &DayStepper::goToday);
        row->addWidget(m_today);
    }
    m_next = button(QStringLiteral("dayNext"), tip("Sonraki gün", "Sonraki hafta", "Sonraki ay", "Sonraki yıl"));
    connect(m_next, &QToolButton::clicked, this, [this] { step(1); });
    row->addWidget(m_next);
    if (m_config.centred) {
        m_icon->hide();
        m_caption->hide();
        row->removeWidget(m_previous);
        row->insertWidget(0, m_previous);
        row->setContentsMargins(8, 6, 8, 6);
        if (m_text)
            m_text->setAlignment(Qt::AlignCenter);
        else
            lines->setAlignment(m_pick, Qt::AlignCenter);
    }

    m_date = normalised(Clock::now().date());
    applyTheme();
    refresh();
    connect(AppTheme::notifier(), &ThemeNotifier::changed, this, &DayStepper::applyTheme);
}

QToolButton *DayStepper::button(const QString &name, const QString &tip)
{
    auto *b = new QToolButton(this);
    b->setObjectName(name);
    b->setToolTip(tip);
    b->setAccessibleName(tip);
    b->setAutoRaise(true);
    b->setCursor(Qt::PointingHandCursor);
    b->setIconSize(QSize(20, 20));
    b->setFixedSize(36, 36);
    return b;
}

QDate DayStepper::weekStart(QDate date)
{
    return date.addDays(1 - date.dayOfWeek());
}

QDate DayStepper::periodStart(QDate date, Mode mode)
{
    switch (mode) {
    case Mode::week:
        return weekStart(date);
    case Mode::month:
        return QDate(date.year(), date.month(), 1);
    case Mode::year:
        return QDate(date.year(), 1, 1);
    default:
        return date;
    }
}

QDate DayStepper::stepped(QDate date, Mode mode, int direction)
{
    const int sign = direction < 0 ? -1 : 1;
    const QDate start = periodStart(date, mode);
    switch (mode) {
    case Mode::week:
        return start.addDays(7 * sign);
    case Mode::month:
        return start.addMonths(sign);
    case Mode::year:
        return start.addYears(sign);
    default:
        return date.addDays(sign);
    }
}

QString DayStepper::monthText(QDate date)
{
    return QLocale(QLocale::Turkish, QLocale::Turkey).standaloneMonthName(date.month())
           + u' ' + QString::number(date.year());
}

QString DayStepper::weekText(QDate start)
{
    const QString dayMonth = QStringLiteral("d/M");
    return start.toString(dayMonth) + QStringLiteral(" - ") + start.addDays(6).toString(dayMonth);
}

QString DayStepper::weekdayName(QDate date)
{
    return QLocale(QLocale::Turkish, QLocale::Turkey).dayName(date.dayOfWeek());
}

QDate DayStepper::normalised(QDate date) const
{
    if (!date.isValid())
        date = Clock::now().date();
    if (m_config.first.isValid() && date < m_config.first)
        date = m_config.first;
    if (m_config.last.isValid() && date > m_config.last)
        date = m_config.last;
    return periodStart(date, m_config.mode);
}

bool DayStepper::todayWithinBounds() const
{
    const QDate today = Clock::now().date();
    return (!m_config.first.isValid() || periodStart(today, m_config.mode) >= normalised(m_config.first))
           && (!m_config.last.isValid() || today <= m_config.last);
}

void DayStepper::setDate(QDate date)
{
    m_date = normalised(date);
    refresh();
}

QString DayStepper::text() const
{
    switch (m_config.mode) {
    case Mode::week:
        return weekText(m_date);
    case Mode::month:
        return monthText(m_date);
    case Mode::year:
        return QString::number(m_date.year());
    default:
        return m_config.dayPattern.isEmpty() ? DatePicker::dayText(m_date)
                                             : QLocale(QLocale::Turkish, QLocale::Turkey)
                                                   .toString(m_date, m_config.dayPattern);
    }
}

QString DayStepper::caption() const
{
    switch (m_config.mode) {
    case Mode::week:
        return QStringLiteral("Hafta");
    case Mode::month:
        return QStringLiteral("Ay");
    case Mode::year:
        return QStringLiteral("Yıl");
    default:
        return m_config.captionPattern.isEmpty() ? weekdayName(m_date)
                                                 : QLocale(QLocale::Turkish, QLocale::Turkey)
                                                       .toString(m_date, m_config.captionPattern);
    }
}

void DayStepper::land(QDate date)
{
    m_date = normalised(date);
    refresh();
    Q_EMIT dateChanged(m_date);
}

void DayStepper::step(int direction)
{
    const QDate to = stepped(m_date, m_config.mode, direction);
    // A bound stops the step instead of landing on the bound again.
    if ((m_config.first.isValid() && to < normalised(m_config.first))
        || (m_config.last.isValid() && to > m_config.last))
        return;
    land(to);
}

void DayStepper::goToday()
{
    land(Clock::now().date());
}

void DayStepper::pickDay()
{
    DatePicker::pick(
        this, {m_date, m_config.first, m_config.last}, this, [this](std::optional<QDate> day) {
            if (day)
                land(*day);
        });
}

void DayStepper::refresh()
{
    const QString shown = text();
    if (m_pick)
        m_pick->setText(shown);
    else
        m_text->setText(shown);
    m_caption->setText(caption());
    m_previous->setEnabled(!m_config.first.isValid()
                           || stepped(m_date, m_config.mode, -1) >= normalised(m_config.first));
    m_next->setEnabled(!m_config.last.isValid()
                       || stepped(m_date, m_config.mode, 1) <= m_config.last);
    if (m_today)
        m_today->setEnabled(todayWithinBounds());
    setAccessibleName(caption() + QStringLiteral(", ") + shown);
}

void DayStepper::applyTheme()
{
    const AppColors &c = AppTheme::colors();
    const QColor accent = m_config.accent.isValid() ? m_config.accent : AppTheme::primary();
    const IconGlyph glyph = m_config.mode == Mode::week || m_config.mode == Mode::month
                                    || m_config.mode == Mode::year
                                ? MaterialIcon::dateRange
                                : MaterialIcon::calendarToday;
    m_icon->setPixmap(Icons::pixmap(glyph, 22, accent, devicePixelRatioF()));
    // The labels' colours by palettes: a sheet of their own would style them
    // again on every page that shows the stepper.
    if (m_pick)
        m_pick->setStyleSheet(QStringLiteral("QPushButton { color: %1; border: none; padding: 0px;"
                                             " background: transparent; text-align: left; }"
                                             "QPushButton:hover { color: %2; }")
                                  .arg(AppTheme::css(c.textPrimary), AppTheme::css(accent)));
    else
        ThemedLabel::setTextColor(m_text, c.textPrimary);
    ThemedLabel::setTextColor(m_caption, c.textMuted);
    m_previous->setIcon(Icons::icon(Fa::chevronLeft, accent));
    m_next->setIcon(Icons::icon(Fa::chevronRight, accent));
    if (m_today)
        m_today->setIcon(Icons::icon(Fa::calendarDay, accent));
    update();
}

void DayStepper::paintEvent(QPaintEvent *)
{
    const AppColors &c = AppTheme::colors();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(c.borderSubtle, 1));
    p.setBrush(c.card);
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 14, 14);
}
