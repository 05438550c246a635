/*
 * Turns the staff and leave reports into CSV files and hands them to the platform's share sheet.
 * Both exports build their report first and pass it to csvPaylas, which writes the file into a
 * folder made for this run of the program and then shares it. A failure at any step there becomes
 * a notice to the user.
 */
#include "kurum_personel_export_service.h"

#include "kurum_personel_raporlari.h"

#include "core/clock.h"
#include "core/csv_writer.h"
#include "core/paths.h"
#include "modules/kurum/controllers/ofis/ofis_bildirim.h"
#include "platform/share_service.h"

#include <QCoreApplication>
#include <QDir>
#include <QSaveFile>
#include <QUuid>

// The staff and leave lists as CSV files offered through the share sheet.

QCoro::Task<> KurumPersonelExportService::exportPersonelListeCsv()
{
    // No report means no file and no notice from here.
    if (std::optional<PersonelRaporu> r = PersonelRaporlari::personelListesi())
        csvPaylas(*r, QStringLiteral("personel_listesi"));
    co_return;
}

QCoro::Task<> KurumPersonelExportService::exportIzinCsv()
{
    if (std::optional<PersonelRaporu> r = PersonelRaporlari::izin())
        csvPaylas(*r, QStringLiteral("izin_raporu"));
    co_return;
}

QString KurumPersonelExportService::csvKlasoru()
{
    // Staff phones, e-mails and salaries: inside the program's own folder,
    // not the shared temporary one, and gone when the program ends.
    static const QString klasor = [] {
        const QString yol = Paths::appSupport() + QStringLiteral("/paylasim/")
                            + QUuid::createUuid().toString(QUuid::WithoutBraces);
        // Registered once, together with the static's initialisation. The routine captures
        // nothing, as a plain function pointer is required, and asks csvKlasoru() again for the
        // finished path.
        qAddPostRoutine([] { QDir(KurumPersonelExportService::csvKlasoru()).removeRecursively(); });
        return yol;
    }();
    return klasor;
}

QString KurumPersonelExportService::csvPaylas(const PersonelRaporu &rapor, const QString &tabanAd)
{
    // Shows the reason and yields the empty string that csvPaylas returns on failure.
    const auto hata = [](const QString &neden) {
        OfisBildirim::hata(QStringLiteral("CSV dışa aktarma başarısız: ") + neden);
        return QString();
    };
    const QString klasor = csvKlasoru();
    if (!QDir().mkpath(klasor))
        return hata(QStringLiteral("Klasör oluşturulamadı"));
    const QString ad = QStringLiteral("nuvela_") + tabanAd + u'_'
                       + Clock::now().toLocalTime().toString(QStringLiteral("yyyyMMdd_HHmmss"))
                       + QStringLiteral(".csv");
    // The stamp is exact only to the second, so two exports within one second produce the same
    // name up to here.
    const QString yol = Paths::uniqueFilePath(klasor, ad);
    QSaveFile dosya(yol);
    if (!dosya.open(QIODevice::WriteOnly))
        return hata(dosya.errorString());
    // The write's result needs no check of its own: QSaveFile remembers a write error and commit()
    // then fails, leaving no half-written file under the final name.
    dosya.write(CsvWriter::utf8(rapor.basliklar(), rapor.satirlar(), CsvWriter::personnel()));
    if (!dosya.commit())
        return hata(dosya.errorString());
    if (const QString neden
        = ShareService::current().share({yol}, QStringLiteral("Nuvela — ") + tabanAd);
        !neden.isEmpty())
        return hata(neden);
    return yol;
}
