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
    // The filter the day is chosen in.
    static inline const QString kGun = QStringLiteral("gun");

    KurumDersProgramiController();
    static std::shared_ptr<KurumDersProgramiController> bul()
    {
        return bulVeyaKaydet<KurumDersProgramiController>();
    }

    Rx<Rows> &dersler = liste(QStringLiteral("dersler"));
    QString seciliGun() const { return secim(kGun); }

    // Another day empties the list at once; only its own reply fills it.
    void gunSec(const QString &gun) { sec(kGun, gun); }
    void sec(const QString &filtre, const QString &deger) override;
    // `ders_adi`, `ogretmen_adi`, `baslangic_saati`, `bitis_saati`,
    // `derslik`; sent with `gun` = the selected day.
    QCoro::Task<bool> ekle(Json alanlar);
    QCoro::Task<bool> sil(qint64 id);
};
