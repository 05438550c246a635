#pragma once

#include "modules/kurum/views/ofis/ofis_sayfa_view.h"

class KodTablosu;

namespace KurumYonetim {

// The manager's events: three figures, the category and status chips, the
// upcoming strip, cards with the detail read by id, the add form and the
// participant form over the sheet.
class KurumEtkinlikView : public OfisSayfaView
{
    Q_OBJECT
public:
    explicit KurumEtkinlikView(QWidget *parent = nullptr);
    static Ofis::Sayfa sayfa();
    static const KodTablosu &kategoriler();
    static const KodTablosu &durumlar();
    static Ofis::Kart kart(const Json &satir);
    static Ofis::Kart yaklasanKarti(const Json &satir);
    static Ofis::Detay detay(const Json &satir, const Json &okunan);
    // The participant's body: the event's id from its loaded row, then the fields.
    static std::optional<QString> katilimciHazirla(Json &govde);
};

} // namespace KurumYonetim
