#pragma once

#include "modules/kurum/views/ofis/ofis_sayfa_view.h"

class KurumOdevController;

// The homework the institution has set: overdue and urgent marks, adding and
// deleting, over the homework controller.
class KurumOdevlerView : public OfisSayfaView
{
    Q_OBJECT
public:
    explicit KurumOdevlerView(QWidget *parent = nullptr);
    static Ofis::Sayfa sayfa(std::shared_ptr<KurumOdevController> c);
    // The card of one homework, marked against now.
    static Ofis::Kart kart(const Json &satir);
};
