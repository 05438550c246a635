#pragma once

#include "modules/kurum/views/ofis/ofis_sayfa_view.h"

class KodTablosu;

namespace KurumYonetim {

// The parent meetings of one day: the month's figures, the day stepper, the
// status chips, cards that approve or reject a pending meeting, the detail
// and the planning form.
class KurumVeliGorusmeView : public OfisSayfaView
{
    Q_OBJECT
public:
    explicit KurumVeliGorusmeView(QWidget *parent = nullptr);
    static Ofis::Sayfa sayfa();
    static const KodTablosu &durumlar();
    static Ofis::Kart kart(const Json &satir);
    static Ofis::Detay detay(const Json &satir);
    // The planning form's body in the service's order, its topics as a list.
    static std::optional<QString> planHazirla(Json &govde);
};

} // namespace KurumYonetim
