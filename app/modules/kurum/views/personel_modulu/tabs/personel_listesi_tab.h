#pragma once

#include "modules/kurum/views/ofis/ofis_sayfa_view.h"

class KurumPersonelController;

// Tab "Personel Listesi": the staff as cards with photo or initials, the
// search, the status and department chips, each card's menu (a new photo
// among its entries) and, on a tap, the staff member's detail sheet.
class PersonelListesiTab : public OfisSayfaView
{
    Q_OBJECT
public:
    PersonelListesiTab(std::shared_ptr<KurumPersonelController> c, QWidget *parent = nullptr);
    static Ofis::Sayfa sayfa(const std::shared_ptr<KurumPersonelController> &c);
    static Ofis::Kart kart(const KurumPersonelController &c, const Json &satir);
};
