#pragma once

#include <QLayout>
#include <QList>

// Lays its items out in rows, left to right, starting a new row when the
// next item does not fit; items are `spacing` apart, rows `rowSpacing`
// (the same as `spacing` unless given). Items keep their size hint unless
// an item width is set (a fixed width, or kFullRow for one item per row at
// the whole width).
class FlowLayout : public QLayout
{
public:
    explicit FlowLayout(QWidget *parent = nullptr, int spacing = 12, int rowSpacing = -1);
    ~FlowLayout() override;

    // Removes every item and deletes the widgets they hold.
    void clear();

    static constexpr int kFullRow = -1;
    // 0: each item's size hint.
    void setItemWidth(int width)
    {
        m_itemWidth = width;
        invalidate();
    }

    void addItem(QLayoutItem *item) override;
    int count() const override { return int(m_items.size()); }
    QLayoutItem *itemAt(int index) const override { return m_items.value(index); }
    QLayoutItem *takeAt(int index) override;
    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return arrange(QRect(0, 0, width, 0), false); }
    QSize minimumSize() const override;
    QSize sizeHint() const override { return minimumSize(); }
    void setGeometry(const QRect &rect) override;

private:
    int arrange(const QRect &rect, bool apply) const;

    QList<QLayoutItem *> m_items;
    int m_itemWidth = 0;
    int m_rowSpacing;
};
