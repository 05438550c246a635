#pragma once

#include "kurum_liste_sayfasi.h"

// The institution's meetings, past and cancelled ones included.
class KurumToplantilarView : public KurumListeSayfasi
{
    Q_OBJECT
public:
    explicit KurumToplantilarView(const KurumModuluArgs &args, QWidget *parent = nullptr);
    static KurumKart kart(const Json &record);
};
