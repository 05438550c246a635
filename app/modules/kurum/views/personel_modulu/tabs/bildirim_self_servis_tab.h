#pragma once

#include "modules/kurum/views/ofis/ofis_sayfa_view.h"

class KurumPersonelBildirimController;
class KurumPersonelController;
class KurumPersonelMaasController;

// Tab "Bildirim & Self-Servis": the HR notifications with their unread
// banner and read marks, the staff requests with their create and answer
// forms, "Otomatik" over every inner tab, and the payroll self-service.
class BildirimSelfServisTab : public OfisSayfaView
{
    Q_OBJECT
public:
    BildirimSelfServisTab(std::shared_ptr<KurumPersonelBildirimController> c,
                          std::shared_ptr<KurumPersonelController> personel,
                          std::shared_ptr<KurumPersonelMaasController> maas, QWidget *parent = nullptr);
    static Ofis::Sayfa sayfa(const std::shared_ptr<KurumPersonelBildirimController> &c,
                             const std::shared_ptr<KurumPersonelController> &personel,
                             const std::shared_ptr<KurumPersonelMaasController> &maas);
    // The notifications as shown: the unread banner first while any is unread.
    static QList<Json> bildirimSatirlari(const QList<Json> &bildirimler);
    static Ofis::Kart bildirimKarti(const Json &r);
    static Ofis::Kart talepKarti(const Json &r);
    // A request may be answered while it waits or is looked into.
    static bool cevaplanir(const Json &talep);
};

// The self-service inner tab: every active staff member's payslip of the
// payroll period shown in the salaries tab, opened by a tap, and "Hesapla"
// for one not calculated yet.
class SelfServisPaneli : public OfisSayfaView
{
    Q_OBJECT
public:
    SelfServisPaneli(std::shared_ptr<KurumPersonelMaasController> maas,
                     std::shared_ptr<KurumPersonelController> personel, QWidget *parent = nullptr);
    static Ofis::Sayfa sayfa(const std::shared_ptr<KurumPersonelMaasController> &maas);
    // The cards' rows ("satirlar") and the banner's figures ("ozet").
    static Json veri(const KurumPersonelMaasController &maas, const KurumPersonelController &personel);
    static Ofis::Kart kart(const Json &r);
    // Two decimals after a point, no grouping, " ₺"; "-" for none.
    static QString tutar(const Json &deger);
};
