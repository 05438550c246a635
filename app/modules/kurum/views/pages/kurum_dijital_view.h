#pragma once

#include "modules/kurum/views/ofis/ofis_kontrol_sayfasi.h"

class KurumDijitalController;

// The institution's management pages (the members see pages of the same
// names in the institution hub).
namespace KurumYonetim {

// The digital learning resources: adding one, and deleting one after asking.
class KurumDijitalView : public OfisKontrolSayfasi
{
    Q_OBJECT
public:
    explicit KurumDijitalView(QWidget *parent = nullptr);
    static Ofis::KontrolSayfasi tanim(std::shared_ptr<KurumDijitalController> c);
    static Ofis::Kart kart(const Json &satir);
};

} // namespace KurumYonetim
