#pragma once

#include "ofis/kurum_liste_controller.h"

// The institution's curriculum and how much of it has been taught.
class KurumMufredatController : public KurumListeController
{
public:
    KurumMufredatController();

    Rx<Rows> &mufredat = liste(QStringLiteral("mufredat"));
    Rx<qint64> &islenen = tam(QStringLiteral("islenen"));
    Rx<qint64> &toplam = tam(QStringLiteral("toplam"));
    Rx<double> &ilerlemeYuzde = reel(QStringLiteral("ilerlemeYuzde"));
};
