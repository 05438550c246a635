#pragma once

#include "kurum_liste_sayfasi.h"

// The institution's announcements for everybody and for the member's audience.
class KurumDuyurularView : public KurumListeSayfasi
{
    Q_OBJECT
public:
    explicit KurumDuyurularView(const KurumModuluArgs &args, QWidget *parent = nullptr);
    static KurumKart kart(const Json &record);
};
