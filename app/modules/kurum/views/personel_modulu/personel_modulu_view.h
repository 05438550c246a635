#pragma once

#include "modules/kurum/models/ofis/ofis_modul.h"

class OfisModulView;
class QWidget;

// The personnel module: fifteen tabs under the green header card, the
// chosen one kept by the hub controller, so leaving and coming back (by
// either home entry) shows the tab chosen last.
class PersonelModuluView
{
public:
    // One tab of the table: its strip entry, its body and the report its
    // header's PDF button makes.
    struct Sekme
    {
        Ofis::ModulSekmesi sekme;
        QString rapor;
    };
    static QList<Sekme> sekmeler();

    // The module drawn from the table, on the hub's chosen tab.
    static OfisModulView *olustur(QWidget *parent = nullptr);

    PersonelModuluView() = delete;
};
