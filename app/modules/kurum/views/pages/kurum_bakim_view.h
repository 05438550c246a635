#pragma once

#include "modules/kurum/views/ofis/ofis_sayfa_view.h"

// The institution's maintenance requests: counts by stage, status and
// priority chips, creating a request, assigning a technician to a waiting
// one, completing an assigned or running one from its sheet, and the
// technicians.
class KurumBakimView : public OfisSayfaView
{
    Q_OBJECT
public:
    explicit KurumBakimView(QWidget *parent = nullptr);
    // The page as data (its reads, cards, sheet, forms and row actions).
    static Ofis::Sayfa sayfa();
    // The technicians sheet's detail over the loaded technicians.
    static Ofis::Detay teknisyenlerDetayi(const QList<Json> &teknisyenler);
};
