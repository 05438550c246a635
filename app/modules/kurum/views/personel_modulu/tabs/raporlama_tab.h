#pragma once

#include "modules/kurum/views/ofis/ofis_sayfa_view.h"

#include <QDateTime>

#include <functional>

// Tab "Raporlama": the management summary with its text report, the two
// shortcut PDFs and the 22 reports of the personnel lists, each printed as
// PDF or copied as CSV or JSON. The copies are made off the UI thread and put
// on the clipboard once; leaving the tab stops the report or copy under way.
class RaporlamaTab : public OfisSayfaView
{
    Q_OBJECT
public:
    // One entry of the catalogue: a fresh copy of its rows and its PDF
    // (none: the generic report of those rows).
    struct Rapor
    {
        QString baslik;
        IconGlyph ikon;
        std::function<QList<Json>()> satirlar;
        std::function<QCoro::Task<>()> pdf;
        // The list whose change redraws the row count.
        const RxSignal *degisim = nullptr;
    };

    explicit RaporlamaTab(QWidget *parent = nullptr);
    ~RaporlamaTab() override;

    // The 22 reports over the controllers of the container (looked up once).
    static QList<Rapor> katalog();
    static Ofis::Sayfa sayfa(const QList<Rapor> &katalog);

    // A value as the reports' copies write it: text as it is, whole numbers
    // in decimal, reals in their shortest form with a decimal ("1500.0"),
    // true and false, lists "[1, 2]" and maps "{a: 1}"; null is empty.
    static QString degerMetni(const Json &deger);
    // The rows as CSV: the first row's keys as the header, never quoted; a
    // field quoted only with a comma, a quote or a line feed; "\n" lines.
    static QString csvMetni(const QList<Json> &satirlar);
    // The rows as a JSON array, two spaces a level, letters as they are.
    static QString jsonMetni(const QList<Json> &satirlar);
    // The thirteen-line text report of the summary map and salary totals.
    static QString ozetRaporMetni(const Json &ozet, double toplamNet, double toplamMaliyet, const QDateTime &an);
    // A copy under way (CSV or JSON); while it runs no other starts.
    static bool kopyaSuruyor();

private:
    RaporlamaTab(QList<Rapor> katalog, QWidget *parent);
    static QCoro::Task<> copyCsv(Rapor rapor);
    static QCoro::Task<> copyJson(Rapor rapor);
    static QCoro::Task<> exportPdf(Rapor rapor);
    static QCoro::Task<> copyOzetRapor(Json ozet, double toplamNet, double toplamMaliyet);
    void doldur();

    QList<Rapor> m_katalog;
};
