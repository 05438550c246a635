#pragma once

#include "modules/kurum/views/ofis/ofis_sayfa_view.h"

class KurumDuyuruController;

// The institution's management pages (the members see pages of the same
// names in the institution hub).
namespace KurumYonetim {

// The institution's announcements with their audience and priority, and publishing one.
class KurumDuyurularView : public OfisSayfaView
{
    Q_OBJECT
public:
    explicit KurumDuyurularView(QWidget *parent = nullptr);
    static Ofis::Sayfa sayfa(std::shared_ptr<KurumDuyuruController> c);
    static Ofis::Kart kart(const Json &satir);
};

} // namespace KurumYonetim
