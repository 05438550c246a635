#pragma once

#include "ofis_kart_delegate.h"

class QPainter;

// The painting of a back-office card's parts where its layout put them, in
// the order the card draws them over its frame.
namespace OfisKart {
// A group's header row: the fold mark, the title and the number of its rows.
void grupCiz(QPainter &p, const QRect &row, const Ofis::Kart &k, bool hover);
// A photo tile: the decoded image cropped to cover the square, or the
// placeholder; the type badge and the small button over it.
void resimCiz(QPainter &p, const OfisKartDelegate::Geometri &g, const Ofis::Kart &k, bool hover);
// The connector of an inset card and the header band.
void girintiVeBantCiz(QPainter &p, const QRect &row, const OfisKartDelegate::Geometri &g, const Ofis::Kart &k);
// The tick box, the leading badge, photo or texts, the stars, the title and its mark.
void ondeVeBaslikCiz(QPainter &p, const OfisKartDelegate::Geometri &g, const Ofis::Kart &k, bool secili);
// The lines under the title, the share bar and the chips.
void govdeCiz(QPainter &p, const OfisKartDelegate::Geometri &g, const Ofis::Kart &k);
// The right-hand column and the trailing button.
void sagCiz(QPainter &p, const OfisKartDelegate::Geometri &g, const Ofis::Kart &k, bool hover);
// The foot buttons and the opened part.
void ayakCiz(QPainter &p, const OfisKartDelegate::Geometri &g, const Ofis::Kart &k, bool hover);
} // namespace OfisKart
