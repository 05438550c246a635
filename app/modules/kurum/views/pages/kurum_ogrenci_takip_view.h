#pragma once

#include "modules/kurum/views/ofis/ofis_sayfa_view.h"

class KurumOgrenciTakipController;

// A read-only overview of the students' portfolio, guidance, health and
// certificate records in four tabs, over the tracking controller.
class KurumOgrenciTakipView : public OfisSayfaView
{
    Q_OBJECT
public:
    explicit KurumOgrenciTakipView(QWidget *parent = nullptr);
    static Ofis::Sayfa sayfa(std::shared_ptr<KurumOgrenciTakipController> c);
};
