#pragma once

#include "modules/kurum/views/ofis/ofis_kontrol_sayfasi.h"

class KurumOgrenciTakipController;

// A read-only overview of the students' portfolio, guidance, health and
// certificate records in four tabs, over the tracking controller.
class KurumOgrenciTakipView : public OfisKontrolSayfasi
{
    Q_OBJECT
public:
    explicit KurumOgrenciTakipView(QWidget *parent = nullptr);
    static Ofis::KontrolSayfasi tanim(std::shared_ptr<KurumOgrenciTakipController> c);
};
