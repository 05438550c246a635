/*
 * Drives the date field, the time field and the day stepper through clicks, keys and direct calls,
 * and compares their text, stored value and signals. The clock is fixed before each test, so
 * "today" is 7 March 2025 throughout. Calendars are answered in one of two ways: a callback
 * registered with DialogDriver handles the real dialog, or DatePicker::answerNext() supplies the
 * day without one. Either must be set up before the picker is opened. The theme is shared by the
 * whole run, so tests that switch to dark go back to light at their end.
 */
#include "support/screenshots.h"
#include "support/test_main.h"

#include "core/clock.h"
#include "theme/app_colors.h"
#include "theme/app_theme.h"
#include "widgets/date_picker.h"
#include "widgets/day_stepper.h"
#include "widgets/icons/app_fonts.h"
#include "widgets/overlay/dialog_driver.h"
#include "widgets/time_picker.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QDialog>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

using OptDate = std::optional<QDate>;
// The test tables store their columns by metatype, so both types have to be declared at file scope
// before addColumn() and QFETCH use them.
Q_DECLARE_METATYPE(OptDate)
Q_DECLARE_METATYPE(DayStepper::Mode)

namespace {
// Builds a config from bounds and an optional day, leaving the other fields at their defaults for
// the caller to change. screenshots() passes null days as bounds.
DatePicker::Config bounded(QDate first, QDate last, OptDate date = std::nullopt)
{
    DatePicker::Config c;
    c.first = first;
    c.last = last;
    c.date = date;
    return c;
}

// The calendar the next dialog shows: its bounds and day, then dismissed.
struct SeenCalendar
{
    // These stay null when the dialog holds no calendar named "takvim".
    QDate min, max, selected;
    // Written before the rest, whatever the dialog is, so a test can wait on it to learn that the
    // callback has run.
    QString dialog;
};

// Registers a callback for the next dialog, so it must be called before the action that opens one.
// `seen` is captured by reference and has to outlive that dialog; `choose` is copied because the
// callback runs after this function has returned. Without a day to choose, or without the
// calendar, the dialog is rejected.
void watchNextCalendar(SeenCalendar &seen, std::optional<QDate> choose = std::nullopt)
{
    DialogDriver::instance().onNextDialog([&seen, choose](QDialog *d) {
        seen.dialog = d->objectName();
        if (auto *cal = d->findChild<QCalendarWidget *>(QStringLiteral("takvim"))) {
            seen.min = cal->minimumDate();
            seen.max = cal->maximumDate();
            seen.selected = cal->selectedDate();
            if (choose) {
                cal->setSelectedDate(*choose);
                d->accept();
                // Leaves before the reject() below, which would otherwise follow the accept().
                return;
            }
        }
        d->reject();
    });
}
} // namespace

class PickersTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Runs once, before the first test. The fonts are registered before the theme is applied, and
    // both stay in force for the tests that follow.
    void initTestCase()
    {
        AppFonts::registerAll();
        AppTheme::apply(AppTheme::lightTheme());
    }
    // Runs before each test and each table row. 7 March 2025 is a Friday, in the week from Monday
    // the 3rd to Sunday the 9th; the expected texts below are worked out from that.
    void init()
    {
        Clock::setSource([] { return QDateTime(QDate(2025, 3, 7), QTime(10, 30)); });
    }
    // Runs after each test, also after a failed one, so the fixed day does not stay behind for
    // other test classes.
    void cleanup() { Clock::setSource({}); }

    void shownText_data()
    {
        QTest::addColumn<OptDate>("date");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("shown");
        QTest::newRow("single-digit day and month")
            << OptDate(QDate(2025, 3, 7)) << QString() << QString() << "7/3/2025";
        QTest::newRow("two-digit day and month")
            << OptDate(QDate(2025, 12, 31)) << QString() << QString() << "31/12/2025";
        QTest::newRow("single-digit day, two-digit month")
            << OptDate(QDate(2024, 10, 5)) << QString() << QString() << "5/10/2024";
        QTest::newRow("first of January")
            << OptDate(QDate(2026, 1, 1)) << QString() << QString() << "1/1/2026";
        QTest::newRow("prefixed") << OptDate(QDate(2025, 3, 5)) << "Tarih: " << QString()
                                  << "Tarih: 5/3/2025";
        QTest::newRow("month name") << OptDate(QDate(2025, 10, 6)) << QString() << "d MMMM yyyy"
                                    << "6 Ekim 2025";
        // With no day the prefix is dropped as well: the field shows the placeholder alone, not
        // "Tarih: Tarih seçin".
        QTest::newRow("empty: the placeholder")
            << OptDate() << "Tarih: " << QString() << "Tarih seçin";
    }
    void shownText()
    {
        QFETCH(OptDate, date);
        QFETCH(QString, prefix);
        QFETCH(QString, format);
        QFETCH(QString, shown);
        // The bounds contain the day of each row, so clamping plays no part in the text.
        DatePicker::Config c = bounded(QDate(2020, 1, 1), QDate(2030, 1, 1), date);
        c.prefix = prefix;
        // An empty format in the table means that the config's own default is kept, which writes
        // day and month without leading zeros.
        if (!format.isEmpty())
            c.format = format;
        DatePicker field(c);
        QCOMPARE(field.text(), shown);
    }

    // The calendar opens on the chosen day, else the opening day, else
    // today, always within its bounds.
    void calendarOpensWithinItsBounds_data()
    {
        QTest::addColumn<QDate>("first");
        QTest::addColumn<QDate>("last");
        QTest::addColumn<OptDate>("date");
        QTest::addColumn<QDate>("opening");
        QTest::addColumn<QDate>("selected");
        const QDate first(2020, 1, 1), last(2025, 12, 31);
        QTest::newRow("chosen day")
            << first << last << OptDate(QDate(2023, 4, 9)) << QDate() << QDate(2023, 4, 9);
        QTest::newRow("no day: today")
            << first << last << OptDate() << QDate() << QDate(2025, 3, 7);
        // The opening day, 7 March 2011, lies before the first day, so the calendar starts on 1
        // January 2020 rather than falling back to today.
        QTest::newRow("no day: the opening day")
            << first << last << OptDate() << QDate(2011, 3, 7) << first;
        QTest::newRow("opening inside")
            << first << last << OptDate() << QDate(2021, 6, 1) << QDate(2021, 6, 1);
        QTest::newRow("stored day before the first")
            << first << last << OptDate(QDate(1975, 5, 5)) << QDate() << first;
        // This row shortens the range: the last day is 1 January 2024, and the stored 5 May 2025
        // is brought back to it.
        QTest::newRow("stored day after the last")
            << first << QDate(2024, 1, 1) << OptDate(QDate(2025, 5, 5)) << QDate()
            << QDate(2024, 1, 1);
    }
    void calendarOpensWithinItsBounds()
    {
        QFETCH(QDate, first);
        QFETCH(QDate, last);
        QFETCH(OptDate, date);
        QFETCH(QDate, opening);
        QFETCH(QDate, selected);
        DatePicker::Config c = bounded(first, last, date);
        // A null day in the table means that no opening callback is set. The callback copies the
        // day, so it does not depend on this scope.
        if (opening.isValid())
            c.opening = [opening] {
                return opening;
            };
        DatePicker field(c);
        field.show();
        SeenCalendar seen;
        // Has to come before openPicker(), or the calendar would open with nobody to dismiss it.
        watchNextCalendar(seen);
        QSignalSpy picked(&field, &DatePicker::picked);
        field.openPicker();
        // Runs the event loop until the callback has filled `seen`. The checks after it need no
        // wait, since the bounds and the day are written in the same callback.
        QTRY_COMPARE(seen.dialog, QStringLiteral("tarihSecici"));
        QCOMPARE(seen.min, first);
        QCOMPARE(seen.max, last);
        QCOMPARE(seen.selected, selected);
        // The request already carries the clamped day, so the clamping is done before the calendar
        // widget gets it.
        QCOMPARE(DatePicker::lastRequest()->initial, selected);
        // Dismissed: nothing picked, the stored day kept as it was.
        QCOMPARE(picked.count(), 0);
        // Clamping is for the calendar alone: the stored 5 May 1975 is shown as 1 January 2020 but
        // is still what date() returns after a dismissal.
        QCOMPARE(field.date(), date);
    }

    void aClickOpensTheCalendarAndAChoiceIsPicked()
    {
        DatePicker field(bounded(QDate(2020, 1, 1), QDate(2030, 1, 1)));
        field.resize(260, 48);
        field.show();
        // The click is sent once the window is on screen, so that the field has its final size and
        // can receive it.
        QVERIFY(QTest::qWaitForWindowExposed(&field));
        SeenCalendar seen;
        watchNextCalendar(seen, QDate(2026, 2, 3));
        QSignalSpy picked(&field, &DatePicker::picked);
        QTest::mouseClick(&field, Qt::LeftButton);
        // The choice arrives through the event loop, so the count is waited for. The value, the
        // stored day and the text can then be compared directly.
        QTRY_COMPARE(picked.count(), 1);
        QCOMPARE(picked.at(0).at(0).toDate(), QDate(2026, 2, 3));
        QCOMPARE(field.date(), OptDate(QDate(2026, 2, 3)));
        QCOMPARE(field.text(), QStringLiteral("3/2/2026"));
        // Enter opens it too.
        watchNextCalendar(seen);
        QTest::keyClick(&field, Qt::Key_Return);
        // A dismissed calendar sends no signal to wait for, so the driver's pending count is
        // watched instead.
        QTRY_COMPARE(DialogDriver::instance().pending(), 0);
        // Still 1 from the first calendar: the second one was given no day to choose and was
        // rejected.
        QCOMPARE(picked.count(), 1);
    }

    // The seam answers without a dialog: a day inside the bounds is picked;
    // nothing, or a day the calendar would not offer, is a dismissal.
    void seamAnswers_data()
    {
        QTest::addColumn<OptDate>("answer");
        QTest::addColumn<OptDate>("result");
        QTest::newRow("a day") << OptDate(QDate(2024, 2, 29)) << OptDate(QDate(2024, 2, 29));
        QTest::newRow("dismissed") << OptDate() << OptDate(QDate(2023, 1, 1));
        // An answer past the last day is dropped, not clamped: the field keeps 1 January 2023
        // instead of moving to 1 January 2030. This differs from a stored day outside the bounds,
        // which the calendar clamps.
        QTest::newRow("outside the bounds")
            << OptDate(QDate(2031, 1, 1)) << OptDate(QDate(2023, 1, 1));
    }
    void seamAnswers()
    {
        QFETCH(OptDate, answer);
        QFETCH(OptDate, result);
        DatePicker field(bounded(QDate(2020, 1, 1), QDate(2030, 1, 1), QDate(2023, 1, 1)));
        QSignalSpy picked(&field, &DatePicker::picked);
        // The answer is queued before openPicker(), which uses it up at once; that is why the
        // checks below do not wait.
        DatePicker::answerNext(answer);
        field.openPicker();
        // Answer and result are equal just in the row where the day is accepted. In the other two
        // the result is the day stored at the start, so no signal is expected.
        QCOMPARE(picked.count(), answer == result ? 1 : 0);
        QCOMPARE(field.date(), result);
        QVERIFY(!QApplication::activeModalWidget());
    }

    // An answer that arrives after its asker is gone does nothing.
    void answerAfterTheAskerIsGone()
    {
        // The asker is separate from the host window, so it can be deleted while the dialog and
        // its parent live on.
        auto *asker = new QObject;
        bool answered = false;
        QWidget host;
        host.show();
        // A QPointer turns null if the dialog is deleted. The callback below just stores it and
        // neither accepts nor rejects, which leaves the dialog open for the steps that follow.
        QPointer<QDialog> dialog;
        DialogDriver::instance().onNextDialog([&](QDialog *d) { dialog = d; });
        DatePicker::pick(
            &host, {QDate(2025, 3, 7), {}, {}}, asker, [&](OptDate) { answered = true; });
        QTRY_VERIFY(dialog);
        // The order is the point of the test: the asker goes first, and the dialog is accepted
        // afterwards. `answered` would turn true if the callback still ran.
        delete asker;
        dialog->accept();
        QVERIFY(!answered);
    }

    void timePickerShowsHoursAndMinutes()
    {
        TimePicker picker(QTime(9, 5));
        // Hours and minutes are padded to two digits, unlike the days and months of the date
        // field.
        QCOMPARE(picker.text(), QStringLiteral("09:05"));
        QCOMPARE(picker.displayFormat(), QStringLiteral("HH:mm"));
        QCOMPARE(picker.buttonSymbols(), QAbstractSpinBox::NoButtons);
        picker.show();
        picker.setFocus();
        QSignalSpy changed(&picker, &QTimeEdit::timeChanged);
        // The Up key changes the section that is current, so the hour is selected first: 09:05
        // becomes 10:05 and the minutes stay.
        picker.setCurrentSection(QDateTimeEdit::HourSection);
        QTest::keyClick(&picker, Qt::Key_Up);
        QCOMPARE(picker.text(), QStringLiteral("10:05"));
        QCOMPARE(changed.count(), 1);
        // Tall enough for its text at the theme's font: nothing cut.
        QVERIFY(picker.sizeHint().height() >= 46);
        QVERIFY(picker.sizeHint().height() >= picker.fontMetrics().height() + 8);
        // A null time shows as midnight; this field has no empty state like the date field's
        // placeholder.
        QCOMPARE(TimePicker(QTime()).text(), QStringLiteral("00:00"));
    }

    void dayStepperSteps_data()
    {
        QTest::addColumn<DayStepper::Mode>("mode");
        QTest::addColumn<QDate>("start");
        QTest::addColumn<int>("direction");
        QTest::addColumn<QDate>("landed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("caption");
        using M = DayStepper::Mode;
        QTest::newRow("next day across a month end")
            << M::previousTodayNext << QDate(2025, 2, 28) << 1 << QDate(2025, 3, 1) << "1/3/2025"
            << "Cumartesi";
        QTest::newRow("previous day across a year end")
            << M::previousNext << QDate(2026, 1, 1) << -1 << QDate(2025, 12, 31) << "31/12/2025"
            << "Çarşamba";
        // 2024 is a leap year, so the day after 28 February is the 29th. The first row makes the
        // same step in 2025 and lands on 1 March.
        QTest::newRow("leap day") << M::previousNext << QDate(2024, 2, 28) << 1
                                  << QDate(2024, 2, 29) << "29/2/2024"
                                  << "Perşembe";
        QTest::newRow("next day across a year end (picker mode)")
            << M::picker << QDate(2025, 12, 31) << 1 << QDate(2026, 1, 1) << "1/1/2026"
            << "Perşembe";
        // A week is held as its Monday. 24 December 2025 is a Wednesday in the week of the 22nd,
        // so one step lands on the 29th, and the text runs on to Sunday, 4 January.
        QTest::newRow("next week across a year end")
            << M::week << QDate(2025, 12, 24) << 1 << QDate(2025, 12, 29) << "29/12 - 4/1"
            << "Hafta";
        // 5 March 2025 belongs to the week of Monday the 3rd; one step back gives 24 February,
        // with 2 March as its Sunday.
        QTest::newRow("previous week across a month end")
            << M::week << QDate(2025, 3, 5) << -1 << QDate(2025, 2, 24) << "24/2 - 2/3"
            << "Hafta";
        // A month is held as its first day. 31 January counts as 1 January, so the step gives 1
        // February; adding a month to the 31st itself would give 28 February.
        QTest::newRow("next month from its last day")
            << M::month << QDate(2025, 1, 31) << 1 << QDate(2025, 2, 1) << "Şubat 2025" << "Ay";
        QTest::newRow("previous month across a year end")
            << M::month << QDate(2025, 1, 15) << -1 << QDate(2024, 12, 1) << "Aralık 2024" << "Ay";
        // A year is held as 1 January, so the missing 29 February 2025 does not matter.
        QTest::newRow("next year from a leap day")
            << M::year << QDate(2024, 2, 29) << 1 << QDate(2025, 1, 1) << "2025" << "Yıl";
        QTest::newRow("previous year") << M::year << QDate(2025, 7, 1) << -1 << QDate(2024, 1, 1)
                                       << "2024" << "Yıl";
    }
    void dayStepperSteps()
    {
        QFETCH(DayStepper::Mode, mode);
        QFETCH(QDate, start);
        QFETCH(int, direction);
        QFETCH(QDate, landed);
        QFETCH(QString, shown);
        QFETCH(QString, caption);
        DayStepper stepper({mode});
        stepper.setDate(start);
        stepper.show();
        // The spy is made after setDate(), so that the count covers the click alone.
        QSignalSpy changed(&stepper, &DayStepper::dateChanged);
        // The sign of the direction picks the button. The config has no bounds, so both buttons
        // can be clicked in each row.
        auto *button = stepper.findChild<QToolButton *>(
            direction < 0 ? QStringLiteral("dayPrevious") : QStringLiteral("dayNext"));
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toDate(), landed);
        QCOMPARE(stepper.date(), landed);
        QCOMPARE(stepper.text(), shown);
        QCOMPARE(stepper.caption(), caption);
        // This child is a button in picker mode and a label in month mode. It is therefore looked
        // up as a plain QWidget and its text read through the property system.
        const auto *label = stepper.findChild<QWidget *>(QStringLiteral("dayText"));
        QCOMPARE(label->property("text").toString(), shown);
        // Only the first mode has the today button.
        QCOMPARE(stepper.findChild<QToolButton *>(QStringLiteral("dayToday")) != nullptr,
                 mode == DayStepper::Mode::previousTodayNext);
    }

    // Patterns of the day's text and of the line under it, in Turkish.
    void dayStepperPatterns_data()
    {
        QTest::addColumn<QString>("dayPattern");
        QTest::addColumn<QString>("captionPattern");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("caption");
        QTest::newRow("short day and weekday, long date") << "dd MMM, ddd"
                                                          << "dd MMMM yyyy"
                                                          << "13 Ara, Paz"
                                                          << "13 Aralık 2026";
        // Empty patterns fall back to the plain date and the weekday's name; 13 December 2026 is a
        // Sunday.
        QTest::newRow("none") << QString() << QString() << "13/12/2026" << "Pazar";
    }
    void dayStepperPatterns()
    {
        QFETCH(QString, dayPattern);
        QFETCH(QString, captionPattern);
        QFETCH(QString, shown);
        QFETCH(QString, caption);
        DayStepper::Config config{DayStepper::Mode::picker};
        config.dayPattern = dayPattern;
        config.captionPattern = captionPattern;
        DayStepper day(config);
        day.setDate(QDate(2026, 12, 13));
        QCOMPARE(day.text(), shown);
        QCOMPARE(day.caption(), caption);
        // The accessors above and the child widgets are checked separately, so a text that is
        // worked out but not passed on to the screen is caught.
        QCOMPARE(day.findChild<QWidget *>(QStringLiteral("dayText"))->property("text").toString(), shown);
        QCOMPARE(day.findChild<QLabel *>(QStringLiteral("dayCaption"))->text(), caption);
    }

    void dayStepperStartsTodayAndGoesBack()
    {
        // No day is set, so the stepper takes the clock's today.
        DayStepper day({DayStepper::Mode::previousTodayNext});
        QCOMPARE(day.date(), QDate(2025, 3, 7));
        QCOMPARE(day.text(), QStringLiteral("7/3/2025"));
        QCOMPARE(day.caption(), QStringLiteral("Cuma"));
        // Two steps lead to 9 March before the spy exists. The click on today then has to go back
        // two days in a single signal.
        day.step(1);
        day.step(1);
        QSignalSpy changed(&day, &DayStepper::dateChanged);
        QTest::mouseClick(day.findChild<QToolButton *>(QStringLiteral("dayToday")), Qt::LeftButton);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(day.date(), QDate(2025, 3, 7));
        // The week starts on the Monday of today's week.
        DayStepper week({DayStepper::Mode::week});
        QCOMPARE(week.date(), QDate(2025, 3, 3));
        QCOMPARE(week.text(), QStringLiteral("3/3 - 9/3"));
    }

    // Month and year: the first day of the period, "Mart 2025", steps that
    // stop at the bounds' periods, and their own "today" when asked for.
    void dayStepperMonthAndYear()
    {
        // The bounds fall inside their months, on 10 January and 20 April, yet both months can be
        // reached in full. The final `true` asks for the today button, which month mode does not
        // have by itself.
        DayStepper month({DayStepper::Mode::month, QDate(2025, 1, 10), QDate(2025, 4, 20), {}, true});
        QCOMPARE(month.date(), QDate(2025, 3, 1));
        QCOMPARE(month.text(), QStringLiteral("Mart 2025"));
        month.step(1);
        QCOMPARE(month.date(), QDate(2025, 4, 1));
        // April holds the last bound, so the next button is off. step() called directly is held
        // back as well, as the repeated 1 April below shows.
        QVERIFY(!month.findChild<QToolButton *>(QStringLiteral("dayNext"))->isEnabled());
        month.step(1);
        QCOMPARE(month.date(), QDate(2025, 4, 1));
        // 31 January becomes 1 January. That lies before the bound of 10 January but is accepted,
        // because bounds are compared by month.
        month.setDate(QDate(2025, 1, 31));
        QCOMPARE(month.date(), QDate(2025, 1, 1));
        QVERIFY(!month.findChild<QToolButton *>(QStringLiteral("dayPrevious"))->isEnabled());
        QSignalSpy changed(&month, &DayStepper::dateChanged);
        auto *today = month.findChild<QToolButton *>(QStringLiteral("dayToday"));
        QVERIFY(today);
        QCOMPARE(today->toolTip(), QStringLiteral("Bu ay"));
        QTest::mouseClick(today, Qt::LeftButton);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(month.date(), QDate(2025, 3, 1));

        DayStepper year({DayStepper::Mode::year});
        QCOMPARE(year.date(), QDate(2025, 1, 1));
        QCOMPARE(year.text(), QStringLiteral("2025"));
        QCOMPARE(year.caption(), QStringLiteral("Yıl"));
        // The today button was not asked for here, so it is not created at all, rather than being
        // hidden.
        QVERIFY(!year.findChild<QToolButton *>(QStringLiteral("dayToday")));
    }

    // The period's text and its caption in the mode's text colours, through a
    // change of mode, with no sheets of their own.
    void dayStepperFollowsTheMode()
    {
        DayStepper month({.mode = DayStepper::Mode::month});
        month.show();
        QVERIFY(QTest::qWaitForWindowExposed(&month));
        auto *text = month.findChild<QLabel *>(QStringLiteral("dayText"));
        auto *caption = month.findChild<QLabel *>(QStringLiteral("dayCaption"));
        QVERIFY(text && caption);
        // Dark comes between two light passes: the labels must follow the change in both
        // directions, and the last pass leaves the light theme for the tests after this one.
        for (const bool dark : {false, true, false}) {
            AppTheme::apply(dark ? AppTheme::darkTheme() : AppTheme::lightTheme());
            // Makes sure that the style has been applied to the labels before their palettes are
            // read.
            text->ensurePolished();
            caption->ensurePolished();
            QCOMPARE(text->palette().color(QPalette::WindowText), AppColors::of(dark).textPrimary);
            QCOMPARE(caption->palette().color(QPalette::WindowText), AppColors::of(dark).textMuted);
        }
        // An empty sheet on each label shows that the colours did not come from a style sheet set
        // on the label itself.
        QVERIFY(text->styleSheet().isEmpty());
        QVERIFY(caption->styleSheet().isEmpty());
    }

    // Centred: the previous step, the month's text in the middle, the next
    // step; no icon and no caption.
    void dayStepperCentred()
    {
        DayStepper month({.mode = DayStepper::Mode::month, .centred = true});
        // A fixed width of 600 leaves room to spare around the text, which the position checks
        // below depend on.
        month.resize(600, month.sizeHint().height());
        month.show();
        QVERIFY(QTest::qWaitForWindowExposed(&month));
        auto *previous = month.findChild<QToolButton *>(QStringLiteral("dayPrevious"));
        auto *next = month.findChild<QToolButton *>(QStringLiteral("dayNext"));
        auto *text = month.findChild<QLabel *>(QStringLiteral("dayText"));
        QVERIFY(previous && next && text);
        // The caption label still exists in this layout but is hidden, so the lookup finds it and
        // visibility is what gets checked.
        QVERIFY(!month.findChild<QLabel *>(QStringLiteral("dayCaption"))->isVisible());
        QVERIFY(previous->geometry().right() < text->geometry().left());
        QVERIFY(text->geometry().right() < next->geometry().left());
        // The mask drops any vertical flags, so that the horizontal one is compared alone.
        QCOMPARE(text->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
        // The text's centre may be up to 4 pixels away from x = 300, the middle of the stepper.
        QVERIFY(std::abs(text->geometry().center().x() - month.width() / 2) <= 4);
        QCOMPARE(text->text(), DayStepper::monthText(month.date()));
    }

    // "Bugün" in the bounded picker: back to today, and off while today lies
    // outside the bounds.
    void dayStepperPickerToday()
    {
        DayStepper day({DayStepper::Mode::picker, QDate(2025, 3, 1), QDate(2025, 3, 31), {}, true});
        day.show();
        // Moves away from today, still inside the bounds, so that the click on the button has a
        // change to report.
        day.setDate(QDate(2025, 3, 20));
        auto *today = day.findChild<QToolButton *>(QStringLiteral("dayToday"));
        QVERIFY(today);
        QCOMPARE(today->toolTip(), QStringLiteral("Bugün"));
        QVERIFY(today->isEnabled());
        QSignalSpy changed(&day, &DayStepper::dateChanged);
        QTest::mouseClick(today, Qt::LeftButton);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(day.date(), QDate(2025, 3, 7));
        // Today, 7 March, lies before these bounds. The stepper starts on the first allowed day, 1
        // April, and the today button exists but is disabled.
        DayStepper later({DayStepper::Mode::picker, QDate(2025, 4, 1), QDate(2025, 4, 30), {}, true});
        QVERIFY(!later.findChild<QToolButton *>(QStringLiteral("dayToday"))->isEnabled());
        QCOMPARE(later.date(), QDate(2025, 4, 1));
    }

    // The picker mode: tapping the day opens a calendar within the bounds;
    // the steps stop at the bounds.
    void dayStepperPickerIsBounded()
    {
        DayStepper day({DayStepper::Mode::picker, QDate(2025, 3, 1), QDate(2025, 3, 8)});
        day.show();
        QSignalSpy changed(&day, &DayStepper::dateChanged);
        // The answer is the first bound itself, which shows that the bounds are inclusive and
        // brings the stepper to the edge for the checks below.
        DatePicker::answerNext(QDate(2025, 3, 1));
        QTest::mouseClick(day.findChild<QAbstractButton *>(QStringLiteral("dayText")),
                          Qt::LeftButton);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(day.date(), QDate(2025, 3, 1));
        // The request keeps the day shown before the answer, 7 March, and not the day that was
        // picked.
        QCOMPARE(DatePicker::lastRequest()->initial, QDate(2025, 3, 7));
        QCOMPARE(DatePicker::lastRequest()->first, QDate(2025, 3, 1));
        QCOMPARE(DatePicker::lastRequest()->last, QDate(2025, 3, 8));
        auto *previous = day.findChild<QToolButton *>(QStringLiteral("dayPrevious"));
        QVERIFY(!previous->isEnabled());
        // The step is called directly, past the disabled button, and still does not leave the
        // bounds.
        day.step(-1);
        QCOMPARE(day.date(), QDate(2025, 3, 1));
        day.setDate(QDate(2025, 3, 8));
        QVERIFY(!day.findChild<QToolButton *>(QStringLiteral("dayNext"))->isEnabled());
        // Still 1 from the picked day: neither the step held at the bound nor setDate(), which
        // moved from 1 to 8 March, sends dateChanged.
        QCOMPARE(changed.count(), 1);
        // Dismissed: the day stays.
        DatePicker::answerNext(std::nullopt);
        QTest::mouseClick(day.findChild<QAbstractButton *>(QStringLiteral("dayText")),
                          Qt::LeftButton);
        QCOMPARE(day.date(), QDate(2025, 3, 8));
        QCOMPARE(changed.count(), 1);
    }

    void screenshots_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }
    void screenshots()
    {
        QFETCH(bool, dark);
        // Pictures are saved on request: without this variable each row is skipped before the
        // theme is touched.
        if (qEnvironmentVariableIsEmpty("NUVELA_SCREENSHOTS"))
            QSKIP("NUVELA_SCREENSHOTS not set");
        AppTheme::apply(AppTheme::theme(dark));
        QWidget page;
        // A plain QWidget does not fill its background by default; with this the page is painted
        // in the theme's colour behind the fields.
        page.setAutoFillBackground(true);
        auto *column = new QVBoxLayout(&page);
        // Widgets added to the layout become children of the page and are deleted with it, so the
        // bare `new` here and below needs no cleanup.
        column->addWidget(new DatePicker(bounded({}, {})));
        column->addWidget(new DatePicker(bounded({}, {}, QDate(2025, 3, 7))));
        DatePicker::Config labelled = bounded({}, {}, QDate(2025, 10, 6));
        labelled.label = QStringLiteral("Başlangıç");
        labelled.format = QStringLiteral("d MMMM yyyy");
        column->addWidget(new DatePicker(labelled));
        column->addWidget(new TimePicker(QTime(23, 59)));
        // One stepper per mode, all built after the theme was applied. The bounded picker with its
        // today button is added on its own below, since it needs more than a mode.
        for (auto mode : {DayStepper::Mode::previousTodayNext,
                          DayStepper::Mode::previousNext,
                          DayStepper::Mode::picker,
                          DayStepper::Mode::week,
                          DayStepper::Mode::month,
                          DayStepper::Mode::year})
            column->addWidget(new DayStepper({mode}));
        column->addWidget(new DayStepper({DayStepper::Mode::picker, QDate(2025, 1, 1), QDate(2025, 6, 30), {}, true}));
        column->addStretch(1);
        for (int width : {500, 900, 1400})
            TestSupport::saveScreenshot(
                &page, QStringLiteral("pickers_%1").arg(dark ? u"dark" : u"light"), width, 900);
        // Goes back to light after the dark row too, because initTestCase() applies the theme just
        // once for the whole class.
        AppTheme::apply(AppTheme::lightTheme());
    }
};

NUVELA_REGISTER_TEST(PickersTest);
#include "pickers_test.moc"
