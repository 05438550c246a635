#pragma once

#include "modules/kurum/views/ofis/ofis_sayfa_view.h"

class KodTablosu;

// The institution's library: the catalogue searched by title and category,
// the open loans with their overdue marking, lending a book from its card,
// taking a loan back after a question, and adding and deleting books.
class KurumKutuphaneView : public OfisSayfaView
{
    Q_OBJECT
public:
    explicit KurumKutuphaneView(QWidget *parent = nullptr);
    static Ofis::Sayfa sayfa();
    // The seven stored codes, "genel" to "egitim", with their labels; the
    // filter and the add form share them.
    static const KodTablosu &kategoriler();
    static Ofis::Kart kitapKarti(const Json &kitap);
    static Ofis::Kart oduncKarti(const Json &odunc);
    // Overdue once its due date has passed: a bare date at the end of that
    // day, a date with a time at that moment (the clock's now); no date or
    // one that does not read is never overdue.
    static bool gecikti(const Json &odunc);
};
