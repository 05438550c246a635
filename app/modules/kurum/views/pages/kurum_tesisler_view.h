#pragma once

#include "modules/kurum/views/ofis/ofis_sayfa_view.h"

class KurumTesislerController;

// The institution's facilities with their kind, capacity and state, the
// count of facilities and laboratories, and adding a facility, over the
// facilities controller.
class KurumTesislerView : public OfisSayfaView
{
    Q_OBJECT
public:
    explicit KurumTesislerView(QWidget *parent = nullptr);
    static Ofis::Sayfa sayfa(std::shared_ptr<KurumTesislerController> c);
    static Ofis::Kart kart(const Json &satir);
};
