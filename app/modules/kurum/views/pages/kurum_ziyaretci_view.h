#pragma once

#include "modules/kurum/views/ofis/ofis_sayfa_view.h"

// The visitor log: a banner counting those still inside (their sheet) over
// today's figures, the visits of the chosen day, checking out, the visit's
// sheet and checking in.
class KurumZiyaretciView : public OfisSayfaView
{
    Q_OBJECT
public:
    explicit KurumZiyaretciView(QWidget *parent = nullptr);
    static Ofis::Sayfa sayfa();
    static Ofis::Kart kart(const Json &ziyaret);
    static Ofis::Detay detay(const Json &ziyaret);
    // Inside while `cikis_zamani` is missing; any value, an empty text too, is out.
    static bool iceride(const Json &ziyaret);
    // The average stay in whole minutes, cut towards zero: "12 dk".
    static QString ortalamaSure(double dakika);
    // Checking a visitor out, after the question.
    static Ofis::SatirEylemi cikisEylemi();
    // The sheet of the visitors inside, over the page's controller.
    static void icerdekileriGoster(KurumListeController &c, QWidget *sayfa);
};
