#pragma once

#include "blog_card_delegate.h"

#include <QHash>
#include <QTimer>
#include <QWidget>

#include <optional>

class BlogPostListModel;

// The cards of a post list in one widget that sits in the page's scroll
// area: an optional full-width first card, then rows of `columns` cards.
// Only the cards in the exposed area are painted; heights follow the width.
class BlogPostGrid : public QWidget
{
    Q_OBJECT
public:
    struct Spec
    {
        std::optional<BlogCardDelegate::Kind> featured;
        BlogCardDelegate::Kind grid = BlogCardDelegate::Kind::narrowGrid;
        int columns = 2;
        int spacing = 12;
        double aspect = 0.68; // width / height of a grid card
    };

    BlogPostGrid(BlogPostListModel *model, Spec spec, QWidget *parent = nullptr);

    void setSpec(Spec spec);
    const Spec &spec() const { return m_spec; }
    BlogPostListModel *model() const { return m_model; }
    QRect cardRect(int row) const;
    int rowAt(const QPoint &point) const;
    // Rows painted by the last paint (for the performance checks).
    int lastPaintedCount() const { return m_lastPainted; }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

Q_SIGNALS:
    void activated(int row);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    struct Geometry
    {
        int featuredHeight = 0;
        int cardWidth = 0;
        int cardHeight = 0;
    };
    Geometry geometryAt(int width) const;
    void setHovered(int row);
    void stepHover();
    void relayout();

    BlogPostListModel *m_model;
    Spec m_spec;
    BlogCardDelegate m_delegate;
    int m_hovered = -1;
    QHash<int, double> m_hover; // row -> 0..1
    QTimer m_hoverTimer;
    int m_lastPainted = 0;
};
