#pragma once

#include <QFont>
#include <QStyledItemDelegate>

class QListView;

// One record of the log viewer: time, level, tag, then the message with its
// repeat count, the context as compact JSON and the error.
class LogRowDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    static constexpr int kTimeWidth = 100;
    static constexpr int kLevelWidth = 64;
    static constexpr int kTagWidth = 130;

    explicit LogRowDelegate(QListView *view);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    struct Layout
    {
        QRect time, level, tag, message, context, error;
        int height = 0;
    };
    Layout layoutFor(const QModelIndex &index, int width) const;

    QListView *m_view;
    QFont m_font;
    QFont m_small;
};
