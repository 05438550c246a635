#pragma once

#include "ofis/kurum_liste_controller.h"

// The institution's announcements (no audience filter).
class KurumDuyuruController : public KurumListeController
{
public:
    KurumDuyuruController();
    static std::shared_ptr<KurumDuyuruController> bul()
    {
        return bulVeyaKaydet<KurumDuyuruController>();
    }

    Rx<Rows> &duyurular = liste(QStringLiteral("duyurular"));

    // `baslik`, `icerik`, `hedef_kitle`, `oncelik`.
    QCoro::Task<bool> ekle(Json alanlar);
};
