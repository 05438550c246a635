#pragma once

#include "services/blog_post.h"

#include <QVariantAnimation>
#include <QWidget>

// A headline ("MANŞET") card: the picture under a darkening gradient with
// category labels, (wide) the short date, and the title; opens the post.
class BlogHeadlineCard : public QWidget
{
    Q_OBJECT
public:
    BlogHeadlineCard(const BlogPost &post, bool wide, QWidget *parent = nullptr);
    qint64 postId() const { return m_post.id; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    BlogPost m_post;
    bool m_wide;
    double m_hover = 0;
    QVariantAnimation m_animation;
};
