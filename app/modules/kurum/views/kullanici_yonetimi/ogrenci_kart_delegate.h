#pragma once

#include "modules/kurum/views/kart/kart_delegate.h"
#include "ogrenci_karti.h"

// One student card: tick box, avatar ringed in the tag colour, name, class
// line, online badge, tag and group chips, the information chips and the
// menu button.
class OgrenciKartDelegate : public KartDelegate
{
    Q_OBJECT
public:
    using Alan = KartDelegate::Alan;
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

    explicit OgrenciKartDelegate(QObject *parent = nullptr);

    static Geometri geometri(const QRect &row, const OgrenciKarti &k);

protected:
    std::pair<qint64, size_t> icerik(const QModelIndex &index) const override;
    bool secili(const QModelIndex &index) const override;
    std::optional<int> kartYuksekligi(const QRect &row, const QModelIndex &index) const override;
    std::optional<Hedefler> hedefler(const QRect &row, const QModelIndex &index) const override;
    void ciz(QPainter &p,
             const QRect &row,
             const QModelIndex &index,
             bool secili,
             bool hover) const override;
};
