#pragma once

#include "modules/kurum/views/ofis/ofis_sayfa_view.h"

// The students' health records: a search by student with the allergy count
// on its badge and strip, cards that open to their details, adding a record.
class KurumSaglikView : public OfisSayfaView
{
    Q_OBJECT
public:
    explicit KurumSaglikView(QWidget *parent = nullptr);
    static Ofis::Sayfa sayfa();
    static Ofis::Kart kart(const Json &kayit);
};
