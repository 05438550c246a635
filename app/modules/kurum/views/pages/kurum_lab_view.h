#pragma once

#include "modules/kurum/views/ofis/ofis_sayfa_view.h"

class KodTablosu;

// The institution's laboratories and special rooms: tiles that open their
// details, the bookings of a chosen day, and the add-lab and booking forms.
class KurumLabView : public OfisSayfaView
{
    Q_OBJECT
public:
    explicit KurumLabView(QWidget *parent = nullptr);
    static Ofis::Sayfa sayfa();
    static const KodTablosu &labTurleri();
    static const KodTablosu &rezervasyonDurumlari();
    static Ofis::Kart labKarti(const Json &lab);
    static Ofis::Detay labDetayi(const Json &lab);
    static Ofis::Kart rezervasyonKarti(const Json &rezervasyon);
    // The booking form's check: the end hour must come after the start.
    static QString saatDenetimi(const Ofis::Girdi &girdi);
};
