#pragma once

#include "ofis/kurum_liste_controller.h"

// The institution's documents and records (no folder or search filter).
class KurumBelgeController : public KurumListeController
{
public:
    KurumBelgeController();
    static std::shared_ptr<KurumBelgeController> bul()
    {
        return bulVeyaKaydet<KurumBelgeController>();
    }

    Rx<Rows> &belgeler = liste(QStringLiteral("belgeler"));

    // `belge_adi`, `kategori`, `ilgili_kisi_adi`, `ilgili_kisi_tipi`.
    QCoro::Task<bool> ekle(Json alanlar);
};
