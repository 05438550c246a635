#pragma once

#include "ofis/kurum_liste_controller.h"
#include "personel_alt_parcalari.h"
#include "personel_module_controller.h"

// The training catalogue, the trainings assigned to staff, the staff's
// certificates and their contracts: cache-first in turn, the seven changes,
// and the certificate and contract windows on the clock.
class KurumPersonelEgitimController : public KurumListeController, public PersonelAltController
{
    Q_OBJECT
public:
    KurumPersonelEgitimController();
    static std::shared_ptr<KurumPersonelEgitimController> bul()
    {
        return bulVeyaKaydet<KurumPersonelEgitimController>();
    }

    Rx<Rows> &egitimler = liste(QStringLiteral("egitimler"));
    Rx<Rows> &atamalar = liste(QStringLiteral("atamalar"));
    Rx<Rows> &sertifikalar = liste(QStringLiteral("sertifikalar"));
    Rx<Rows> &sozlesmeler = liste(QStringLiteral("sozlesmeler"));

    // Certificates valid past now and ending within 30 days (a bare date
    // counts to the end of its day).
    const Rows &suresiDolanSertifikalar() const { return m_yaklasan.al(sertifikalar()); }
    // Certificates whose validity has ended.
    const Rows &suresiGecmisSertifikalar() const { return m_gecmis.al(sertifikalar()); }
    // Contracts in force ending within 60 days.
    const Rows &suresiYaklasanSozlesmeler() const { return m_sozlesme.al(sozlesmeler()); }

    static bool zorunlu(const Json &egitim);
    static bool sertifikaYaklasiyor(const Json &sertifika, const QDateTime &simdi);
    static bool sertifikaDoldu(const Json &sertifika, const QDateTime &simdi);

    QCoro::Task<bool> egitimEkle(Json kayit);
    QCoro::Task<bool> egitimSil(qint64 id);
    QCoro::Task<bool> ata(qint64 personelId, qint64 egitimId);
    QCoro::Task<bool> atamaTamamla(qint64 id);
    QCoro::Task<bool> sertifikaSil(qint64 id);
    QCoro::Task<bool> sozlesmeEkle(Json kayit);
    QCoro::Task<bool> sozlesmeFeshet(qint64 id);

    QCoro::Task<> zorlaYukle() override { return yukle(true); }
    QList<PersonelUyari> uyariSatirlari() const override;
    QList<const RxSignal *> degisimler() const override { return {sertifikalar.notifier(), sozlesmeler.notifier()}; }

private:
    QCoro::Task<bool> yaz(Json govde, PersonelAlt::Cagri cagri, QString basari);
    QCoro::Task<bool> idYaz(qint64 id, PersonelAlt::IdCagri cagri, QString basari);
    PersonelAlt::Pencere m_yaklasan;
    PersonelAlt::Pencere m_gecmis;
    PersonelAlt::Pencere m_sozlesme;
};
