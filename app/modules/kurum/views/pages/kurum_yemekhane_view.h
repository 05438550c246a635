#pragma once

#include "modules/kurum/views/ofis/ofis_sayfa_view.h"

class KodTablosu;

namespace KurumYonetim {

// The institution's dining hall: the chosen day's menu, the weekly menus,
// the kitchen stock with its critical items, the ratings, and adding the
// chosen day's menu.
class KurumYemekhaneView : public OfisSayfaView
{
    Q_OBJECT
public:
    explicit KurumYemekhaneView(QWidget *parent = nullptr);
    static Ofis::Sayfa sayfa();
    // The dish categories in their order: code, label, colour, icon.
    static const KodTablosu &kategoriler();
    static QString ogunAdi(const QString &kod);
    // An item is critical at or below its minimum, a missing value being 0.
    static bool kritik(const Json &stok);
    // A day's menu as the rows of its tab: the rating, one row per dish
    // that is there, the total; a value that is not an object has none.
    static QList<Json> menuSatirlari(const Json &menu);
    static Ofis::Kart gunlukKart(const Json &satir);
    static Ofis::Kart haftalikKart(const Json &menu);
    // The stock tab's rows: the critical count's card first when there is one.
    static QList<Json> stokSatirlari(const QList<Json> &stok);
    static Ofis::Kart stokKarti(const Json &satir);
};

} // namespace KurumYonetim
