#pragma once

#include "ofis/kurum_liste_controller.h"

// The institution's inventory and its total value.
class KurumEnvanterController : public KurumListeController
{
public:
    KurumEnvanterController();

    Rx<Rows> &envanter = liste(QStringLiteral("envanter"));
    Rx<double> &toplamDeger = reel(QStringLiteral("toplamDeger"));
};
