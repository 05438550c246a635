#pragma once

#include "modules/kurum/views/ofis/ofis_sayfa_view.h"

// The institution's vehicle register: vehicles by status, counts by status,
// a search over the loaded vehicles, a status filter and the add dialog.
class KurumAracView : public OfisSayfaView
{
    Q_OBJECT
public:
    explicit KurumAracView(QWidget *parent = nullptr);
    // The page as data (its reads, cards, sheet and form).
    static Ofis::Sayfa sayfa();
};
