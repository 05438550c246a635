#pragma once

#include "modules/kurum/views/ofis/ofis_sayfa_view.h"

// The institution's discipline book: penalties and awards counted, a kind
// filter and recording an event.
class KurumDisiplinView : public OfisSayfaView
{
    Q_OBJECT
public:
    explicit KurumDisiplinView(QWidget *parent = nullptr);
    static Ofis::Sayfa sayfa();
};
