#pragma once

#include "ofis/kurum_liste_controller.h"

// The institution's exam calendar: the list, adding and deleting an exam.
class KurumSinavTakvimiController : public KurumListeController
{
public:
    KurumSinavTakvimiController();
    static std::shared_ptr<KurumSinavTakvimiController> bul()
    {
        return bulVeyaKaydet<KurumSinavTakvimiController>();
    }

    Rx<Rows> &sinavlar = liste(QStringLiteral("sinavlar"));

    // `ders_adi`, `tarih` (empty or a date), `sinif_adi`, `sinav_turu`.
    QCoro::Task<bool> ekle(Json alanlar);
    QCoro::Task<bool> sil(qint64 id);
};
