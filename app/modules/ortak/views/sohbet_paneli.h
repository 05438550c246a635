#pragma once

#include <QWidget>

#include <memory>

class MesajlasmaController;
class QPropertyAnimation;
class SohbetDetayView;

// The modal panel of an open conversation over the whole window: a 35 %
// black barrier and the conversation screen sliding in from the right.
class SohbetPaneli : public QWidget
{
    Q_OBJECT
public:
    SohbetPaneli(std::shared_ptr<MesajlasmaController> ctrl, qint64 sohbetId, QWidget *window);

    SohbetDetayView *detay() const { return m_detay; }
    void kapat();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void yerlestir();

    QWidget *m_yuzey = nullptr;
    SohbetDetayView *m_detay = nullptr;
    QPropertyAnimation *m_kayma = nullptr;
};
