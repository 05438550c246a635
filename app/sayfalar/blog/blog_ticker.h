#pragma once

#include <QVariantAnimation>
#include <QWidget>

class BlogKategorilerState;
class QLabel;

// "SON DAKİKA": the title of the post at the ticker index; it comes in
// over 500 ms (fading in, sliding up) whenever it changes; the arrows step.
class BlogTicker : public QWidget
{
    Q_OBJECT
public:
    explicit BlogTicker(BlogKategorilerState *state, QWidget *parent = nullptr);

    QString shownTitle() const { return m_title; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void refresh();
    QRect titleRect() const;

    BlogKategorilerState *m_state;
    QString m_title;
    qint64 m_postId = 0;
    double m_progress = 1;
    QVariantAnimation m_animation;
    QWidget *m_label = nullptr;
    QWidget *m_arrows = nullptr;
};
