#pragma once

#include <QColor>
#include <QTimer>
#include <QWidget>

// A spinning arc while something loads; still when animations are off.
class BusyIndicator : public QWidget
{
    Q_OBJECT
public:
    explicit BusyIndicator(int size = 36, QWidget *parent = nullptr);
    // Invalid: the theme's primary colour.
    void setColor(const QColor &color);
    QSize sizeHint() const override { return {m_size, m_size}; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    int m_size;
    QColor m_color;
    QTimer m_timer;
    int m_angle = 0;
};
