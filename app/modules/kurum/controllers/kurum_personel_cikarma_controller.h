#pragma once

#include "ofis/kurum_liste_controller.h"
#include "personel_alt_parcalari.h"
#include "personel_module_controller.h"

// Dismissals: the list cache-first under "personel_cikarma", then its
// statistics (never cached); the waiting-period windows on the clock;
// dismissal (the staff list reloaded too), reactivation, anonymisation and
// the severance asked of the service.
class KurumPersonelCikarmaController : public KurumListeController, public PersonelAltController
{
    Q_OBJECT
public:
    KurumPersonelCikarmaController();
    static std::shared_ptr<KurumPersonelCikarmaController> bul()
    {
        return bulVeyaKaydet<KurumPersonelCikarmaController>();
    }

    static inline const QString kOnbellek = QStringLiteral("personel_cikarma");
    static constexpr qint64 kYaklasanPenceresi = 30LL * 24 * 3600;
    static constexpr int kBeklemeGunu = 180;

    Rx<Rows> &cikarmalar = liste(QStringLiteral("cikarmalar"));
    // The service's statistics; an empty object until they arrive.
    Rx<Json> &cikarmaIstatistik = harita(QStringLiteral("cikarmaIstatistik"));

    // The waiting rows ("bekliyor"), in list order.
    const Rows &bekleyenler() const { return m_bekleyen.al(cikarmalar()); }
    // Waiting rows whose period ends after now and within 30 days.
    const Rows &suresiYaklasanlar() const { return m_yaklasan.al(cikarmalar()); }
    // Waiting rows whose period has ended (the end itself counts).
    const Rows &suresiDolanlar() const { return m_dolan.al(cikarmalar()); }

    static bool bekliyor(const Json &satir);
    // Whole days of 24 hours from `simdi` to the end of the waiting period,
    // truncated toward zero; none when the end does not read.
    static std::optional<qint64> kalanGun(const Json &satir, const QDateTime &simdi);

    QCoro::Task<bool> cikar(Json kayit);
    QCoro::Task<bool> kaliciSil(qint64 id, QString onay);
    QCoro::Task<bool> aktifeAl(qint64 id);
    // The service's severance for a staff member: the reply's object, or
    // none after saying "Hata" with the reply's message. Nothing reloads.
    QCoro::Task<std::optional<Json>> tazminatHesapla(qint64 personelId);

    QList<const RxSignal *> degisimler() const override { return {cikarmalar.notifier()}; }
    QCoro::Task<> zorlaYukle() override { return yukle(true); }
    QList<PersonelUyari> uyariSatirlari() const override;

private:
    PersonelAlt::Pencere m_bekleyen;
    PersonelAlt::Pencere m_yaklasan;
    PersonelAlt::Pencere m_dolan;
};

// The dismissal controller's severance call goes by this name as well.
using KurumPersonelCikarmaExt = KurumPersonelCikarmaController;
