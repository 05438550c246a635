#pragma once

#include "ofis/kurum_liste_controller.h"
#include "personel_module_controller.h"

#include <QHash>

// Working time of the institution's staff: the time records and shifts
// (cache-first under "personel_mesai" and "personel_vardiya", the first
// judging freshness for all four reads), today's status and this month's
// hours per staff member (kept as maps and cached by staff id), shifts added
// and deleted, clock-in and clock-out.
class KurumPersonelMesaiController : public KurumListeController, public PersonelAltController
{
    Q_OBJECT
public:
    KurumPersonelMesaiController();
    static std::shared_ptr<KurumPersonelMesaiController> bul()
    {
        return bulVeyaKaydet<KurumPersonelMesaiController>();
    }

    static inline const QString kMesai = QStringLiteral("personel_mesai");
    static inline const QString kVardiya = QStringLiteral("personel_vardiya");
    static inline const QString kBugun = QStringLiteral("personel_mesai_bugun");
    static inline const QString kAylik = QStringLiteral("personel_mesai_aylik");

    Rx<Rows> &mesaiKayitlari = liste(QStringLiteral("mesaiKayitlari"));
    Rx<Rows> &vardiyalar = liste(QStringLiteral("vardiyalar"));
    // Staff id -> today's record; staff id -> hours worked this month.
    Rx<QHash<qint64, Json>> bugunMesai;
    Rx<QHash<qint64, double>> aylikSaatler;

    // Clocked in: today's `mesaide` is the number 1 (true and "1" are not).
    bool mesaide(qint64 personelId) const;
    int bugunDakika(qint64 personelId) const;
    double aylikSaat(qint64 personelId) const;
    Rows personelVardiyalari(qint64 personelId) const;

    QCoro::Task<bool> vardiyaEkle(Json kayit);
    QCoro::Task<bool> vardiyaSil(qint64 id);
    QCoro::Task<bool> mesaiBaslat(qint64 personelId);
    QCoro::Task<bool> mesaiBitir(qint64 personelId);

    QCoro::Task<> load() override;
    QList<const RxSignal *> degisimler() const override
    {
        return {vardiyalar.notifier(), bugunMesai.notifier(), aylikSaatler.notifier()};
    }
    QCoro::Task<> zorlaYukle() override;
    void detayaEkle(Json &detay, qint64 personelId) const override;
    bool mesaiEngeli(qint64 personelId) const override { return mesaide(personelId); }

protected:
    void sifirla() override;

private:
    // The cached maps of the signed-in institution, when there are any.
    void haritalariGeriYukle();
    void bugunKoy();
    void aylikKoy();
    QCoro::Task<bool> personelIcin(const char *eylem, qint64 personelId, QString basari);
    bool m_sifirlaniyor = false;
};
