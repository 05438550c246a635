#pragma once

#include "modules/kurum/views/ofis/ofis_sayfa_view.h"

class KurumPersonelController;
class KurumPersonelIzinController;

// Tab "İzinler": the leave requests as cards under the counting status
// chips; a waiting one is approved or rejected after a question, any one
// edited or deleted; the add and edit form picks the staff member.
class PersonelIzinleriTab : public OfisSayfaView
{
    Q_OBJECT
public:
    PersonelIzinleriTab(std::shared_ptr<KurumPersonelIzinController> c,
                        std::shared_ptr<KurumPersonelController> personel, QWidget *parent = nullptr);
    static Ofis::Sayfa sayfa(const std::shared_ptr<KurumPersonelIzinController> &c,
                             const std::shared_ptr<KurumPersonelController> &personel);
    static Ofis::Kart kart(const Json &izin);
    static Ofis::Form form(const std::shared_ptr<KurumPersonelController> &personel, bool duzenle);
    // The request as sent, in its keys' order; `mevcut` is the row edited
    // (null for a new one).
    static Json govde(const Ofis::Girdi &g, const KurumPersonelController *personel, const Json &mevcut);
};
