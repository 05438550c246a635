#pragma once

#include <QDate>
#include <QWidget>

class QLabel;
class QPushButton;
class QToolButton;

// The day card of the pages that show one day (or one week) at a time: a
// calendar icon, the day in bold ("7/3/2025") over its weekday name, and the
// step buttons of its mode. It holds a local date that starts today (the
// clock's), and emits the new date after every step.
class DayStepper : public QWidget
{
    Q_OBJECT
public:
    enum class Mode {
        previousTodayNext, // previous day, today, next day
        previousNext,      // previous day, next day
        picker,            // previous and next day; the day text opens a bounded calendar
        week,              // a week at a time, Monday to Sunday: "3/3 - 9/3"
    };

    struct Config
    {
        Mode mode = Mode::previousTodayNext;
        // Steps and the calendar stay within these days (invalid: no bound).
        QDate first;
        QDate last;
        QColor accent; // the icons' colour; invalid: the theme's primary
    };

    explicit DayStepper(Config config, QWidget *parent = nullptr);

    Mode mode() const { return m_config.mode; }
    // The day shown; in week mode the Monday of the week shown.
    QDate date() const { return m_date; }
    // Shows `date` (its week's Monday in week mode, within the bounds); no signal.
    void setDate(QDate date);
    // The bold line: "7/3/2025", or the week "3/3 - 9/3".
    QString text() const;
    // The line under it: the weekday name, or "Hafta".
    QString caption() const;

    // One step back (-1) or forward (+1): a day, or a week in week mode.
    void step(int direction);
    // Back to today (this week in week mode).
    void goToday();

    // The pure rules behind the card.
    static QDate stepped(QDate date, Mode mode, int direction);
    static QDate weekStart(QDate date);
    static QString weekText(QDate start);
    // "Pazartesi" ... "Pazar".
    static QString weekdayName(QDate date);

Q_SIGNALS:
    void dateChanged(QDate date);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QDate normalised(QDate date) const;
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
