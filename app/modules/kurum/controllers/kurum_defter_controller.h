#pragma once

#include "ofis/kurum_liste_controller.h"

#include "modules/kurum/models/ofis/kod_tablosu.h"

#include <optional>

// One month's ledger of the institution (income or expense): the entries of
// the chosen month, year and category with the period's total, a search of
// the loaded entries, the distribution by category, adding, deleting and the
// CSV text. The income and expense controllers are this class configured
// twice.
class KurumDefterController : public KurumListeController
{
    Q_OBJECT
public:
    using Getir = std::function<QCoro::Task<ApiResponse>(qint64 kurumId, int ay, int yil,
                                                          const std::optional<QString> &kategori)>;
    struct Ayar
    {
        QString liste;              // "gelirler"
        const KodTablosu *kategoriler = nullptr;
        std::string ucuncuAnahtar;  // the third search key
        Getir getir;
        Ofis::Yazma ekle;
        QString tablo;              // the delete table
        QString eklendi, eklenemedi, silindi;
        QStringList csvBasliklari;
        QList<std::string> csvAlanlari; // "kategori" is written as its label
        QString tani;               // the developer console's channel
        QString taniAdi;            // "GELIR"
    };

    static inline const QString kOturumYok
        = QStringLiteral("Oturum bulunamadı, lütfen tekrar giriş yapın.");
    static inline const QString kKategori = QStringLiteral("kategori");

    explicit KurumDefterController(Ayar ayar);

    // A finance send: its console lines under `kanal`, the finance pair, the
    // no-session text and the fallback refusal text.
    static Ofis::Gonderim finansGonderimi(const QString &kanal, const QString &eylem, Ofis::Yazma istek,
                                          QString basari, QString hata);

    const Ayar &ayar() const { return m_ayar; }
    Rx<Rows> &satirlar;
    Rx<double> &toplamTutar;
    Rx<int> seciliAy;
    Rx<int> seciliYil;
    Rx<QString> arama;
    QString seciliKategori() const { return secim(kKategori); }

    QString kategoriAdi(const QString &kod) const;
    // The loaded rows whose title, description or third key holds the
    // search text (simple Turkish lower-casing on both sides).
    Rows filtrelenmis() const;
    // (code, summed amount), largest first; equal sums in first-seen order.
    QList<QPair<QString, double>> kategoriDagilim() const;
    static QList<QPair<QString, double>> kategoriDagilim(const Rows &satirlar);

    QCoro::Task<bool> ekle(Json alanlar);
    QCoro::Task<bool> sil(qint64 id);

    void setKategori(const QString &kod) { sec(kKategori, kod); }
    // Another period empties the list and the total, then loads; the
    // period is the context's day, the first of its month.
    void setDonem(int ay, int yil);
    // The month of `gun` (the page's month step).
    void gunSec(QDate gun) override { setDonem(gun.month(), gun.year()); }
    void setArama(const QString &metin) { arama = metin; }
    QString csvUret() const;

protected:
    // A new session starts on this month.
    void sifirla() override;

private:
    Ayar m_ayar;
};

class KurumGelirController : public KurumDefterController
{
    Q_OBJECT
public:
    KurumGelirController();
    static std::shared_ptr<KurumGelirController> bul() { return bulVeyaKaydet<KurumGelirController>(); }
    static const KodTablosu &kategoriTablosu();
    Rx<Rows> &gelirler = satirlar;
    Rows gelirlerFiltrelenmis() const { return filtrelenmis(); }
};

class KurumGiderController : public KurumDefterController
{
    Q_OBJECT
public:
    KurumGiderController();
    static std::shared_ptr<KurumGiderController> bul() { return bulVeyaKaydet<KurumGiderController>(); }
    static const KodTablosu &kategoriTablosu();
    Rx<Rows> &giderler = satirlar;
    Rows giderlerFiltrelenmis() const { return filtrelenmis(); }
};
