#pragma once

#include "ofis/kurum_liste_controller.h"

// The institution's facilities and laboratories.
class KurumTesislerController : public KurumListeController
{
public:
    KurumTesislerController();
    static std::shared_ptr<KurumTesislerController> bul()
    {
        return bulVeyaKaydet<KurumTesislerController>();
    }

    Rx<Rows> &tesisler = liste(QStringLiteral("tesisler"));
    Rx<Rows> &lablar = liste(QStringLiteral("lablar"));

    // `ad`, `tip`, `kapasite`.
    QCoro::Task<bool> ekle(Json alanlar);
};
