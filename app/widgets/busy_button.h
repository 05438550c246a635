#pragma once

#include <QIcon>
#include <QPushButton>
#include <QTimer>

// A push button that, while busy, cannot be pressed and shows a spinning
// ring in place of its icon, optionally with another label ("Kaydediliyor...").
// Forms keep it busy from the press until the reply, so one press sends once.
class BusyButton : public QPushButton
{
    Q_OBJECT
public:
    BusyButton(const QIcon &icon, const QString &text, QWidget *parent = nullptr);

    bool isBusy() const { return m_busy; }
    void setBusy(bool busy, const QString &busyText = {});
    // While busy, the label says `busyText` (a step that moved on).
    void setBusyText(const QString &busyText);
    // The icon shown while not busy.
    void setRestingIcon(const QIcon &icon);
    // White on `color`, rounded, `height` px high, the same when disabled.
    void setSolidColor(const QColor &color, int height = 44);
    // The ring's colour; unset, the label's colour, or white on a styled button.
    void setRingColor(const QColor &color);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QIcon m_icon;
    QString m_text;
    QColor m_ringColor;
    bool m_busy = false;
    int m_angle = 0;
    QTimer m_spin;
};
