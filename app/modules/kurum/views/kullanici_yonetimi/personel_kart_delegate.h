#pragma once

#include "kart_delegate.h"
#include "personel_karti.h"

// One staff card: selection circle, avatar with the online dot, name with
// its tag chip, the role's subtitle, the phone, the role's chips and the
// menu button, in the role colour.
class PersonelKartDelegate : public KartDelegate
{
    Q_OBJECT
public:
    enum class Alan { kart, secim, menu };
    struct Geometri
    {
        QRect kart, secim, avatar, menu, ad, etiket, altBaslik, telefon;
        QList<QRect> cipler;
    };

    using KartDelegate::KartDelegate;

    static Geometri geometri(const QRect &row, const PersonelKarti &k);
    static Alan alan(const Geometri &g, const QPoint &point);

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool editorEvent(QEvent *event,
                     QAbstractItemModel *model,
                     const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;

protected:
    std::pair<qint64, size_t> icerik(const QModelIndex &index) const override;
    bool secili(const QModelIndex &index) const override;
    void ciz(QPainter &p,
             const QRect &row,
             const QModelIndex &index,
             bool secili,
             bool hover) const override;

Q_SIGNALS:
    // A long press (or Ctrl+click) reports the selection circle.
    void tiklandi(int row, PersonelKartDelegate::Alan alan, const QPoint &globalPos);
};
