#pragma once

#include "widgets/hover_card.h"

#include <QStyledItemDelegate>

struct BlogPost;

// Paints the post cards of the blog lists: picture, labels, date and title
// (and excerpt and author on the large cards), on a hover card's box.
class BlogCardDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    enum class Kind {
        narrowGrid,   // narrow blog home: picture on the upper 3/5, date, title
        wideFeatured, // wide blog home's first post: picture left, text right
        wideGrid,     // wide blog home: 5:3 picture, categories, short date, title
        listHeadline, // post list's first post: 5:3 picture, date, title, excerpt, author
        listGrid,     // post list: picture on the upper 3/5, date, title
    };

    explicit BlogCardDelegate(Kind kind, QObject *parent = nullptr);
    Kind kind() const { return m_kind; }

    static HoverCard::Config cardConfig(Kind kind);
    // The card's height at a width; `aspect` (width / height) for the grid kinds.
    static int cardHeight(Kind kind, int width, double aspect, const BlogPost *post = nullptr);
    static int imageCacheWidth(Kind kind);

    // Paints `post` as a `kind` card into `rect`, `hover` 0..1.
    static void
    paintCard(QPainter &painter, const QRectF &rect, const BlogPost &post, Kind kind, double hover);

    void paint(QPainter *painter,
               const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    Kind m_kind;
};
