#pragma once

#include "ofis/kurum_liste_controller.h"
#include "personel_module_controller.h"

// Salary settings (cache-first under "personel_maas_ayar") and the payslips
// of the chosen year and month, each period cached under its own name; a
// change of period empties the payslips, which then show that period's
// stored copy and reply only. The service calculates payslips; a paid one is
// never asked to be calculated again.
class KurumPersonelMaasController : public KurumListeController, public PersonelAltController
{
    Q_OBJECT
public:
    KurumPersonelMaasController();
    static std::shared_ptr<KurumPersonelMaasController> bul()
    {
        return bulVeyaKaydet<KurumPersonelMaasController>();
    }

    static inline const QString kAyar = QStringLiteral("personel_maas_ayar");
    static inline const QString kOdenmis = QStringLiteral("Ödenmiş bordro yeniden hesaplanmaz");

    Rx<Rows> &maasAyarlari = liste(QStringLiteral("maasAyarlari"));
    Rx<Rows> &bordrolar = liste(QStringLiteral("bordrolar"));
    Rx<int> seciliYil;
    Rx<int> seciliAy;

    // "personel_bordro_<year>_<MM>" of a period, of the chosen one.
    static QString bordroRolu(int yil, int ay);
    QString bordroRol() const { return bordroRolu(seciliYil(), seciliAy()); }

    double toplamBrut() const { return toplam("brut"); }
    double toplamNet() const { return toplam("net"); }
    double toplamMaliyet() const { return toplam("isveren_maliyet"); }

    std::optional<Json> ayarGetir(qint64 personelId) const;
    // The staff member's payslip of the chosen period.
    std::optional<Json> bordroGetir(qint64 personelId) const;
    static bool odendi(const Json &bordro);

    QCoro::Task<bool> ayarKaydet(Json kayit);
    QCoro::Task<bool> bordroOlustur(qint64 personelId);
    QCoro::Task<bool> bordroOdendi(qint64 id);

    QList<const RxSignal *> degisimler() const override
    {
        return {maasAyarlari.notifier(), bordrolar.notifier()};
    }
    QCoro::Task<> zorlaYukle() override { return yukle(true); }
    QList<PersonelUyari> uyariSatirlari() const override;
    void detayaEkle(Json &detay, qint64 personelId) const override;
    std::optional<double> netMaas(qint64 personelId) const override;

protected:
    void sifirla() override;

private:
    double toplam(std::string_view anahtar) const;
    // Whether the staff member's payslip of this calendar month is paid; the
    // month's list is read from the service when another period is shown.
    // None when that cannot be told.
    QCoro::Task<std::optional<bool>> buAyOdendi(qint64 personelId);
    void donemSecildi();
};
