#pragma once

#include <QTimer>
#include <QWidget>

// A circular indeterminate progress indicator of a fixed diameter.
class ProgressSpinner : public QWidget
{
    Q_OBJECT
public:
    explicit ProgressSpinner(int diameter = 28,
                             const QColor &color = {},
                             QWidget *parent = nullptr);
    void setColor(const QColor &color);
    QSize sizeHint() const override;

    // Draws one frame of a spinner into `rect` (delegates and painted views).
    static void paint(QPainter &painter, const QRectF &rect, const QColor &color, int angle);

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    int m_diameter;
    QColor m_color;
    int m_angle = 0;
    QTimer m_timer;
};
