#pragma once

#include "modules/kurum/views/ofis/ofis_sayfa_view.h"

// The institution's graduates: a search, chips by graduation year with
// their counts, three figures, the graduates and the add dialog.
class KurumMezunlarView : public OfisSayfaView
{
    Q_OBJECT
public:
    explicit KurumMezunlarView(QWidget *parent = nullptr);
    // The page as data (its read, search, year chips, figures, cards, form).
    static Ofis::Sayfa sayfa();
};
