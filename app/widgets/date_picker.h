#pragma once

#include <QDate>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

// The date field of every form: a field showing the chosen day ("7/3/2025")
// or a grey placeholder, opening a calendar bounded by a first and a last day
// when clicked (or on Enter / Space). Only the user's choice emits `picked`;
// dismissing the calendar changes nothing.
class DatePicker : public QWidget
{
    Q_OBJECT
public:
    struct Config
    {
        QDate first;               // the earliest day that can be chosen
        QDate last;                // the latest
        std::optional<QDate> date; // the day shown at the start; none: the placeholder
        QString label;             // a small caption above the value; empty: none
        QString prefix;            // put before the day ("Tarih: ")
        QString placeholder = QStringLiteral("Tarih seçin");
        QString format = QStringLiteral("d/M/yyyy"); // Turkish month names for "MMMM"
        // The day the calendar opens on while no date is chosen; none: today.
        std::function<QDate()> opening;
        // False: only the day's text, in the field box of what holds it.
        bool framed = true;
        // A chevron at the end of the framed box (a row that opens something).
        bool chevron = false;
    };

    // What the calendar is asked to show: the day it opens on and its bounds.
    struct Request
    {
        QDate initial;
        QDate first;
        QDate last;
    };
    using Answer = std::function<void(std::optional<QDate>)>;

    explicit DatePicker(Config config, QWidget *parent = nullptr);

    std::optional<QDate> date() const { return m_date; }
    // Shows `date` without emitting `picked`.
    void setDate(std::optional<QDate> date);
    QDate first() const { return m_config.first; }
    QDate last() const { return m_config.last; }
    void setRange(QDate first, QDate last);
    // What the field shows: prefix and day, or the placeholder.
    QString text() const;
    // Opens the calendar on the chosen day (or the opening day), within the bounds.
    void openPicker();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // "7/3/2025": day, month and year joined by "/" without leading zeros.
    static QString dayText(QDate date);

    // Opens the calendar dialog (non-blocking) and answers the chosen day, or
    // nothing when it is dismissed. The answer is dropped once `context` is gone.
    static void pick(QWidget *parent, Request request, QObject *context, Answer answer);
    // Test seam: the next pick answers `answer` at once (nothing: dismissed)
    // instead of opening the dialog. Answers queue up in order.
    static void answerNext(std::optional<QDate> answer);
    // The last request a pick was made with, bounds applied (tests).
    static std::optional<Request> lastRequest();

Q_SIGNALS:
    void picked(QDate date);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    Config m_config;
    std::optional<QDate> m_date;
};
