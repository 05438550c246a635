#pragma once

#include "kurum_liste_sayfasi.h"

// The institution's events: trips, ceremonies, competitions and the rest.
class KurumEtkinliklerView : public KurumListeSayfasi
{
    Q_OBJECT
public:
    explicit KurumEtkinliklerView(const KurumModuluArgs &args, QWidget *parent = nullptr);
    static KurumKart kart(const Json &record);
};
