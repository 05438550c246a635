#pragma once

#include "ofis/kurum_liste_controller.h"

#include "modules/kurum/models/ofis/kod_tablosu.h"

#include <QDateTime>
#include <QHash>
#include <QSet>

#include <array>
#include <chrono>
#include <memory>
#include <optional>
#include <variant>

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
    static inline const QString kAramaSonuclari = QStringLiteral("aramaSonuclari");
    static inline const QString kSeciliAlicilar = QStringLiteral("seciliAlicilar");
    static inline const QString kFavoriler = QStringLiteral("favoriler");
    static inline const QString kProviderlar = QStringLiteral("providerlar");
    // The most search results shown.
    static constexpr int kAramaSiniri = 20;
    // The masking mark of the service and of obscured fields.
    static constexpr char16_t kMaskeIsareti = u'\u2022';
    // The most sendings the history asks for.
    static constexpr int kGecmisSiniri = 50;
    static inline const QString kSon50 = QStringLiteral("Son 50 gönderim içinde");

    // A text editor's selection; negative while the field never had focus.
    using Secim = Ofis::MetinSecimi;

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
    Rx<Rows> &providerlar = liste(kProviderlar);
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
    Rx<Rows> &aramaSonuclari = liste(kAramaSonuclari);
    Rx<Rows> &seciliAlicilar = liste(kSeciliAlicilar);
    Rx<Rows> &favoriler = liste(kFavoriler);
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

    // Individual sending.
    // A recipient's type: `tip`, else `alici_tipi`, else empty.
    static QString aliciTipi(const Json &alici);
    // Who a recipient is: its id and type; a typed phone is its number.
    static QString aliciKimligi(const Json &alici);
    // The search waits for two characters; only the newest reply fills the results.
    QCoro::Task<> aliciAra(QString aranan, std::optional<QString> tip = std::nullopt);
    bool aliciSepeteEkle(const Json &alici);
    void aliciSepettenCikar(const Json &alici);
    void seciliAlicilariTemizle();
    bool sepetteMi(const Json &alici) const { return m_sepet.contains(aliciKimligi(alici)); }
    // True when the typed number went into the basket.
    bool manuelTelefonEkle(const QString &metin);
    static std::optional<QString> normalizePhone(const QString &metin);
    QCoro::Task<> favoriListYukle();
    bool favoriMi(const Json &alici) const { return m_favoriKimlikleri.contains(aliciKimligi(alici)); }
    QCoro::Task<bool> favoriEkle(Json alici);
    QCoro::Task<bool> favoriCikar(Json alici);
    // The individual send, asked first; true once the service took it.
    QCoro::Task<bool> bireyselGonder();
    bool bireyselTurkceVar() const;
    int bireyselSmsSiniri() const;
    int bireyselSmsSiniriDevami() const;
    int bireyselSmsParcaSayisi() const;
    double bireyselTahminiMaliyet() const;
    QString bireyselOnaySorusu() const;
    // Type and channel names of the individual tab.
    static QString tipLabel(const QString &tip);
    static QString bireyselKanalAdi(const QString &kanal);

    // Provider settings.
    QCoro::Task<> providerListYukle();
    QCoro::Task<> smsAyarYukle();
    bool ayarYuklendi() const { return m_ayarYuklendi; }
    void providerSec(const QString &kod);
    // The chosen provider's catalogue entry; null when it is not listed.
    Json seciliProvider() const;
    // The masked keys of the settings and of the chosen provider.
    QStringList maskeliAnahtarlar() const;
    Rx<QString> &genelAyarCtrl(const QString &anahtar, const QString &ilk);
    // The credentials to send, or the "Uyarı" text that refuses them: a
    // masked key left as it came is left out, one edited but still holding
    // the mark is refused, every other field goes as typed.
    std::variant<Json, QString> kaydedilecekAyarlar() const;
    // The general fields read into the settings, or the "Uyarı" text.
    std::optional<QString> genelAyarlariOku(Json &ayar) const;
    QCoro::Task<bool> smsAyarKaydet();
    QCoro::Task<bool> smsTest(QString telefon);
    QCoro::Task<bool> emailTest(QString email);
    // Rebuilt credential editors (the form follows it).
    Rx<int> ayarFormuNesli{0};

    void basari(const QString &metin) const;
    void hataGoster(const QString &metin) const;

protected:
    void onInit() override;
    void sifirla() override;

private:
    void ilerlemeBaslat(const Rx<bool> &bayrak);
    void ayarFormCtrlGuncelle();
    QCoro::Task<bool> favoriDegistir(Json alici, bool ekle);
    void genelAyarlariDoldur();
    void sepetKimlikleriniKur();
    QCoro::Task<bool> testGonder(Ofis::Yazma istek, Json govde, QString basariMetni);
    Ofis::SatirEylemi satirEylemi(Ofis::EylemSorusu soru, QCoro::Task<bool> (KurumTopluBildirimController::*is)(qint64));
    void istatistikGeldi();
    Ofis::Gonderim gonderim(Ofis::Yazma istek, QString basari) const;
    // A send's request that keeps the service's refusal for the progress line.
    Ofis::Gonderim hataTutanGonderim(Ofis::Yazma istek);
    bool topluGonderilebilir(const std::optional<QDateTime> &zaman) const;
    QCoro::Task<bool> topluAliciVar(Nesil nesil);
    Json topluGovde(const std::optional<QDateTime> &zaman) const;
    bool bireyselGonderilebilir(const QString &mesaj) const;
    Json bireyselGovde(const QString &mesaj) const;

    bool m_soruluyor = false;
    bool m_sifirlaniyor = false; // a send's question is open
    QString m_sonGonderimHatasi;
    QSet<QString> m_sepet;
    bool m_sepetKendi = false; // the basket changes in place with its set
    QSet<QString> m_favoriKimlikleri;
    // The text each credential editor opened with.
    QHash<QString, QString> m_alanIlkMetinleri;
    bool m_ayarYuklendi = false;
    bool m_bireyselSoruluyor = false;
};
