#pragma once

#include "modules/kurum/views/ofis/ofis_sayfa_view.h"

class KodTablosu;

// The canteen: its products grouped by category with their prices, the
// week's menus grouped by day, and the add-product and add-menu forms.
class KurumKantinView : public OfisSayfaView
{
    Q_OBJECT
public:
    explicit KurumKantinView(QWidget *parent = nullptr);
    static Ofis::Sayfa sayfa();
    static const KodTablosu &kategoriler();
    static Ofis::Kart urunKarti(const Json &urun);
    static Ofis::Kart menuKarti(const Json &menu);
    // Products by category (a code outside the table is a group of its own
    // headed "Diğer"); menus by their day, headed by its weekday name, or
    // by the text as it comes when it is not a date.
    static Ofis::Grup urunGrubu(const Json &urun);
    static Ofis::Grup menuGrubu(const Json &menu);
};
