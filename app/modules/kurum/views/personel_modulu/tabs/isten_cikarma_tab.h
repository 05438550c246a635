#pragma once

#include "modules/kurum/views/ofis/ofis_sayfa_view.h"

class KurumPersonelController;
class KurumPersonelCikarmaController;

// Tab "İşten Çıkarma": the statistics' four tiles and reason shares, the
// dismiss form, the expired and due-soon sections and every record's card
// with its waiting bar; reactivation, the typed permanent delete and the
// severance read as the card's detail.
class IstenCikarmaTab : public OfisSayfaView
{
    Q_OBJECT
public:
    IstenCikarmaTab(std::shared_ptr<KurumPersonelCikarmaController> cikarma,
                    std::shared_ptr<KurumPersonelController> personel,
                    QWidget *parent = nullptr);
    static Ofis::Sayfa sayfa(const std::shared_ptr<KurumPersonelCikarmaController> &cikarma,
                             const std::shared_ptr<KurumPersonelController> &personel);
    // The lists "dolanlar", "yaklasanlar", "tumu" (rows with `dolan` set in
    // the first), "dagilim" (reason, count, share) and the map "ozet".
    static Json veri(const KurumPersonelCikarmaController &cikarma);
    static Ofis::Kart kart(const Json &satir);
    // The severance sheet from what the service sent.
    static Ofis::Detay tazminat(const Json &satir, const Json &okunan);
};
