#pragma once

#include "modules/kurum/views/ofis/ofis_sayfa_view.h"

// The guidance service's appointment book: appointments by state, today's
// count, booking and the outcome of a held meeting.
class KurumRehberlikView : public OfisSayfaView
{
    Q_OBJECT
public:
    explicit KurumRehberlikView(QWidget *parent = nullptr);
    // The page as data; each call holds its own booking date.
    static Ofis::Sayfa sayfa();
    // The appointment states; another code shows as itself on orange.
    static const KodTablosu &durumlar();
};
