#pragma once

#include "sayfalar/puan_hesapla/models/hesap_sonuc.h"

class SinavTuru;

// The score formulas of the nine exams.
class PuanFormulleri
{
public:
    // Reads the nets of `sinav` as they stand (validity is the page's check);
    // `tyt` feeds the TYT contribution of the AYT and YDT scores.
    static HesapSonuc
    puanHesapla(const SinavTuru &sinav, double obp, const SinavTuru *tyt = nullptr);
    // `sinav` is TYT and one of its fields holds text (a blank included). That
    // alone decides whether the contribution is added; the fields' checks
    // play no part (an unreadable field counts as 0).
    static bool tytVerisiVarMi(const SinavTuru &sinav);
    // The exams whose score takes a TYT contribution.
    static bool tytBagimliMi(const QString &sinavId);
};
