#pragma once

#include <QWidget>

// A panel rising from the bottom of `window` over a dimmed backdrop, centred
// and at most `maxWidth` wide; Esc or a tap on the backdrop closes it. A
// subclass fills panel() and then calls open().
class BottomSheet : public QWidget
{
    Q_OBJECT
public:
    BottomSheet(QWidget *window, int maxWidth, int backdropAlpha);

    QWidget *panel() const { return m_panel; }
    // Hides the sheet at once and deletes it from the event loop.
    void close();

protected:
    // The panel's height at `width` in a window `available` high.
    virtual int panelHeight(int width, int available) const = 0;
    void open();
    void place();

    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QWidget *m_panel;
    int m_maxWidth;
    int m_backdropAlpha;
};
