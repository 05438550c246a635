#pragma once

#include "modules/kurum/views/ofis/ofis_sayfa_view.h"

#include <memory>

class KodTablosu;

// The institution's clubs: the clubs beside the chosen club's details and
// members, the club form in the action row and the member form of the
// chosen club.
class KurumKuluplerView : public OfisSayfaView
{
    Q_OBJECT
public:
    explicit KurumKuluplerView(QWidget *parent = nullptr);
    // The page as data; `secili` is the chosen club's id (0: none), shared
    // by its two panes.
    static Ofis::Sayfa sayfa(std::shared_ptr<qint64> secili);
    static Ofis::Kart kulupKarti(const Json &kulup, bool secildi);
    static Ofis::Kart uyeKarti(const Json &uye);
    // The categories (a missing one is "diger", an unknown one "Diğer") and
    // the members' roles (anything else is a member).
    static const KodTablosu &kategoriler();
    static const KodTablosu &roller();
    static QString kategorisi(const Json &kulup);
    // The detail header's lines: adviser, meeting and place.
    static QString detayMetni(const Json &kulup);
};
