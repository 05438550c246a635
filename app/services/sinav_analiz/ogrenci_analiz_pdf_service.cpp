/*
 * Turns exam records and result rows into finished PDF bytes and returns, saves or prints them.
 * Each of the three reports has a synchronous builder that loads the fonts and lets
 * PdfDocument::render() run the drawing code of its report; the coroutines wrap these builders and
 * add the saving or printing step. The class holds no state of its own, so the calls share nothing
 * here but the loaded fonts.
 */
#include "ogrenci_analiz_pdf_service.h"

#include "analiz_rapor.h"
#include "coklu_sinav_raporu.h"
#include "core/turkish_text.h"
#include "core/user_notifier.h"
#include "ilk_uc_raporu.h"
#include "platform/print_service.h"
#include "services/pdf/pdf_document.h"
#include "services/pdf/pdf_file.h"
#include "tek_ogrenci_raporu.h"

#include <QDir>
#include <QStandardPaths>

namespace {

const QString kAuthor = QStringLiteral("Nuvela");
const QString kCreator = QStringLiteral("Nuvela Eğitim Danışmanlık");

// Takes the bytes by value so that the coroutine owns them while it waits for the print service. A
// missing service is an exception, not a false result; false can come only from the service
// itself.
QCoro::Task<bool> print(QByteArray bytes)
{
    PrintService *service = PrintService::current();
    if (!service)
        throw PrintError(QStringLiteral("Yazdırma hizmeti bulunamadı"));
    co_return co_await service->printPdf(std::move(bytes), {});
}

} // namespace

void OgrenciAnalizPdfService::loadFonts()
{
    AnalizRapor::loadFonts();
}

QByteArray OgrenciAnalizPdfService::buildPdf(const Json &sinav, const Json &sonuc,
                                             const Json &tumSonuclar)
{
    loadFonts();
    // The lambda captures by reference, which holds because render() returns the finished bytes
    // and so has run it by then.
    return PdfDocument::render({TekOgrenciRaporu::title(sonuc), kAuthor, {}, kCreator},
                               [&](PdfDocument &doc) {
                                   TekOgrenciRaporu::build(doc, sinav, sonuc, tumSonuclar);
                               });
}

QByteArray OgrenciAnalizPdfService::buildTop3Pdf(const Json &sinav, const Json &sonuclar)
{
    loadFonts();
    // Converted once outside the lambda, which then only reads the list.
    const QList<Json> rows = AnalizRapor::rows(sonuclar);
    return PdfDocument::render({IlkUcRaporu::title(sinav), kAuthor, {}, kCreator},
                               [&](PdfDocument &doc) { IlkUcRaporu::build(doc, sinav, rows); });
}

QByteArray OgrenciAnalizPdfService::buildMultiExamPdf(const QString &ogrenciAdi, const Json &sonuclar,
                                                      const QString &sinif, const QString &sube)
{
    loadFonts();
    const QList<Json> rows = AnalizRapor::rows(sonuclar);
    // The title uses the name passed in, not one from the rows. This report leaves the creator
    // field empty.
    return PdfDocument::render({ogrenciAdi + QStringLiteral(" - Çoklu Sınav Analizi"), kAuthor, {}, {}},
                               [&](PdfDocument &doc) {
                                   CokluSinavRaporu::build(doc, ogrenciAdi, rows, sinif, sube);
                               });
}

// Nothing is awaited, so the whole report is built in one go without handing control back to the
// event loop. The parameters are values, so the coroutine has its own copies.
QCoro::Task<QByteArray> OgrenciAnalizPdfService::generatePdf(Json sinav, Json sonuc, Json tumSonuclar)
{
    co_return buildPdf(sinav, sonuc, tumSonuclar);
}

QCoro::Task<QString> OgrenciAnalizPdfService::generateAndShare(Json sinav, Json sonuc, Json tumSonuclar)
{
    // The bytes are complete before a file name is made, so a report that fails to build leaves no
    // file and shows no success message.
    const QByteArray bytes = buildPdf(sinav, sonuc, tumSonuclar);
    co_return savePdfToDownloads(
        fileName(AnalizRapor::text(sonuc, "ad_soyad", QStringLiteral("ogrenci")), QStringLiteral("_analiz.pdf")),
        bytes);
}

QCoro::Task<bool> OgrenciAnalizPdfService::generateAndPrint(Json sinav, Json sonuc, Json tumSonuclar)
{
    co_return co_await print(buildPdf(sinav, sonuc, tumSonuclar));
}

QCoro::Task<QByteArray> OgrenciAnalizPdfService::generateTop3Pdf(Json sinav, Json sonuclar)
{
    co_return buildTop3Pdf(sinav, sonuclar);
}

QCoro::Task<QString> OgrenciAnalizPdfService::generateTop3AndShare(Json sinav, Json sonuclar)
{
    const QByteArray bytes = buildTop3Pdf(sinav, sonuclar);
    // Named after the exam, since the report covers several students.
    co_return savePdfToDownloads(
        fileName(AnalizRapor::text(sinav, "sinav_adi", QStringLiteral("sinav")), QStringLiteral("_ilk3_raporu.pdf")),
        bytes);
}

QCoro::Task<bool> OgrenciAnalizPdfService::generateTop3AndPrint(Json sinav, Json sonuclar)
{
    co_return co_await print(buildTop3Pdf(sinav, sonuclar));
}

QCoro::Task<QByteArray> OgrenciAnalizPdfService::generateMultiExamPdf(QString ogrenciAdi, Json sonuclar,
                                                                      QString sinif, QString sube)
{
    co_return buildMultiExamPdf(ogrenciAdi, sonuclar, sinif, sube);
}

QCoro::Task<QString> OgrenciAnalizPdfService::generateMultiExamAndShare(QString ogrenciAdi, Json sonuclar,
                                                                        QString sinif, QString sube)
{
    const QByteArray bytes = buildMultiExamPdf(ogrenciAdi, sonuclar, sinif, sube);
    co_return savePdfToDownloads(fileName(ogrenciAdi, QStringLiteral("_coklu_analiz.pdf")), bytes);
}

QString OgrenciAnalizPdfService::fileName(const QString &source, const QString &suffix)
{
    // ASCII letters, digits, "_" and white space stay (Turkish letters
    // transliterated); the safe-name helper makes every run of white space one
    // blank, which becomes "_".
    QString kept;
    // Transliteration comes before the filter, which would otherwise drop the Turkish letters. The
    // bound of 128 is needed because isLetterOrNumber() also accepts letters outside ASCII.
    // "Deneme 3/A (TYT)" is kept as "Deneme 3A TYT" and ends as "deneme_3a_tyt" plus the suffix.
    for (QChar c : TurkishText::transliterate(source)) {
        if (c.isSpace() || c == u'_' || (c.unicode() < 128 && c.isLetterOrNumber()))
            kept += c;
    }
    // Blanks are replaced after the helper has merged them, so a run of blanks gives one "_". The
    // suffix is added last and stays as given.
    return TurkishText::safeFileName(kept, QStringLiteral("rapor")).replace(u' ', u'_').toLower()
           + suffix;
}

QString OgrenciAnalizPdfService::savePdfToDownloads(const QString &fileName, const QByteArray &bytes)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString path = PdfFile::saveUnique(folder, fileName, bytes);
    UserNotifier::Snackbar snackbar;
    snackbar.kind = UserNotifier::Kind::success;
    snackbar.title = QStringLiteral("PDF İndirildi ✅");
    // The name shown is cut from the path returned, since the saved file may carry a counter that
    // `fileName` lacks. Passing both values to one arg() call keeps a "%2" inside the first from
    // being filled in.
    snackbar.message = QStringLiteral("Dosya kaydedildi: %1\n📁 %2")
                           .arg(path.mid(path.lastIndexOf(u'/') + 1), folder);
    snackbar.duration = std::chrono::milliseconds(4000);
    snackbar.background = QColor(0xC8, 0xE6, 0xC9);
    snackbar.foreground = QColor(0x2E, 0x7D, 0x32);
    UserNotifier::show(snackbar);
    return path;
}
