#pragma once

#include "core/json.h"

#include <QByteArray>
#include <QString>

#include <QCoroTask>

// The exam analysis reports of trial exams as A4 PDF documents: the
// single-student report, the top-three report of one exam and the
// multi-exam report of one student. Inputs are the service's exam record
// (or null) and result rows as JSON; nothing given is changed.
//
// Failures are not caught: a missing font asset or a document that cannot
// be written throws PdfError, a failed print PrintError; the caller shows
// its error snackbar. Absent or malformed values never fail.
class OgrenciAnalizPdfService
{
public:
    static QCoro::Task<QByteArray> generatePdf(Json sinav, Json sonuc, Json tumSonuclar);
    // Saves "<name>_analiz.pdf" in the Downloads folder (snackbar "PDF İndirildi ✅").
    static QCoro::Task<QString> generateAndShare(Json sinav, Json sonuc, Json tumSonuclar);
    static QCoro::Task<bool> generateAndPrint(Json sinav, Json sonuc, Json tumSonuclar);

    static QCoro::Task<QByteArray> generateTop3Pdf(Json sinav, Json sonuclar);
    // "<exam>_ilk3_raporu.pdf"
    static QCoro::Task<QString> generateTop3AndShare(Json sinav, Json sonuclar);
    static QCoro::Task<bool> generateTop3AndPrint(Json sinav, Json sonuclar);

    static QCoro::Task<QByteArray> generateMultiExamPdf(QString ogrenciAdi, Json sonuclar,
                                                        QString sinif, QString sube);
    // "<name>_coklu_analiz.pdf"
    static QCoro::Task<QString> generateMultiExamAndShare(QString ogrenciAdi, Json sonuclar,
                                                          QString sinif, QString sube);

    // The same documents built synchronously. After loadFonts() has succeeded
    // on the UI thread they may run on worker threads, one document each.
    static void loadFonts();
    static QByteArray buildPdf(const Json &sinav, const Json &sonuc, const Json &tumSonuclar);
    static QByteArray buildTop3Pdf(const Json &sinav, const Json &sonuclar);
    static QByteArray buildMultiExamPdf(const QString &ogrenciAdi, const Json &sonuclar,
                                        const QString &sinif, const QString &sube);

    // A file name from outside text: Turkish letters transliterated, then
    // everything but ASCII letters, digits, "_" and white space dropped,
    // blanks to "_", lower case, then `suffix`. Never a path separator.
    static QString fileName(const QString &source, const QString &suffix);
    // Writes `bytes` as `fileName` into the Downloads folder (else the
    // documents folder) with the "_(n)" counter, shows the snackbar and
    // returns the path written.
    static QString savePdfToDownloads(const QString &fileName, const QByteArray &bytes);
};
