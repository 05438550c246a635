#pragma once

#include "modules/kurum/views/ofis/ofis_sayfa_view.h"

class KodTablosu;

// The institution's pre-registration applications: a count card per state
// that filters the list, the applications as cards that open on a tap with
// the buttons that move them to their next state, and the application form.
class KurumOnKayitView : public OfisSayfaView
{
    Q_OBJECT
public:
    explicit KurumOnKayitView(QWidget *parent = nullptr);
    // The page as data (its read, state cards, cards, state changes and form).
    static Ofis::Sayfa sayfa();
    // The card of one application.
    static Ofis::Kart basvuruKarti(const Json &satir);
    // The states' labels and colours; another code shows as itself in grey.
    static const KodTablosu &durumlar();
    // The row's state; a row without one is waiting.
    static QString durumu(const Json &satir);
};
