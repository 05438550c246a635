#pragma once

#include "modules/kurum/views/ofis/ofis_sayfa_view.h"

class KodTablosu;

// The institution's sports: facilities with their features, teams that
// open to their coach, planned and played matches, the statistics tab, and
// the first facility added from the empty facilities tab.
class KurumSporView : public OfisSayfaView
{
    Q_OBJECT
public:
    explicit KurumSporView(QWidget *parent = nullptr);
    static Ofis::Sayfa sayfa();
    static const KodTablosu &tesisTipleri();
    static Ofis::Kart tesisKarti(const Json &tesis);
    static Ofis::Kart takimKarti(const Json &takim);
    static Ofis::Kart musabakaKarti(const Json &musabaka);
    // The matches tab: "Yaklaşan Müsabakalar" over every planned match, then
    // "Geçmiş Müsabakalar" over the first five played ones; an empty part
    // holds one stand-in row that says so. Other states show nowhere.
    static QList<Json> musabakaSatirlari(const QList<Json> &musabakalar);
};
