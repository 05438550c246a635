#pragma once

#include "ofis/kurum_liste_controller.h"
#include "services/api_services/kurum_egitim_api_service.h"

#include <QCoroTask>
#include <QSet>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

// What sets one trial-exam controller apart from its twin: its four
// service calls, the folder of its stored PDFs, its trace name, its texts
// and the features its screens offer.
struct DenemeSinavAyari
{
    using Task = QCoro::Task<ApiResponse>;
    std::function<Task(qint64 kurumId)> listele;
    std::function<Task(qint64 sinavId, qint64 kurumId)> sonuclar;
    std::function<Task(qint64 kurumId, qint64 sinavId)> sil;
    std::function<Task(KurumEgitimApiService::SonucPdf pdf)> yukle;
    QString pdfKlasoru;                                       // "uploads/denemeler/"
    QString iz = QStringLiteral("DenemeSinav");               // the trace lines' name
    QString varsayilanBaslik = QStringLiteral("Deneme Sınavı"); // an exam without a name
    QString indirmeAdi = QStringLiteral("deneme_sinavi");     // a download without a name
    // The route of the viewer page (arguments: the local copy and the title).
    QString pdfSayfasi = QStringLiteral("/kurum/deneme-pdf");
    // The failure text of a load from the reply's message (empty: the kit's).
    std::function<QString(const ApiResponse &r)> hataMetni;
    // An upload's success text from its data (empty: `yuklemeMetni`), its
    // refusal text from the reply (empty: the reply's message), how long the
    // refusal shows (0: the style's time) and the text of a PDF without text.
    std::function<QString(const Json &veri)> yuklemeBasarisi;
    std::function<QString(const ApiResponse &r)> yuklemeHatasi;
    std::chrono::milliseconds yuklemeHataSuresi{0};
    // The delete's question and its success text.
    QString silmeSorusu = QStringLiteral("Bu sınav ve tüm sonuçları silinecek. Emin misiniz?");
    QString silindi = QStringLiteral("Sınav ve sonuçları silindi");
    QString metinYok = QStringLiteral("PDF dosyasından metin çıkarılamadı. Lütfen geçerli bir PDF seçin.");
    bool siralamaEtiketleri = true;
    bool indirme = true;
    bool gecmis = true;
    bool raporlar = true;
};

// The state behind the trial-exam screens: the institution's exams, the
// results of one exam in the chosen order, search and statistics over them,
// the picked result PDF and its upload, and deleting an exam. The exam list
// is the read "sinavlar"; the results are an on-demand read by exam id whose
// newest reply alone fills `selectedSinav` and `sonuclar` together.
class DenemeSinavTabani : public KurumListeController
{
    Q_OBJECT
public:
    using Satir = Json;
    static inline const QString kSinavlar = QStringLiteral("sinavlar");
    static inline const QString kSonucYaniti = QStringLiteral("sonucYaniti");
    static inline const QString kSonuclar = QStringLiteral("sonuclar");
    // The last upload's report as a list of one row (none before).
    static inline const QString kYuklemeRaporu = QStringLiteral("yuklemeRaporu");

    explicit DenemeSinavTabani(DenemeSinavAyari ayar);
    const DenemeSinavAyari &ayar() const { return m_ayar; }

    Rx<bool> &isLoading = yukleniyor;
    Rx<bool> isUploading{false};
    Rx<QString> uploadStatus;
    Rx<Rows> &sinavlar = liste(kSinavlar);
    Rx<Rows> &sonuclar = liste(kSonuclar);
    Rx<std::optional<Json>> selectedSinav;
    Rx<std::optional<Json>> uploadResult;
    Rx<QString> sinavAdiController;
    Rx<QString> selectedFileName;
    Rx<QString> selectedFilePath;
    Rx<QString> sortCriteria{QStringLiteral("puan")};
    Rx<bool> sortAscending{false};
    Rx<Rows> gecmisSonuclar;
    Rx<QSet<qint64>> selectedGecmisSinavlar;
    Rx<bool> isLoadingGecmis{false};
    // "Sayfa i / n" while the text of the picked PDF is read.
    Rx<QString> okumaIlerlemesi;
    // The upload's step with its page count ("PDF okunuyor... Sayfa 3 / 10").
    Rx<QString> yuklemeAdimi;

    QCoro::Task<> loadSinavlar();
    // True when this exam's results were applied.
    QCoro::Task<bool> loadSonuclar(qint64 sinavId);
    bool sonuclarYukleniyor() const { return isteniyor(kSonucYaniti); }

    void changeSortCriteria(const QString &anahtar);
    static QString getSortLabel(const QString &anahtar);
    // The six sort keys of the chips, in order.
    static const QStringList &siralamaAnahtarlari();
    // The rows, in their order, whose name, class or branch holds `sorgu`.
    Rows searchSonuclar(const QString &sorgu) const;
    static Rows ara(const Rows &satirlar, const QString &sorgu);
    Json getSinavIstatistikleri() const { return istatistik(sonuclar()); }
    static Json istatistik(const Rows &satirlar);
    static Rows sirala(Rows satirlar, const QString &anahtar, bool artan);

    // A result value read strictly: a JSON number, else 0.
    static double sayi(const Json &satir, std::string_view anahtar);

    void pickPdfFile();
    QCoro::Task<> uploadPdf();
    // The upload card's send: the exam name and the picked file of the body
    // (`sinav_adi`, `pdf`); true when it was uploaded.
    QCoro::Task<bool> formdanYukle(Json govde);
    // The exam name a picked file gives: its name without ".pdf", "_" as spaces.
    static QString dosyadanAd(const QString &dosyaAdi);
    // An exam row's name, "Sınav" when it has none; its "<n> öğrenci", 0 when missing.
    static QString sinavAdi(const Json &sinav);
    static QString katilimciMetni(const Json &sinav);
    void clearSelection();
    // Cancels the text reading of a running upload (nothing is sent).
    void okumayiIptalEt();
    // Asks "Sınavı Sil" first, then deletes.
    void sinavSil(qint64 sinavId);
    QCoro::Task<bool> sinaviSil(qint64 sinavId);

    // The stored PDF's address, none when the exam has none or its file name
    // could leave the folder.
    std::optional<QString> getPdfUrl(const Json &sinav) const;
    QString baslik(const Json &sinav) const;
    // The stored PDF in the viewer page: fetched once per run into a copy
    // named from its address; "Hata" with the reason and no viewer otherwise.
    QCoro::Task<> openPdf(Json sinav);
    // The stored PDF saved in Downloads under a name never taken before.
    QCoro::Task<> downloadPdf(Json sinav);
    // This run's local copy of the PDF at `adres`.
    static QString yerelKopya(const QString &adres);
    // The download's file name: the exam's name in ASCII, "_<id>.pdf".
    QString indirmeAdi(const Json &sinav) const;
    // How long the stored PDF's server may stay silent (tests shorten it).
    static void setPdfZamanAsimi(std::chrono::milliseconds sure);
    // "PDF indiriliyor… %n" while a stored PDF arrives.
    Rx<QString> pdfIlerlemesi;
    // The copy the viewer page was last opened with.
    const QString &sonAcilanPdf() const { return m_sonAcilanPdf; }
    // The upload's report: its counts, and the second line when something was created.
    static QString yuklemeMetni(const Json &veri);

protected:
    void onInit() override;
    void sifirla() override;
    void iz(const QString &metin) const;

private:
    void sonucYanitiGeldi();
    void dosyaSecildi(const QString &yol);
    QCoro::Task<bool> yuklemeYap();
    void siralamayiUygula();

    struct PdfYaniti;
    QCoro::Task<PdfYaniti> pdfGetir(QString adres);
    // The stored PDF's address traced after `izBasi`; none said as "Hata".
    std::optional<QString> pdfAdresi(const Json &sinav, const QString &izBasi) const;

    DenemeSinavAyari m_ayar;
    QString m_sonAcilanPdf;
    std::shared_ptr<std::atomic_bool> m_okumaIptal;
};
