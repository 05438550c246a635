#pragma once

#include <QTimeEdit>

// The time field of every form: "HH:mm" in a field styled like the other
// fields (theme colours, rounded, no spin arrows; the arrow keys and, while it
// has focus, the wheel step it). The chosen time is `time()`; `timeChanged`
// reports each change.
class TimePicker : public QTimeEdit
{
    Q_OBJECT
public:
    explicit TimePicker(QTime time = QTime(0, 0), QWidget *parent = nullptr);

    // "HH:mm" of the time shown.
    QString text() const;

    // Room for the whole time after the clock icon, which the spin box leaves out.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    QSize withClock(QSize size) const;
    void applyTheme();
    QAction *m_clock = nullptr;
};
