#pragma once

#include "modules/kurum/views/ofis/ofis_sayfa_view.h"

class KurumDijitalController;

// The institution's management pages (the members see pages of the same
// names in the institution hub).
namespace KurumYonetim {

// The digital learning resources: adding one, and deleting one after asking.
class KurumDijitalView : public OfisSayfaView
{
    Q_OBJECT
public:
    explicit KurumDijitalView(QWidget *parent = nullptr);
    static Ofis::Sayfa sayfa(std::shared_ptr<KurumDijitalController> c);
    static Ofis::Kart kart(const Json &satir);
};

} // namespace KurumYonetim
