#pragma once

#include "modules/kurum/views/ofis/ofis_sayfa_view.h"

class KurumKariyerController;

// Career events, internships and graduates in three tabs, and adding a
// career event, over the career controller.
class KurumKariyerView : public OfisSayfaView
{
    Q_OBJECT
public:
    explicit KurumKariyerView(QWidget *parent = nullptr);
    static Ofis::Sayfa sayfa(std::shared_ptr<KurumKariyerController> c);
};
