#pragma once

#include "modules/kurum/views/ofis/ofis_sayfa_view.h"

class KurumPersonelController;
class KurumPersonelMaasController;

// Tab "Maaş & Giderler": one pay period chosen by month and year; the
// period's totals, each active staff member's setting and payslip status
// ("Maaş Listesi"), the payslips in full ("Bordro Slip") and the period's
// sums as bars ("Analiz"). The service calculates; a paid payslip is not
// offered for calculation, and paying asks first.
class MaasGiderleriTab : public OfisSayfaView
{
    Q_OBJECT
public:
    MaasGiderleriTab(std::shared_ptr<KurumPersonelMaasController> maas,
                     std::shared_ptr<KurumPersonelController> personel,
                     QWidget *parent = nullptr);
    static Ofis::Sayfa sayfa(const std::shared_ptr<KurumPersonelMaasController> &maas);
    // Below the minimum wage: above 0 and below 23002.09.
    static bool asgariAlti(double net);
    // A payslip amount: "-" when negative, two decimals, " ₺"; a zero "0.00 ₺".
    static QString slipTutari(double tutar);
    // The lists "maasListesi", "slipler", "analizNet" and the map "ozet"
    // (toplamBrut, toplamNet, toplamMaliyet, bordroSayisi, donem).
    static Json veri(const KurumPersonelMaasController &maas,
                     const KurumPersonelController &personel);
    static Ofis::Kart listeKarti(const Json &satir);
    static Ofis::Kart slipKarti(const Json &satir);
    static QList<Ofis::Cubuk> donemCubuklari(const Json &ozet);
    static Ofis::Form ayarFormu();
};
