#pragma once

#include "deneme_sinav_tabani.h"

#include <QPointer>

#include <optional>

class OfisIs;

// The TYT/AYT trial exams of the institution, with the analysis reports of
// the exam shown: one student's (saved or printed), the top three, and one
// student's over the exams ticked in the history.
class KurumDenemeSinavController : public DenemeSinavTabani
{
    Q_OBJECT
public:
    KurumDenemeSinavController();
    static std::shared_ptr<KurumDenemeSinavController> bul()
    {
        return bulVeyaKaydet<KurumDenemeSinavController>();
    }

    // The report calls (the analysis PDF service; tests put their own).
    struct RaporServisi
    {
        std::function<QCoro::Task<QString>(Json sinav, Json sonuc, Json tumSonuclar)> paylas;
        std::function<QCoro::Task<bool>(Json sinav, Json sonuc, Json tumSonuclar)> yazdir;
        std::function<QCoro::Task<QString>(Json sinav, Json sonuclar)> ilk3;
        std::function<QCoro::Task<QString>(QString ad, Json sonuclar, QString sinif, QString sube)> coklu;
        // The bulk reports: one student's report as bytes, on a worker, after
        // the fonts were made ready on the UI thread; unset: the PDF service's.
        std::function<QByteArray(const Json &sinav, const Json &sonuc, const Json &tumSonuclar)> pdf;
        std::function<void()> fontlar;
    };
    static void setRaporServisi(std::optional<RaporServisi> servis);

    // Each report is made once at a time; a press while it runs starts nothing.
    QCoro::Task<> generateOgrenciAnalizPdf(Json satir);
    QCoro::Task<> printOgrenciAnalizPdf(Json satir);
    QCoro::Task<> generateIlk3AnalizPdf();
    QCoro::Task<> generateMultiExamAnalizPdf(Json satir);
    // One report per result row, in their order, into a new folder
    // "<exam>_toplu_analiz" of the Downloads folder: made on workers (at most
    // four at a time), each file written as it is done; the first failure
    // stops the run and the files written stay. The snackbar counts them.
    QCoro::Task<> generateTopluAnalizPdf();
    // Starts no further report of the bulk run; those under way are finished.
    void topluAnalizIptal();
    Rx<QString> topluIlerleme; // "3 / 120" while the bulk run goes; empty otherwise
    // True while the report of `anahtar` ("ilk3", "yazdir:<id>", ...) is made.
    bool raporSuruyor(const QString &anahtar) const { return m_raporlar.contains(anahtar); }
    Rx<int> raporSayisi{0}; // reports being made

    // The student's history: by `ogrenci_id` from 1, else by name within the
    // institution, else nothing is asked.
    QCoro::Task<> fetchOgrenciGecmisi(Json satir);
    // Asked by name and answered with more than one student's rows: namesakes
    // are mixed, and only the exam shown may be chosen.
    bool adaslarKarisik() const { return m_adaslar; }
    // One entry per exam of the history, in its order.
    QList<Json> getUniqueSinavlar() const;
    void toggleGecmisSinav(qint64 sinavId);
    void selectAllGecmisSinavlar();
    void deselectAllGecmisSinavlar();
    Rows getSelectedGecmisSonuclar() const;

protected:
    void sifirla() override;

private:
    QCoro::Task<> rapor(QString anahtar, QString baslangic, QString basari, QString hataIzi, QString onek,
                        std::function<QCoro::Task<>()> cagri);
    Json tumSatirlar() const;
    // The bulk run inside the report frame; what fails is thrown.
    QCoro::Task<> topluYaz();

    QSet<QString> m_raporlar;
    bool m_adaslar = false;
    QPointer<OfisIs> m_toplu;
};
