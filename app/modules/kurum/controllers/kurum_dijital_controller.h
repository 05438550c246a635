#pragma once

#include "ofis/kurum_liste_controller.h"

// The institution's digital learning resources: list, add, delete.
class KurumDijitalController : public KurumListeController
{
public:
    KurumDijitalController();
    static std::shared_ptr<KurumDijitalController> bul()
    {
        return bulVeyaKaydet<KurumDijitalController>();
    }

    Rx<Rows> &kaynaklar = liste(QStringLiteral("kaynaklar"));

    // `baslik`, `ders`, `url`, `kategori`.
    QCoro::Task<bool> ekle(Json alanlar);
    QCoro::Task<bool> sil(qint64 id);
};
