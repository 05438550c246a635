#pragma once

#include <QWidget>

// A painted widget that reacts to a click, Enter or Space and tracks the
// pointer for its hover look.
class TapTarget : public QWidget
{
    Q_OBJECT
public:
    explicit TapTarget(QWidget *parent = nullptr);
    bool isHovered() const { return m_hovered; }
    // Runs the widget's action, as a click does.
    void click() { onTap(); }

protected:
    virtual void onTap() = 0;
    // Fills the widget with `color` in a rounded rectangle while hovered
    // (for a paintEvent).
    void paintHoverTint(const QColor &color, qreal radius);
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    bool m_hovered = false;
};
