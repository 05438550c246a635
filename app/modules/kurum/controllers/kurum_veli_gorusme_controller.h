#pragma once

#include "ofis/kurum_liste_controller.h"

// The institution's parent meetings.
class KurumVeliGorusmeController : public KurumListeController
{
public:
    KurumVeliGorusmeController();

    Rx<Rows> &gorusmeler = liste(QStringLiteral("gorusmeler"));
};
