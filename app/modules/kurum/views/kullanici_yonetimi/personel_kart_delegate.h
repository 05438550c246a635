#pragma once

#include "modules/kurum/views/kart/kart_delegate.h"
#include "personel_karti.h"

// One staff card: selection circle, avatar with the online dot, name with
// its tag chip, the role's subtitle, the phone, the role's chips and the
// menu button, in the role colour.
class PersonelKartDelegate : public KartDelegate
{
    Q_OBJECT
public:
    using Alan = KartDelegate::Alan;
    struct Geometri
    {
        QRect kart, secim, avatar, menu, ad, etiket, altBaslik, telefon;
        QList<QRect> cipler;
    };

    explicit PersonelKartDelegate(QObject *parent = nullptr);

    static Geometri geometri(const QRect &row, const PersonelKarti &k);

protected:
    std::pair<qint64, size_t> icerik(const QModelIndex &index) const override;
    bool secili(const QModelIndex &index) const override;
    std::optional<int> kartYuksekligi(const QRect &row, const QModelIndex &index) const override;
    // The avatar opens the card like the rest of it.
    std::optional<Hedefler> hedefler(const QRect &row, const QModelIndex &index) const override;
    void ciz(QPainter &p,
             const QRect &row,
             const QModelIndex &index,
             bool secili,
             bool hover) const override;
};
