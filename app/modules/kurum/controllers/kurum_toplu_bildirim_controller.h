#pragma once

#include "ofis/kurum_liste_controller.h"

#include "modules/kurum/models/ofis/kod_tablosu.h"

#include <QDateTime>
#include <QHash>

#include <array>
#include <chrono>
#include <memory>
#include <optional>

// The institution's notification centre: a message composed for an
// audience and sent by push, SMS or e-mail, now or at a later moment; its
// own templates; the history of its sendings with their statistics and
// delivery reports. History, statistics and templates are its reads; the
// audience count and the delivery report are asked on demand, so only the
// newest reply counts. The individual sending and the provider settings
// keep their state here too.
class KurumTopluBildirimController : public KurumListeController
{
    Q_OBJECT
public:
    static inline const QString kGecmis = QStringLiteral("gecmisListesi");
    static inline const QString kIstatistik = QStringLiteral("istatistikYaniti");
    static inline const QString kOzelSablonlar = QStringLiteral("ozelSablonlar");
    static inline const QString kAliciYaniti = QStringLiteral("aliciSayiYaniti");
    static inline const QString kDetayKayitlari = QStringLiteral("detayKayitlari");
    static inline const QString kDetayBasligi = QStringLiteral("detayBasligi");
    // The most sendings the history asks for.
    static constexpr int kGecmisSiniri = 50;
    static inline const QString kSon50 = QStringLiteral("Son 50 gönderim içinde");

    // A text editor's selection; negative while the field never had focus.
    struct Secim
    {
        int bas = -1;
        int son = -1;
        bool operator==(const Secim &) const = default;
    };

    KurumTopluBildirimController();
    static std::shared_ptr<KurumTopluBildirimController> bul()
    {
        return bulVeyaKaydet<KurumTopluBildirimController>();
    }

    QString kurumAdi() const;
    QCoro::Task<> load() override;

    Rx<QString> baslikCtrl;
    Rx<QString> mesajCtrl;
    Rx<Secim> mesajSecimi;
    Rx<QString> gecmisAramaCtrl;
    Rx<QString> hedefKitle{QStringLiteral("tumu")};
    Rx<QString> gonderimKanali{QStringLiteral("bildirim")};
    Rx<QString> secilenOncelik{QStringLiteral("normal")};
    Rx<std::optional<QDateTime>> zamanlamaTarihi;
    // `gonderiliyor` is the base's one write at a time.
    Rx<bool> gecmisYukleniyor{false};
    Rx<bool> aliciSayisiYukleniyor{false};
    Rx<bool> ayarYukleniyor{false};
    Rx<bool> sablonYukleniyor{false};
    Rx<int> &aktifSekme = seciliSekme;
    Rx<Rows> &gecmisListesi = liste(kGecmis);
    Rx<std::optional<QString>> filtreKanal;
    Rx<std::optional<QString>> filtreDurum;
    Rx<std::optional<QDateTime>> filtreBaslangic;
    Rx<std::optional<QDateTime>> filtreBitis;
    Rx<std::optional<QString>> filtreHedef;
    Rx<QHash<QString, qint64>> aliciSayilari{bosAliciSayilari()};
    Rx<QHash<QString, qint64>> ozetIstatistik{bosIstatistik()};
    Rx<QHash<QString, qint64>> kanalIstatistik;
    Rx<Json> smsAyar{varsayilanSmsAyar()};
    Rx<Rows> providerlar;
    QHash<QString, std::shared_ptr<Rx<QString>>> providerAlanCtrls;
    QHash<QString, std::shared_ptr<Rx<QString>>> genelAyarCtrls;
    Rx<Rows> &ozelSablonlar = liste(kOzelSablonlar);
    Rx<std::optional<Json>> detayBildirim;
    Rx<Rows> &detayKayitlari = liste(kDetayKayitlari);
    Rx<bool> detayYukleniyor{false};
    Rx<QString> bireyselBaslikCtrl;
    Rx<QString> bireyselMesajCtrl;
    Rx<QString> aliciAramaCtrl;
    Rx<QString> bireyselKanal{QStringLiteral("bildirim")};
    Rx<QString> bireyselOncelik{QStringLiteral("normal")};
    Rx<bool> bireyselGonderiliyor{false};
    Rx<bool> aliciAraniyor{false};
    Rx<Rows> aramaSonuclari;
    Rx<Rows> seciliAlicilar;
    Rx<Rows> favoriler;
    Rx<bool> favoriYukleniyor{false};
    Rx<double> ilerlemeOrani{0};
    Rx<QString> ilerlemeMesaji;
    Rx<bool> gonderimBitti{false};

    // The four progress steps after a send starts (a test shortens them).
    std::array<std::chrono::milliseconds, 4> ilerlemeGecikmeleri{
        std::chrono::milliseconds(300), std::chrono::milliseconds(800), std::chrono::milliseconds(1500),
        std::chrono::milliseconds(2500)};
    static constexpr std::array<double, 4> kIlerlemeAdimlari{0.15, 0.40, 0.65, 0.85};

    static QHash<QString, qint64> bosAliciSayilari();
    static QHash<QString, qint64> bosIstatistik();
    static Json varsayilanSmsAyar();

    // Compose.
    QCoro::Task<> aliciSayiniHesapla();
    static QString hedefLabel(const QString &kod);
    // A channel's name in the preview, the question and the history.
    static QString kanalAdi(const QString &kod);
    void placeholderEkle(const QString &yer);
    void sablonSec(const QString &baslik, const QString &mesaj);
    QCoro::Task<> ozelSablonYukle();
    QCoro::Task<bool> ozelSablonEkle(QString baslik, QString kategori, QString mesaj);
    QCoro::Task<bool> ozelSablonSil(qint64 id);
    using KurumOfisController::gonder;
    // The bulk send, asked first; true once the service took it.
    QCoro::Task<bool> gonder();

    int karakterSayisi() const;
    bool turkceSmsIcindeVar() const;
    int smsSiniri() const;
    int smsSiniriDevami() const;
    int smsParcaSayisi() const;
    double birimUcret() const;
    double tahminiMaliyet() const;
    // What a send is asked with, in the confirmation.
    QString onaySorusu() const;
    // The moment as sent: "yyyy-MM-dd HH:mm:ss".
    static QString zamanMetni(const QDateTime &an);

    // History.
    QCoro::Task<> gecmisYukle();
    QCoro::Task<> istatistikYukle();
    QCoro::Task<bool> detayYukle(qint64 id);
    bool raporYukleniyor() const { return isteniyor(kDetayBasligi); }
    QCoro::Task<bool> sil(qint64 id);
    QCoro::Task<bool> iptalEt(qint64 id);
    QCoro::Task<bool> yenidenDene(qint64 id);
    static const KodTablosu &durumlar();
    static QString durumLabel(const QString &kod) { return durumlar().etiket(kod); }
    static QColor durumRengi(const QString &kod) { return durumlar().renk(kod); }
    QString gecmisToCsv() const;
    void csvKopyala();
    // The search and date filters narrow only what the service returned.
    bool yerelSuzgecVar() const;

    // The filters the history's rows pass after they arrive.
    struct GecmisSuzgeci
    {
        QString aranan; // lower-cased, trimmed
        std::optional<QDateTime> baslangic;
        std::optional<QDateTime> bitis;
        std::optional<QString> hedef;
    };
    GecmisSuzgeci gecmisSuzgeci() const;
    static bool gecmisteKalir(const Json &satir, const GecmisSuzgeci &s);

    // The row actions' questions and sends, as the history's cards offer them.
    Ofis::SatirEylemi silmeEylemi();
    Ofis::SatirEylemi iptalEylemi();
    Ofis::SatirEylemi yenidenDenemeEylemi();

    void basari(const QString &metin) const;
    void hataGoster(const QString &metin) const;

protected:
    void onInit() override;
    void sifirla() override;

private:
    void ilerlemeBaslat();
    Ofis::SatirEylemi satirEylemi(Ofis::EylemSorusu soru, QCoro::Task<bool> (KurumTopluBildirimController::*is)(qint64));
    void istatistikGeldi();
    Ofis::Gonderim gonderim(Ofis::Yazma istek, QString basari) const;

    bool m_soruluyor = false;
    bool m_sifirlaniyor = false; // a send's question is open
    QString m_sonGonderimHatasi;
};
