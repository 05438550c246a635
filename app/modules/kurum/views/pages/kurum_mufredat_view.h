#pragma once

#include "modules/kurum/views/ofis/ofis_sayfa_view.h"

// The institution's curriculum and yearly plan: how far it is covered, its
// topics marked covered with a tap on their marker, and the topic form.
class KurumMufredatView : public OfisSayfaView
{
    Q_OBJECT
public:
    explicit KurumMufredatView(QWidget *parent = nullptr);
    // The page as data (its read, header, cards, toggle and form).
    static Ofis::Sayfa sayfa();
    // The card of one curriculum row.
    static Ofis::Kart konuKarti(const Json &satir);
};
