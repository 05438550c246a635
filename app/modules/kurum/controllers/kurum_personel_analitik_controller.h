#pragma once

#include "ofis/kurum_liste_controller.h"
#include "personel_alt_parcalari.h"
#include "personel_module_controller.h"

// The HR analytics the service computes, the staffing by department and the
// organisation tree: the analytics shown first from their stored copy, then
// the three reads in turn, each load asking the service.
class KurumPersonelAnalitikController : public KurumListeController, public PersonelAltController
{
    Q_OBJECT
public:
    KurumPersonelAnalitikController();
    static std::shared_ptr<KurumPersonelAnalitikController> bul()
    {
        return bulVeyaKaydet<KurumPersonelAnalitikController>();
    }

    // The analytics object; empty until the stored copy or the service gives one.
    Rx<Json> &analitik = harita(QStringLiteral("analitik"));
    Rx<Rows> &kadro = liste(QStringLiteral("kadro"));
    Rx<Rows> &organizasyon = liste(QStringLiteral("organizasyon"));
    // The forecasts of the analytics map as a list, again whenever it changes.
    Rx<Rows> &tahminListesi = liste(QStringLiteral("tahminler"));

    bool analitikVar() const { return analitik().is_object() && !analitik().empty(); }
    // The forecasts; empty without analytics or when the member is no list.
    Rows tahminler() const;
    static QString depolamaAnahtari(qint64 kurumId);

    QCoro::Task<> load() override;
    QCoro::Task<> zorlaYukle() override { return load(); }

protected:
    void onInit() override;

private:
    void sakla();
};
