#pragma once

#include "modules/kurum/views/ofis/ofis_sayfa_view.h"

class KodTablosu;

namespace KurumYonetim {

// The manager's meetings: three figures, the status chips, the upcoming
// strip, cards with the detail and its participants read by id, the rooms
// sheet and the add form with its room and its times.
class KurumToplantiView : public OfisSayfaView
{
    Q_OBJECT
public:
    explicit KurumToplantiView(QWidget *parent = nullptr);
    static Ofis::Sayfa sayfa();
    static const KodTablosu &tipler();
    static const KodTablosu &durumlar();
    static Ofis::Kart kart(const Json &satir);
    static Ofis::Detay detay(const Json &satir, const Json &okunan);
    // The form's check: the end after the start ("Uyarı" text, or empty).
    static QString saatDenetimi(const Ofis::Girdi &girdi);
    // The room's id as a number, null when none was chosen.
    static std::optional<QString> odaHazirla(Json &govde);
};

} // namespace KurumYonetim
