#pragma once

#include "ofis/kurum_liste_controller.h"
#include "personel_alt_parcalari.h"
#include "personel_module_controller.h"

// The onboarding of new staff: processes with a mentor, tasks the service
// makes and a probation end; cache-first under "personel_onboarding".
class KurumPersonelOnboardingController : public KurumListeController, public PersonelAltController
{
    Q_OBJECT
public:
    KurumPersonelOnboardingController();
    static std::shared_ptr<KurumPersonelOnboardingController> bul()
    {
        return bulVeyaKaydet<KurumPersonelOnboardingController>();
    }

    Rx<Rows> &surecler = liste(QStringLiteral("surecler"));

    // The processes in progress, in list order.
    const Rows &aktifler() const { return m_aktifler.al(surecler()); }
    // Those of them whose probation ends within 7 days.
    const Rows &denemeYaklasanlar() const { return m_deneme.al(surecler()); }
    int tamamlananSayisi() const;
    // The share of tasks done (JSON true only); 0 without tasks.
    static double ilerleme(const Json &surec);
    // The process's tasks; another kind than a list reads as none.
    static Json gorevler(const Json &surec);
    static bool gorevTamam(const Json &gorev);
    // The probation end, a bare date at its midnight.
    static std::optional<QDateTime> denemeBitisi(const Json &surec);

    QCoro::Task<bool> baslat(qint64 personelId, std::optional<qint64> mentorId);
    QCoro::Task<bool> gorevTamamla(qint64 surecId, int gorevIndex);

    QCoro::Task<> zorlaYukle() override { return yukle(true); }
    QList<PersonelUyari> uyariSatirlari() const override;
    QList<const RxSignal *> degisimler() const override { return {surecler.notifier()}; }

private:
    PersonelAlt::Pencere m_aktifler;
    PersonelAlt::Pencere m_deneme;
};
