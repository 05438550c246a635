#pragma once

#include "core/json.h"
#include "core/rx.h"

#include <QByteArray>
#include <QCoroTask>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// One personnel report as data: its title, its columns (header and the cell
// of one record), the records that make its rows, sections after them and
// the summary lines above the table.
struct PersonelRaporu
{
    using Hucre = std::function<QString(const Json &)>;
    struct Sutun
    {
        QString baslik;
        Hucre hucre;
    };
    // A section under the report's headers: a row holding its title, then
    // one row per record by its own cells.
    struct Bolum
    {
        QString baslik;
        QList<Json> kayitlar;
        QList<Hucre> hucreler;
    };

    QString baslik;
    QList<Sutun> sutunlar;
    QList<Json> kayitlar;
    QList<Bolum> bolumler;
    QStringList ozet;
    // The cells read only their own record (no controller), so workers may
    // make them: a list of any length (the generic report).
    bool kendiHucreleri = false;

    QStringList basliklar() const;
    QList<QStringList> satirlar() const;
};

// The personnel module's printed reports: each is a declaration built from
// the personnel controllers found in the container at the moment of the call,
// laid out on one A4 landscape frame and handed to the print dialog. One
// report runs at a time; a failure of the layout, the fonts or the printer
// says "Hata" with its message. The staff and leave lists also go out as
// CSV files through the share sheet.
class KurumPersonelExportService
{
public:
    // Makes a report, or none when its source is missing (its snackbar said).
    using Kaynak = std::function<std::optional<PersonelRaporu>()>;

    static QCoro::Task<> exportPersonelListePdf();
    static QCoro::Task<> exportYilDonumuPdf();
    static QCoro::Task<> exportDogumGunuPdf();
    static QCoro::Task<> exportKidemPdf();
    static QCoro::Task<> exportMaasPdf();
    static QCoro::Task<> exportSigortaPdf();
    static QCoro::Task<> exportCikarmaPdf();
    static QCoro::Task<> exportPerformansPdf();
    static QCoro::Task<> exportMesaiPdf();
    static QCoro::Task<> exportGenelOzetPdf();
    static QCoro::Task<> exportDepartmanPdf();
    static QCoro::Task<> exportPozisyonPdf();
    static QCoro::Task<> exportIzinPdf();
    static QCoro::Task<> exportEgitimPdf();
    static QCoro::Task<> exportOnboardingPdf();
    static QCoro::Task<> exportBildirimTalepPdf();
    // The staff and leave lists as CSV files offered through the share sheet.
    static QCoro::Task<> exportPersonelListeCsv();
    static QCoro::Task<> exportIzinCsv();
    // Any list: the first record's keys as columns; "Boş" when there is none.
    static QCoro::Task<> exportGenericPdf(QList<Json> kayitlar, QString baslik);

    // The report a tab's PDF button makes, by the report's title; none when
    // that report is not in the catalogue.
    static Kaynak sekmeRaporu(const QString &baslik);
    // Prints the report `kaynak` makes; while one runs another starts nothing.
    static QCoro::Task<> raporla(Kaynak kaynak);
    static bool calisiyor();
    // The report under way: how far it is ("1500 / 50000 satır", then
    // "120 / 2000 sayfa"); empty while none runs.
    static Rx<QString> &ilerleme();
    // Stops the report under way: nothing more is made and nothing printed.
    static void iptal();

    // The report laid out as PDF bytes (throws PdfError).
    static QByteArray pdf(const PersonelRaporu &rapor);
    // The layout of a report's texts made at `zaman`; on any thread once
    // the fonts are loaded. `sayfada` hears of each page as it starts (its
    // number and the pages so far, or all of them in the final pass) and
    // may stop the layout by throwing.
    static QByteArray pdf(const QString &baslik,
                          const QStringList &ozet,
                          const QStringList &basliklar,
                          const QList<QStringList> &satirlar,
                          const QString &zaman,
                          const std::function<void(int sayfa, int toplam)> &sayfada = {});
    // The report's rows as a file "nuvela_<base>_<yyyyMMdd_HHmmss>.csv" (a
    // second one in the same second takes "_(n)") in a folder of this run
    // inside the program's own, removed when the program ends; shared with
    // "Nuvela — <base>". A failure says "Hata". The path; empty on a failure.
    static QString csvPaylas(const PersonelRaporu &rapor, const QString &tabanAd);
    static QString csvKlasoru();

    // Money in the Turkish currency form; "—" when missing; text is read as
    // a real (unreadable: 0).
    static QString money(const Json &deger);
    static QString metrikLabel(const QString &anahtar);
    // The staff member's name, "#<id>" when not in the list, "—" without an id.
    static QString adById(std::optional<qint64> id);
    // "dd.MM.yyyy HH:mm" of the clock, local time.
    static QString dateTimeFmt();

    KurumPersonelExportService() = delete;
};
