#pragma once

#include "modules/kurum/views/ofis/ofis_sayfa_view.h"

class KodTablosu;

namespace KurumYonetim {

// The manager's announcements: two figures, the category chips, the cards
// with their menu and detail, and the publish form.
class KurumDuyuruView : public OfisSayfaView
{
    Q_OBJECT
public:
    explicit KurumDuyuruView(QWidget *parent = nullptr);
    static Ofis::Sayfa sayfa();
    // The categories with their labels, icons and colours ("Tümü" first).
    static const KodTablosu &kategoriler();
    static Ofis::Kart kart(const Json &satir);
    static Ofis::Detay detay(const Json &satir);
};

} // namespace KurumYonetim
