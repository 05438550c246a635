/*
 * Declares four row lists as references into the base's slots, for the reads that the constructor
 * registers.
 */
#pragma once

#include "ofis/kurum_liste_controller.h"

// Student tracking: portfolios, guidance, health and certificate records,
// read in turn.
class KurumOgrenciTakipController : public KurumListeController
{
public:
    KurumOgrenciTakipController();
    static std::shared_ptr<KurumOgrenciTakipController> bul()
    {
        return bulVeyaKaydet<KurumOgrenciTakipController>();
    }

    // These initialisers run before the constructor's body, so the slots are bound by the time the
    // reads are registered.
    Rx<Rows> &portfolyolar = liste(QStringLiteral("portfolyolar"));
    Rx<Rows> &rehberlikKayitlari = liste(QStringLiteral("rehberlikKayitlari"));
    Rx<Rows> &saglikKayitlari = liste(QStringLiteral("saglikKayitlari"));
    Rx<Rows> &sertifikalar = liste(QStringLiteral("sertifikalar"));
};
