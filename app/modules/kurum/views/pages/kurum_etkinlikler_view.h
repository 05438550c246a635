#pragma once

#include "modules/kurum/views/ofis/ofis_sayfa_view.h"

class KurumEtkinlikController;

// The institution's management pages (the members see pages of the same
// names in the institution hub).
namespace KurumYonetim {

// The institution's events with their status, and adding one.
class KurumEtkinliklerView : public OfisSayfaView
{
    Q_OBJECT
public:
    explicit KurumEtkinliklerView(QWidget *parent = nullptr);
    static Ofis::Sayfa sayfa(std::shared_ptr<KurumEtkinlikController> c);
    static Ofis::Kart kart(const Json &satir);
};

} // namespace KurumYonetim
