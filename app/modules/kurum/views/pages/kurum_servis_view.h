#pragma once

#include "modules/kurum/views/ofis/ofis_sayfa_view.h"

// The institution's school buses and the students who ride them: vehicles
// with how full each is, the students of all or of one vehicle, and the
// add-vehicle and assign forms.
class KurumServisView : public OfisSayfaView
{
    Q_OBJECT
public:
    explicit KurumServisView(QWidget *parent = nullptr);
    static Ofis::Sayfa sayfa();
    static Ofis::Kart aracKarti(const Json &arac);
    static Ofis::Kart ogrenciKarti(const Json &ogrenci);
    // Assigned students over seats (30 when missing); a capacity of 0 is
    // full once a student rides, else empty.
    static double doluluk(const Json &arac);
    // Red above 0.9, orange above 0.7, else green.
    static QColor dolulukRengi(double doluluk);
};
