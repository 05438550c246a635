#pragma once

#include <QWidget>

// A panel rising from the bottom of `window` over a dimmed backdrop, centred
// and at most `maxWidth` wide; a tap on the backdrop closes it, and Esc
// closes the topmost sheet of the window wherever the focus is there (one
// shortcut of the window's, on while one of its sheets is shown). A
// subclass fills panel() and then calls open().
class BottomSheet : public QWidget
{
    Q_OBJECT
public:
    BottomSheet(QWidget *window, int maxWidth, int backdropAlpha);
    ~BottomSheet() override;

    QWidget *panel() const { return m_panel; }
    // Hides the sheet at once and deletes it from the event loop.
    void close();
    // The shown sheet standing highest over `window`; null when none.
    static BottomSheet *topmostIn(QWidget *window);

    // Lets the panel be dragged up and down by its top `handle` pixels: it
    // opens at `opening` of the window's height and stays between `least`
    // and `most` of it (shares from 0 to 1); its height is then no longer
    // the subclass's `panelHeight`.
    void setDraggable(double opening, double least, double most, int handle = 32);
    bool isDraggable() const { return m_most > 0; }
    // The panel's height as a share of the window's, while draggable.
    double heightShare() const { return m_share; }

protected:
    // The panel's height at `width` in a window `available` high.
    virtual int panelHeight(int width, int available) const = 0;
    void open();
    void place();

    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    // Turns the Esc of `window`'s sheets on while one of them is shown:
    // `changed` as `shown` says, the others as they are; made when the first shows.
    static void syncEscape(QWidget *window, const BottomSheet *changed, bool shown);

    QWidget *m_panel;
    int m_maxWidth;
    int m_backdropAlpha;
    double m_share = 0;
    double m_least = 0;
    double m_most = 0;
    int m_handle = 0;
    // The pointer's global height and the share when a drag began; below 0: none.
    int m_dragFrom = -1;
    double m_dragShare = 0;
};
