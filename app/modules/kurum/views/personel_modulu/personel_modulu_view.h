#pragma once

#include "modules/kurum/models/ofis/ofis_modul.h"

#include <QWidget>

class OfisModulView;

// The personnel module: fifteen tabs under the green header card, the
// chosen one kept by the hub controller, so leaving and coming back (by
// either home entry) shows the tab chosen last.
class PersonelModuluView : public QWidget
{
    Q_OBJECT
public:
    // One tab of the table: its strip entry, its body and the report its
    // header's PDF button makes.
    struct Sekme
    {
        Ofis::ModulSekmesi sekme;
        QString rapor;
    };
    static QList<Sekme> sekmeler();

    explicit PersonelModuluView(QWidget *parent = nullptr);
    OfisModulView *modul() const { return m_modul; }

private:
    OfisModulView *m_modul;
};
