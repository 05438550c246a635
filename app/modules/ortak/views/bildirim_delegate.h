#pragma once

#include <QStyledItemDelegate>

class SwipeToDelete;

// Paints one notification card: category tile, chip, priority badge,
// unread dot, title, two lines of body, age and sender.
class BildirimDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit BildirimDelegate(QObject *parent = nullptr);
    void setSwipe(const SwipeToDelete *swipe) { m_swipe = swipe; }

    void paint(QPainter *painter,
               const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    static constexpr int kAralik = 4;

private:
    const SwipeToDelete *m_swipe = nullptr;
};
