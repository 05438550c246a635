#pragma once

#include "modules/kurum/views/ofis/ofis_sayfa_view.h"

class KurumPersonelController;
class KurumPersonelIzinController;
class PersonelModuleController;

// Tab "Dashboard": the staff figures, the warnings that open their tab,
// today's birthdays and this month's anniversaries, who is on leave today,
// the department shares and the staff added last. It only reads: the
// page's own lists are worked out from the personnel controllers once per
// burst of their changes; when both the staff and the leave reads failed,
// it shows their failure in place of empty figures.
class PersonelDashboardTab : public OfisSayfaView
{
    Q_OBJECT
public:
    PersonelDashboardTab(std::shared_ptr<PersonelModuleController> hub, std::shared_ptr<KurumPersonelController> c,
                         std::shared_ptr<KurumPersonelIzinController> izin, QWidget *parent = nullptr);
    static Ofis::Sayfa sayfa(const std::shared_ptr<PersonelModuleController> &hub,
                             const std::shared_ptr<KurumPersonelController> &c,
                             const std::shared_ptr<KurumPersonelIzinController> &izin);
    // What the page shows, worked out from the controllers: the map "ozet"
    // and the lists "uyarilar", "ozelGunler", "izinliler", "sonEklenenler"
    // and "dagilim".
    static Json veri(const PersonelModuleController &hub, const KurumPersonelController &c,
                     const KurumPersonelIzinController &izin);
    // The first three names of `satirlar` and "+N daha" for the rest.
    static QStringList adlar(const QList<Json> &satirlar);

private:
    void doldur();

    std::weak_ptr<PersonelModuleController> m_hub;
    std::weak_ptr<KurumPersonelController> m_personel;
    std::weak_ptr<KurumPersonelIzinController> m_izin;
};
