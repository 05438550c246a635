#pragma once

#include "ogrenci_karti.h"

#include <QStyledItemDelegate>

// One student card: tick box, avatar ringed in the tag colour, name, class
// line, online badge, tag and group chips, the information chips and the
// menu button.
class OgrenciKartDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    enum class Alan { kart, secim, avatar, menu };
    struct Geometri
    {
        QRect kart;
        QRect secim;
        QRect avatar;
        QRect menu;
        QRect ad;
        QRect sinif;
        QRect online;
        QRect etiket;
        QRect grup;
        QList<QRect> cipler;
    };

    using QStyledItemDelegate::QStyledItemDelegate;

    static Geometri geometri(const QRect &row, const OgrenciKarti &k);
    static Alan alan(const Geometri &g, const QPoint &point);

    void paint(QPainter *painter,
               const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool editorEvent(QEvent *event,
                     QAbstractItemModel *model,
                     const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;

Q_SIGNALS:
    void tiklandi(int row, OgrenciKartDelegate::Alan alan, const QPoint &globalPos);
};
