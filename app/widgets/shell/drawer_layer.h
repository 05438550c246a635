#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>

class QVariantAnimation;

// A side drawer laid over its host: a dimmed scrim and a panel that slides
// in from the start or the end edge. A press on the scrim or Esc closes it.
class DrawerLayer : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kWidth = 304;
    static constexpr int kSlideMs = 220;

    DrawerLayer(QWidget *host, QWidget *panel, bool atEnd);

    QWidget *panel() const { return m_panel; }
    bool atEnd() const { return m_atEnd; }
    // Slides out, then deletes itself; `closed` is sent at once.
    void dismiss();

Q_SIGNALS:
    void closed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    int panelWidth() const;
    QRect panelRect(double shown) const;
    void place();

    QPointer<QWidget> m_panel;
    bool m_atEnd;
    bool m_closing = false;
    double m_shown = 0;
    QVariantAnimation *m_slide = nullptr;
};
