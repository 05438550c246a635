#pragma once

#include "modules/kurum/views/ofis/ofis_sayfa_view.h"

class KurumPersonelController;
class KurumPersonelSigortaController;

// Tab "Sigorta": how many records there are and who of the active staff
// lacks one, a card per active staff member with the record's main fields,
// and the record form (one record per staff member, added or changed alike).
class SigortaTab : public OfisSayfaView
{
    Q_OBJECT
public:
    SigortaTab(std::shared_ptr<KurumPersonelSigortaController> sigorta,
               std::shared_ptr<KurumPersonelController> personel,
               QWidget *parent = nullptr);
    static Ofis::Sayfa sayfa(const std::shared_ptr<KurumPersonelSigortaController> &sigorta);
    // A row per active staff member (id, ad_soyad, kayitli and the record's
    // fields) and the map "ozet" (sigortali, aktif, eksik).
    static Json veri(const KurumPersonelSigortaController &sigorta,
                     const KurumPersonelController &personel);
    static Ofis::Kart kart(const Json &satir);
    static Ofis::Form form();
};
