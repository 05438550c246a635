#pragma once

#include "modules/kurum/views/ofis/ofis_kontrol_sayfasi.h"

class KurumOdevController;

// The homework the institution has set: overdue and urgent marks, adding and
// deleting, over the homework controller.
class KurumOdevlerView : public OfisKontrolSayfasi
{
    Q_OBJECT
public:
    explicit KurumOdevlerView(QWidget *parent = nullptr);
    static Ofis::KontrolSayfasi tanim(std::shared_ptr<KurumOdevController> c);
    // The card of one homework, marked against now.
    static Ofis::Kart kart(const Json &satir);
};
