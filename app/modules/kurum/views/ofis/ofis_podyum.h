#pragma once

#include "core/json.h"
#include "modules/kurum/models/ofis/ofis_kart.h"

#include <QColor>
#include <QList>
#include <QWidget>

#include <functional>

class OfisKartListesi;
class OfisKartModel;
class QLabel;

// The first three of a ranking on steps: a tinted block under its heading,
// their tiles side by side in the order second, first, third and standing
// on one base line, the first the tallest.
class OfisPodyum : public QWidget
{
    Q_OBJECT
public:
    struct Duzen
    {
        QColor renk; // the block's tint
        // The tile of a row at its place (1 to 3).
        std::function<Ofis::Kart(const Json &satir, int sira)> kart;
        // The tiles' heights of places 1, 2 and 3.
        int boylar[3] = {210, 190, 175};
    };

    // Which rows a ranking shows on the podium and which on cards after it:
    // with no search and at least three rows, the first three stand on the
    // podium (in the order they stand) and the cards count on from 4;
    // otherwise every row shown (all, or the matches) is a card from 1.
    struct Ayrim
    {
        QList<Json> podyum;
        QList<Json> kartlar;
        int ilkSira = 1;
    };
    static Ayrim ayir(const QList<Json> &satirlar, const QList<Json> &eslesenler, bool aramaVar);
    // The place (1 to 3) of the tile at position `konum` (0 to 2) of the podium.
    static int sira(int konum);

    explicit OfisPodyum(Duzen duzen, QWidget *parent = nullptr);

    void setBaslik(const QString &metin);
    // The podium's rows in the order they stand (`Ayrim::podyum`); hidden without any.
    void setRows(const QList<Json> &satirlar);
    QLabel *baslik() const { return m_baslik; }
    OfisKartListesi *liste() const { return m_liste; }
    // The row of the tile at `row` of the list.
    Json satir(int row) const;

private:
    Duzen m_duzen;
    QLabel *m_baslik = nullptr;
    OfisKartModel *m_model = nullptr;
    OfisKartListesi *m_liste = nullptr;
};
