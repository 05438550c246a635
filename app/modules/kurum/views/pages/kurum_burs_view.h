#pragma once

#include "modules/kurum/views/ofis/ofis_sayfa_view.h"

class KodTablosu;

// The students' scholarship applications, filtered by status, with the
// pending and approved counts and the approved total of the same reply;
// expandable cards whose pending ones are approved with an amount or
// rejected after a question; adding an application.
class KurumBursView : public OfisSayfaView
{
    Q_OBJECT
public:
    explicit KurumBursView(QWidget *parent = nullptr);
    static Ofis::Sayfa sayfa();

    static const KodTablosu &durumlar();
    static const KodTablosu &turler();
    static Ofis::Kart kart(const Json &satir);
};
