#pragma once

#include "modules/kurum/views/ofis/ofis_sayfa_view.h"

class KurumToplantiController;

// The institution's management pages (the members see pages of the same
// names in the institution hub).
namespace KurumYonetim {

// The institution's meetings under their header card, and adding one; a plain page.
class KurumToplantilarView : public OfisSayfaView
{
    Q_OBJECT
public:
    explicit KurumToplantilarView(QWidget *parent = nullptr);
    static Ofis::Sayfa sayfa(std::shared_ptr<KurumToplantiController> c);
    static Ofis::Kart kart(const Json &satir);
};

} // namespace KurumYonetim
