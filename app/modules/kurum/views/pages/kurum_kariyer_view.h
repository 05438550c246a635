#pragma once

#include "modules/kurum/views/ofis/ofis_kontrol_sayfasi.h"

class KurumKariyerController;

// Career events, internships and graduates in three tabs, and adding a
// career event, over the career controller.
class KurumKariyerView : public OfisKontrolSayfasi
{
    Q_OBJECT
public:
    explicit KurumKariyerView(QWidget *parent = nullptr);
    static Ofis::KontrolSayfasi tanim(std::shared_ptr<KurumKariyerController> c);
};
