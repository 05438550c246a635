#pragma once

#include "ofis/kurum_liste_controller.h"
#include "personel_alt_parcalari.h"
#include "personel_module_controller.h"

// Free-text notes about staff members, cache-first under "personel_not";
// added from the staff detail sheet.
class KurumPersonelNotController : public KurumListeController, public PersonelAltController
{
    Q_OBJECT
public:
    KurumPersonelNotController();
    static std::shared_ptr<KurumPersonelNotController> bul()
    {
        return bulVeyaKaydet<KurumPersonelNotController>();
    }

    Rx<Rows> &notlar = liste(QStringLiteral("notlar"));

    // The notes of staff member `id` (the same number), in list order.
    Rows personelNotlari(qint64 id) const;
    QCoro::Task<bool> ekle(Json kayit);

    QCoro::Task<> zorlaYukle() override { return yukle(true); }
    void detayaEkle(Json &detay, qint64 personelId) const override;
    QList<const RxSignal *> degisimler() const override { return {notlar.notifier()}; }
};
