#pragma once

#include "ofis/kurum_liste_controller.h"

// Salary definitions, then payrolls with the service's salary total, read
// one after the other; it only lists.
class KurumMaasBordroController : public KurumListeController
{
    Q_OBJECT
public:
    static inline const QString kMaasTanimlari = QStringLiteral("maasTanimlari");
    static inline const QString kBordrolar = QStringLiteral("bordrolar");
    static inline const QString kToplamMaas = QStringLiteral("toplamMaas");

    KurumMaasBordroController();
    static std::shared_ptr<KurumMaasBordroController> bul()
    {
        return bulVeyaKaydet<KurumMaasBordroController>();
    }

    Rx<Rows> &maasTanimlari;
    Rx<Rows> &bordrolar;
    // The service's figure, never worked out here.
    Rx<double> &toplamMaas;
};
