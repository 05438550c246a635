#pragma once

#include "ofis/kurum_liste_controller.h"
#include "personel_module_controller.h"

// The staff's social-insurance records, cache-first under
// "personel_sigorta"; one record per staff member, added or changed by the
// same save.
class KurumPersonelSigortaController : public KurumListeController, public PersonelAltController
{
    Q_OBJECT
public:
    KurumPersonelSigortaController();
    static std::shared_ptr<KurumPersonelSigortaController> bul()
    {
        return bulVeyaKaydet<KurumPersonelSigortaController>();
    }

    static inline const QString kOnbellek = QStringLiteral("personel_sigorta");

    Rx<Rows> &sigortalar = liste(QStringLiteral("sigortalar"));

    std::optional<Json> bilgiGetir(qint64 personelId) const;
    int sigortaliSayisi() const { return int(sigortalar().size()); }
    // Active staff without a record.
    int eksikSayisi() const;

    QCoro::Task<bool> kaydet(Json kayit);

    QList<const RxSignal *> degisimler() const override { return {sigortalar.notifier()}; }
    QCoro::Task<> zorlaYukle() override { return yukle(true); }
    QList<PersonelUyari> uyariSatirlari() const override;
    void detayaEkle(Json &detay, qint64 personelId) const override;
};
