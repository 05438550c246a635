#pragma once

#include "ofis/kurum_liste_controller.h"

#include <QStringList>

// The lesson timetable of one selected day (Monday to Saturday).
class KurumDersProgramiController : public KurumListeController
{
public:
    // The day chips' labels and the `gun` values sent.
    static inline const QStringList gunler{QStringLiteral("Pazartesi"),
                                           QStringLiteral("Sali"),
                                           QStringLiteral("Carsamba"),
                                           QStringLiteral("Persembe"),
                                           QStringLiteral("Cuma"),
                                           QStringLiteral("Cumartesi")};

    KurumDersProgramiController();
    static std::shared_ptr<KurumDersProgramiController> bul()
    {
        return bulVeyaKaydet<KurumDersProgramiController>();
    }

    Rx<Rows> &dersler = liste(QStringLiteral("dersler"));
    Rx<QString> seciliGun{gunler.first()};

    // Another day empties the list at once; only its own reply fills it.
    void gunSec(const QString &gun);
    // `ders_adi`, `ogretmen_adi`, `baslangic_saati`, `bitis_saati`,
    // `derslik`; sent with `gun` = the selected day.
    QCoro::Task<bool> ekle(Json alanlar);
    QCoro::Task<bool> sil(qint64 id);

protected:
    void sifirla() override;
};
