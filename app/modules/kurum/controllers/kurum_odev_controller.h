#pragma once

#include "ofis/kurum_liste_controller.h"

// The institution's homework: the list, adding and deleting, and the
// overdue test of a row.
class KurumOdevController : public KurumListeController
{
public:
    KurumOdevController();
    static std::shared_ptr<KurumOdevController> bul()
    {
        return bulVeyaKaydet<KurumOdevController>();
    }

    Rx<Rows> &odevler = liste(QStringLiteral("odevler"));

    // `baslik`, `ders_adi`, `son_teslim_tarihi` (empty or a date), `ogretmen_adi`.
    QCoro::Task<bool> ekle(Json alanlar);
    QCoro::Task<bool> sil(qint64 id);
    // The deadline (a bare date is its midnight) lies before now.
    static bool isGecikti(const Json &satir);
};
