#pragma once

#include <QModelIndex>
#include <QObject>
#include <QPersistentModelIndex>
#include <QPoint>

#include <functional>

class QAbstractItemView;

// Swipe from the right edge to the left on a row of a list view: the row
// follows the pointer over a red band with a delete icon; a swipe past
// `threshold` of the row's width completes and runs `onSwiped`, otherwise
// the row slides back. Delegates read the offset to draw the band.
class SwipeToDelete : public QObject
{
    Q_OBJECT
public:
    SwipeToDelete(QAbstractItemView *view,
                  std::function<void(const QModelIndex &)> onSwiped,
                  double threshold = 0.4);

    // How far the row at `index` is drawn to the left (0 when not swiped).
    int offset(const QModelIndex &index) const;
    // Ends a swipe as if the pointer had been released (tests, keyboard).
    void reset();

    // Paints the red band with the icon behind a swiped row.
    static void paintBand(class QPainter &painter, const QRect &row, int offset, double radius = 0);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QAbstractItemView *m_view;
    std::function<void(const QModelIndex &)> m_onSwiped;
    double m_threshold;
    QPersistentModelIndex m_index;
    QPoint m_start;
    int m_offset = 0;
    bool m_dragging = false;
};
