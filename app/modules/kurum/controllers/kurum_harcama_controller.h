#pragma once

#include "ofis/kurum_liste_controller.h"

#include "modules/kurum/models/ofis/kod_tablosu.h"

#include <QTimer>

#include <chrono>
#include <optional>

// The institution's spending book of one month against its budget: the
// list (filters, sort and search sent to the service) and the month's
// statistics read together; adding, approving or rejecting, deleting, the
// budget and the CSV text.
class KurumHarcamaController : public KurumListeController
{
    Q_OBJECT
public:
    static inline const QString kKategori = QStringLiteral("kategori");
    static inline const QString kDurum = QStringLiteral("durum");
    static inline const QString kSiralama = QStringLiteral("siralama");
    static inline const QString kArama = QStringLiteral("arama");

    KurumHarcamaController();
    static std::shared_ptr<KurumHarcamaController> bul() { return bulVeyaKaydet<KurumHarcamaController>(); }
    static const KodTablosu &kategoriTablosu();

    Rx<Rows> &harcamalar;
    Rx<Json> &istatistik;
    Rx<int> seciliAy;
    Rx<int> seciliYil;
    QString seciliKategori() const { return secim(kKategori); }
    // Empty: every status.
    QString seciliDurum() const;
    QString siralama() const { return secim(kSiralama); }
    QString arama() const;

    QString kategoriAdi(const QString &kod) const { return kategoriTablosu().etiket(kod); }
    Json genel() const;
    double toplamHarcama() const;
    double butce() const;
    double kalan() const { return butce() - toplamHarcama(); }
    double yuzde() const;
    double gecenAy() const;
    // "+%12", "%-8"; none without last month's total.
    std::optional<QString> aylikDegisim() const;
    static std::optional<QString> aylikDegisim(double buAy, double gecenAy);
    double yillikToplam() const;
    qint64 bekleyenAdet() const;
    QList<Json> kategoriDagilim() const;
    QList<double> aylikTrend() const;

    QCoro::Task<bool> ekle(Json alanlar);
    QCoro::Task<bool> sil(qint64 id);
    // `id` and `durum` ("onaylandi" or "reddedildi").
    QCoro::Task<bool> onayla(Json alanlar);
    QCoro::Task<bool> butceAyarla(double limit);

    void setKategori(const QString &kod) { sec(kKategori, kod); }
    void setDurum(const QString &durum) { sec(kDurum, durum.isEmpty() ? Ofis::kTumu : durum); }
    void setSiralama(const QString &anahtar) { sec(kSiralama, anahtar); }
    // The search sent to the service: kept at once and sent once it has
    // stayed unchanged for `kAramaBeklemesi`, however it is set (through
    // `sec` too); blanks alone are no search.
    void setArama(const QString &metin);
    bool aramaBekliyor() const { return m_aramaBeklemesi.isActive(); }
    static constexpr std::chrono::milliseconds kAramaBeklemesi{400};
    void sec(const QString &filtre, const QString &deger) override;
    // Another period empties the list and the statistics, then loads; the
    // period is the context's day, the first of its month.
    void setDonem(int ay, int yil);
    // The month of `gun` (the page's month step).
    void gunSec(QDate gun) override { setDonem(gun.month(), gun.year()); }
    QString csvUret() const;

protected:
    // A new session starts on this month, with no search.
    void sifirla() override;
    void onClose() override;

private:
    QTimer m_aramaBeklemesi;
    QString m_arama;

    double sayi(std::string_view anahtar) const;
    static Ofis::Gonderim gonderim(const QString &eylem, Ofis::Yazma istek, QString basari, QString hata);
};
