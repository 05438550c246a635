#pragma once

#include "ofis/kurum_liste_controller.h"

// The instalments the institution's students owe, with the service's
// pending and collected totals; collecting one instalment in full and
// creating an instalment plan that the service splits.
class KurumOdemeTakipController : public KurumListeController
{
    Q_OBJECT
public:
    static inline const QString kOdemeler = QStringLiteral("odemeler");
    static inline const QString kToplamBekleyen = QStringLiteral("toplamBekleyen");
    static inline const QString kToplamOdenen = QStringLiteral("toplamOdenen");

    KurumOdemeTakipController();
    static std::shared_ptr<KurumOdemeTakipController> bul()
    {
        return bulVeyaKaydet<KurumOdemeTakipController>();
    }

    Rx<Rows> &odemeler;
    Rx<double> &toplamBekleyen;
    Rx<double> &toplamOdenen;

    // Records the row's whole `tutar` as paid, then reloads.
    QCoro::Task<bool> odemeAl(Json satir);
    // `ogrenci_adi`, `toplam_tutar`, `taksit_sayisi`; the plan starts today.
    QCoro::Task<bool> planOlustur(Json alanlar);
};
