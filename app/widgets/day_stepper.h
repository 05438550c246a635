#pragma once

#include <QDate>
#include <QWidget>

class QLabel;
class QPushButton;
class QToolButton;

// The day card of the pages that show one day (or one week, month or year)
// at a time: a calendar icon, the day in bold ("7/3/2025") over its weekday
// name, and the step buttons of its mode. It holds a local date that starts
// today (the clock's), and emits the new date after every step.
class DayStepper : public QWidget
{
    Q_OBJECT
public:
    enum class Mode {
        previousTodayNext, // previous day, today, next day
        previousNext,      // previous day, next day
        picker,            // previous and next day; the day text opens a bounded calendar
        week,              // a week at a time, Monday to Sunday: "3/3 - 9/3"
        month,             // a month at a time: "Mart 2025"
        year,              // a year at a time: "2025"
    };

    struct Config
    {
        Mode mode = Mode::previousTodayNext;
        // Steps and the calendar stay within these days (invalid: no bound).
        QDate first;
        QDate last;
        QColor accent; // the icons' colour; invalid: the theme's primary
        // A "Bugün" button between the steps in the modes other than the first
        // (which always has it); off while today lies outside the bounds.
        bool today = false;
        // The bold text alone in the middle, between the previous and next
        // steps: no icon and no caption.
        bool centred = false;
        // The day modes' bold text and the line under it in these patterns
        // with Turkish names ("dd MMM, ddd": "14 Ara, Paz"); empty: "7/3/2025"
        // over the weekday name.
        QString dayPattern;
        QString captionPattern;
    };

    explicit DayStepper(Config config, QWidget *parent = nullptr);

    Mode mode() const { return m_config.mode; }
    // The day shown; in week mode the Monday of the week shown, in month and
    // year mode their first day.
    QDate date() const { return m_date; }
    // Shows `date` (the first day of its week, month or year in those modes,
    // within the bounds); no signal.
    void setDate(QDate date);
    // The bold line: "7/3/2025", the week "3/3 - 9/3", "Mart 2025" or "2025".
    QString text() const;
    // The line under it: the weekday name, "Hafta", "Ay" or "Yıl".
    QString caption() const;

    // One step back (-1) or forward (+1): a day, or a week, month or year in those modes.
    void step(int direction);
    // Back to today (this week, month or year in those modes).
    void goToday();

    // The pure rules behind the card.
    static QDate stepped(QDate date, Mode mode, int direction);
    // The first day of the period of `mode` that holds `date`.
    static QDate periodStart(QDate date, Mode mode);
    static QDate weekStart(QDate date);
    static QString weekText(QDate start);
    // "Mart 2025".
    static QString monthText(QDate date);
    // "Pazartesi" ... "Pazar".
    static QString weekdayName(QDate date);

Q_SIGNALS:
    void dateChanged(QDate date);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QDate normalised(QDate date) const;
    bool todayWithinBounds() const;
    void land(QDate date);
    void refresh();
    void applyTheme();
    void pickDay();
    QToolButton *button(const QString &name, const QString &tip);

    Config m_config;
    QDate m_date;
    QLabel *m_icon = nullptr;
    QLabel *m_text = nullptr;
    QPushButton *m_pick = nullptr;
    QLabel *m_caption = nullptr;
    QToolButton *m_previous = nullptr;
    QToolButton *m_today = nullptr;
    QToolButton *m_next = nullptr;
};
