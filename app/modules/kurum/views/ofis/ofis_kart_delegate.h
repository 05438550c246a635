#pragma once

#include "modules/kurum/models/ofis/ofis_kart.h"
#include "modules/kurum/views/kullanici_yonetimi/kart_delegate.h"

// A back-office card on the card kit: leading badge, title with its icon and
// mark, the lines under it, and on the right the chip, a text and a button.
class OfisKartDelegate : public KartDelegate
{
    Q_OBJECT
public:
    struct Geometri
    {
        QRect kart, rozet, baslikIkonu, baslik, isaret, cip, sagMetin, dugme;
        QList<QRect> satirlar;
    };

    explicit OfisKartDelegate(QObject *parent = nullptr);

    static Geometri geometri(const QRect &row, const Ofis::Kart &k);

    bool helpEvent(QHelpEvent *event,
                   QAbstractItemView *view,
                   const QStyleOptionViewItem &option,
                   const QModelIndex &index) override;

protected:
    std::pair<qint64, size_t> icerik(const QModelIndex &index) const override;
    bool secili(const QModelIndex &) const override { return false; }
    std::optional<int> kartYuksekligi(const QRect &row, const QModelIndex &index) const override;
    std::optional<Hedefler> hedefler(const QRect &row, const QModelIndex &index) const override;
    void ciz(QPainter &p,
             const QRect &row,
             const QModelIndex &index,
             bool secili,
             bool hover) const override;
};
