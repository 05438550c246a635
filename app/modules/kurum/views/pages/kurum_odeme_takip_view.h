#pragma once

#include "modules/kurum/views/ofis/ofis_sayfa_view.h"

class KurumOdemeTakipController;

// The instalments students owe over the payment-tracking controller: the
// amber header with the pending and collected totals, one card per
// instalment in its state's colour with "Tahsil Et" on the unpaid ones
// (asked first), and the plan dialog.
class KurumOdemeTakipView : public OfisSayfaView
{
    Q_OBJECT
public:
    explicit KurumOdemeTakipView(QWidget *parent = nullptr);
    static Ofis::Sayfa sayfa(std::shared_ptr<KurumOdemeTakipController> c);
    static Ofis::Kart kart(const Json &satir);
    // "₺1235": the header's whole amount without separators.
    static QString tutarBasligi(double tutar);
    // The question before a collection, naming the student, the instalment and the amount.
    static QString tahsilSorusu(const Json &satir);
};
