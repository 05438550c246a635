#pragma once

#include "modules/kurum/models/ofis/ofis_kart.h"
#include "modules/kurum/views/kart/kart_delegate.h"

#include <QPointer>

class OfisSecim;
class SwipeToDelete;

// A back-office card on the card kit: a tick box, the leading badge or
// photo, the title with its icon and mark, the lines and wrapped chips under
// it; on the right a value over a small line, the chip, a text and a button
// or the "⋮" menu; labelled buttons along its foot and, once opened, lines
// under them.
class OfisKartDelegate : public KartDelegate
{
    Q_OBJECT
public:
    struct Geometri
    {
        QRect kart, secim, rozet, baslikIkonu, baslik, isaret, deger, degerAlt, cip, sagMetin, dugme;
        // The header band, where the card has one.
        QRect bant;
        // The share bar under the lines, or under the opened lines.
        QRect pay;
        // The stars beside (or, on a tile, over) the badge.
        QRect yildizlar;
        QList<QRect> satirlar, cipler, altDugmeler;
        // The opened part: the line above it and its lines.
        QRect ayrac;
        QList<QRect> acilan;
    };

    explicit OfisKartDelegate(QObject *parent = nullptr);

    // Where the parts of `k` lie in `row`; `acik` with its opened lines.
    static Geometri geometri(const QRect &row, const Ofis::Kart &k, bool acik = false);

    // The ticks the tick boxes show; the swipe whose offset the cards follow.
    void setSecim(const OfisSecim *secim);
    void setKaydirma(const SwipeToDelete *kaydirma);

    bool helpEvent(QHelpEvent *event,
                   QAbstractItemView *view,
                   const QStyleOptionViewItem &option,
                   const QModelIndex &index) override;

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
    int kayma(const QModelIndex &index) const override;

private:
    QPointer<const OfisSecim> m_secim;
    QPointer<const SwipeToDelete> m_kaydirma;
};
