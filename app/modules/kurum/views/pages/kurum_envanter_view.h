#pragma once

#include "modules/kurum/views/ofis/ofis_sayfa_view.h"

// The institution's fixed assets: value figures, a search on Enter, the
// service's categories beside the condition chips, an item's sheet and adding.
class KurumEnvanterView : public OfisSayfaView
{
    Q_OBJECT
public:
    explicit KurumEnvanterView(QWidget *parent = nullptr);
    static Ofis::Sayfa sayfa();
    static Ofis::Kart kart(const Json &esya);
    static Ofis::Detay detay(const Json &esya);
    // The category's icon from the parts of its name, the first hit deciding.
    static IconGlyph kategoriIkonu(const QString &kategoriAdi);
    // The unit price times the quantity (1 when missing).
    static double toplamDeger(const Json &esya);
};
