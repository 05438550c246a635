#pragma once

#include "modules/kurum/views/ofis/ofis_sayfa_view.h"

// The institution's achievement certificates: counts by type, the
// certificates as tiles, the detail and the create dialog.
class KurumSertifikaView : public OfisSayfaView
{
    Q_OBJECT
public:
    explicit KurumSertifikaView(QWidget *parent = nullptr);
    // The page as data (its read, tiles, cards, detail and form).
    static Ofis::Sayfa sayfa();
    // The certificate types; a code outside it reads as "Diğer".
    static const KodTablosu &turler();
};
