#pragma once

#include "modules/kurum/views/ofis/ofis_sayfa_view.h"

class KodTablosu;

namespace KurumYonetim {

// The students' portfolio: a count card per type that toggles the type
// filter, the records and the add form.
class KurumPortfolyoView : public OfisSayfaView
{
    Q_OBJECT
public:
    explicit KurumPortfolyoView(QWidget *parent = nullptr);
    static Ofis::Sayfa sayfa();
    static const KodTablosu &turler();
    static Ofis::Kart kart(const Json &satir);
};

} // namespace KurumYonetim
