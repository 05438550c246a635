#pragma once

#include "modules/kurum/views/ofis/ofis_sayfa_view.h"

class KurumPersonelController;
class KurumPersonelMesaiController;
class PersonelModuleController;

// Tab "Mesai Takibi": who of the active staff is at work, today's and this
// month's hours, a card per staff member with the clock button and the shift
// form, each shift under its staff member with a delete asked first. The
// page's own rows are worked out from the controllers once per burst of
// their changes.
class MesaiTab : public OfisSayfaView
{
    Q_OBJECT
public:
    MesaiTab(std::shared_ptr<KurumPersonelMesaiController> mesai,
             std::shared_ptr<KurumPersonelController> personel,
             std::shared_ptr<PersonelModuleController> hub,
             QWidget *parent = nullptr);
    static Ofis::Sayfa sayfa(const std::shared_ptr<KurumPersonelMesaiController> &mesai);
    // A staff row per active staff member (tur "personel": id, ad_soyad,
    // pozisyon, mesaide, izinli, dakika, aylik, vardiya) followed by a row
    // per shift (tur "vardiya": id, personel_id, ad_soyad, gun, baslangic,
    // bitis), and the map "ozet" (mesaide, aktif, disarda).
    static Json veri(const KurumPersonelMesaiController &mesai,
                     const KurumPersonelController &personel,
                     const PersonelModuleController &hub);
    static Ofis::Kart kart(const Json &satir);
    // The day's name; a code not among the seven prettified, none "—".
    static QString gunTr(const Json &gun);
};
