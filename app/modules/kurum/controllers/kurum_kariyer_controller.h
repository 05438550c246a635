#pragma once

#include "ofis/kurum_liste_controller.h"

// The career page's events, internships and graduates, read in turn.
class KurumKariyerController : public KurumListeController
{
public:
    KurumKariyerController();
    static std::shared_ptr<KurumKariyerController> bul()
    {
        return bulVeyaKaydet<KurumKariyerController>();
    }

    Rx<Rows> &etkinlikler = liste(QStringLiteral("etkinlikler"));
    Rx<Rows> &stajlar = liste(QStringLiteral("stajlar"));
    Rx<Rows> &mezunlar = liste(QStringLiteral("mezunlar"));

    // `baslik`, `tarih` (empty or a date).
    QCoro::Task<bool> etkinlikEkle(Json alanlar);
};
