#pragma once

#include "modules/kurum/views/ofis/ofis_sayfa_view.h"

class KurumBelgeController;

// The institution's management pages (the members see pages of the same
// names in the institution hub).
namespace KurumYonetim {

// The institution's documents and records, and adding one.
class KurumBelgelerView : public OfisSayfaView
{
    Q_OBJECT
public:
    explicit KurumBelgelerView(QWidget *parent = nullptr);
    static Ofis::Sayfa sayfa(std::shared_ptr<KurumBelgeController> c);
    static Ofis::Kart kart(const Json &satir);
};

} // namespace KurumYonetim
