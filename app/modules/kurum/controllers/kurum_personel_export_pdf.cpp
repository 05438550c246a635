/*
 * Makes a staff report into a PDF and prints it, one report at a time, with progress text and
 * cancelling. raporla takes the report from its source, has the cells made on workers where the
 * report allows it, lays the document out in a second worker step and passes the bytes to the
 * print service. The steps share a RaporYerlesimi, while file-level state holds the running flag,
 * the stop flag and the current job. The layout itself is in the long pdf overload, which can also
 * be run directly without progress.
 */
#include "kurum_personel_export_service.h"

#include "modules/kurum/controllers/ofis/ofis_bildirim.h"
#include "modules/kurum/controllers/ofis/ofis_is.h"
#include "platform/print_service.h"
#include "services/pdf/pdf_document.h"
#include "services/pdf/pdf_error.h"
#include "services/pdf/pdf_fonts.h"
#include "services/pdf/pdf_table.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPointer>

#include <algorithm>
#include <atomic>

// A report's run, on the workers, and its layout on the A4 landscape frame.

namespace {

using RaporYuzu = PdfFonts::Face;

const QColor kRaporVurgusu(0x7A, 0xA3, 0x40);

// The frame's bands, in points.
constexpr double kRaporKenari = 24;
// raporUstBilgisi must fit in this: with 12 taken by the space and the line, its two text lines
// have 38 points together.
constexpr double kRaporUstBandi = 50; // the header row, 10 of space and the 2-point line
constexpr double kRaporAltBandi = 21; // 10 of space and one line of 9
constexpr double kRaporOzetIci = 10;

// Touched only on the application's thread, so a plain bool is enough; the stop flag below is
// atomic because the layout worker reads it on each page.
bool s_raporCalisiyor = false;
// The report under way was stopped; the job that makes it, while it runs.
std::atomic<bool> s_raporIptal = false;
// A QPointer turns null by itself if the job is destroyed, so iptal() cannot reach a job that is
// gone.
QPointer<OfisIs> s_raporIsi;
// Rows a worker makes the cells of at a time.
constexpr qsizetype kRaporDilimi = 500;

// The header on every page: "Nuvela İK" over the title at the left, the
// time at the right, an accent line under them.
void raporUstBilgisi(PdfDocument &doc, const QRectF &alan, const QString &baslik, const QString &zaman)
{
    QPainter &p = doc.painter();
    const QFont marka = PdfFonts::font(RaporYuzu::robotoBold, 18);
    const QFont baslikYazi = PdfFonts::font(RaporYuzu::robotoRegular, 12);
    const double h1 = PdfDraw::lineHeight(p, marka);
    const double h2 = PdfDraw::lineHeight(p, baslikYazi);
    // The brand and title keep to the left 70% of this row, leaving the rest for the time, which
    // is centred over both lines.
    const QRectF satir(alan.left(), alan.top(), alan.width(), h1 + h2);
    PdfDraw::text(p,
                  QRectF(satir.left(), satir.top(), satir.width() * 0.7, h1),
                  QStringLiteral("Nuvela İK"),
                  marka,
                  kRaporVurgusu,
                  Qt::AlignLeft | Qt::AlignTop,
                  1);
    PdfDraw::fittedLine(p,
                        QRectF(satir.left(), satir.top() + h1, satir.width() * 0.7, h2),
                        baslik,
                        baslikYazi,
                        QColor(0x61, 0x61, 0x61),
                        Qt::AlignLeft | Qt::AlignTop,
                        8);
    PdfDraw::text(p,
                  satir,
                  zaman,
                  PdfFonts::font(RaporYuzu::robotoRegular, 9),
                  QColor(0x75, 0x75, 0x75),
                  Qt::AlignRight | Qt::AlignVCenter,
                  1);
    const double cizgi = satir.bottom() + 10;
    p.fillRect(QRectF(alan.left(), cizgi, alan.width(), 2), kRaporVurgusu);
}

void raporOzetKutusu(PdfDocument &doc, const QStringList &ozet)
{
    if (ozet.isEmpty())
        return;
    QPainter &p = doc.painter();
    const QFont yazi = PdfFonts::font(RaporYuzu::robotoRegular, 10);
    const double genislik = doc.flowRect().width();
    // The heights are measured before anything is drawn, because the box has to be filled first
    // and kept on one page. Two lines of 12 points give 2 * 10 + 14 + 14 = 48.
    QList<double> yukseklik;
    double toplam = 2 * kRaporOzetIci;
    for (const QString &s : ozet) {
        yukseklik << PdfDraw::textSize(p, s, yazi, genislik - 2 * kRaporOzetIci).height() + 2;
        toplam += yukseklik.last();
    }
    // Must come before doc.y() is read, as making room may move the flow to a new page.
    doc.ensureSpace(toplam);
    const QRectF kutu(doc.flowRect().left(), doc.y(), genislik, toplam);
    PdfDraw::box(p, kutu, {QColor(0xF3, 0xF7, 0xD0), {}, 0, PdfDraw::Corners::all(6)});
    double y = kutu.top() + kRaporOzetIci;
    for (qsizetype i = 0; i < ozet.size(); ++i) {
        // Drawn 1 point down, which splits the 2 points added to each height evenly above and
        // below the text.
        PdfDraw::text(p,
                      QRectF(kutu.left() + kRaporOzetIci, y + 1, genislik - 2 * kRaporOzetIci, yukseklik[i]),
                      ozet[i],
                      yazi,
                      Qt::black);
        y += yukseklik[i];
    }
    doc.setY(kutu.bottom() + 10);
}

} // namespace

bool KurumPersonelExportService::calisiyor()
{
    return s_raporCalisiyor;
}

Rx<QString> &KurumPersonelExportService::ilerleme()
{
    static Rx<QString> metin;
    return metin;
}

void KurumPersonelExportService::iptal()
{
    if (!s_raporCalisiyor)
        return;
    // The flag is set as well as the job stopped, because between two steps there may be no job;
    // the next step then ends as stopped through the flag.
    s_raporIptal = true;
    if (s_raporIsi)
        s_raporIsi->iptal();
}

namespace {
// One step of a report on the workers; false when it was stopped.
QCoro::Task<bool> raporIsiniCalistir(qsizetype toplam, OfisIs::Adim adim, std::function<void(qsizetype)> ilerledi)
{
    // Owned by this coroutine's frame, so the job lives until its result has been read.
    auto is = std::make_unique<OfisIs>(toplam, std::move(adim), OfisIs::Ayar{.enFazla = 4, .ilkHatadaDur = true});
    s_raporIsi = is.get();
    // The job is also the context object, so the slot runs on the job's thread and the connection
    // ends with it.
    if (ilerledi)
        QObject::connect(is.get(), &OfisIs::ilerledi, is.get(), [ilerledi](qsizetype biten, qsizetype) {
            ilerledi(biten);
        });
    QCoro::Task<OfisIs::Sonuc> bekle = is->calistir();
    const OfisIs::Sonuc sonuc = co_await std::move(bekle);
    s_raporIsi = nullptr;
    // A layout stopped by its page callback ends as stopped, not as failed.
    if (s_raporIptal || sonuc.iptalEdildi)
        co_return false;
    // Carries a worker's error over to the awaiting coroutine, where raporla shows it.
    if (!sonuc.ilkHata.isEmpty())
        throw PdfError(sonuc.ilkHata);
    co_return true;
}

// What the layout worker is given and gives back.
struct RaporYerlesimi
{
    QString baslik;
    QStringList ozet;
    QStringList basliklar;
    // Filled by the workers or by raporla, and emptied by the layout step once the bytes exist.
    QList<QStringList> satirlar;
    QString zaman;
    QByteArray bytes;
};

// Cells of any number of records, a slice per worker step; false when it
// was stopped.
QCoro::Task<bool> raporHucreleriniIscilerdeYap(std::shared_ptr<const PersonelRaporu> rapor,
                                               std::shared_ptr<RaporYerlesimi> y)
{
    const qsizetype n = rapor->kayitlar.size();
    // Rounds up: 1201 records give (1201 + 499) / 500 = 3 slices, the last holding 201. No records
    // give 0 slices.
    const qsizetype dilimler = (n + kRaporDilimi - 1) / kRaporDilimi;
    // Sized in advance so that each step writes only its own element. That needs no lock, and the
    // rows keep their order whichever slice finishes first.
    auto parcalar = std::make_shared<std::vector<QList<QStringList>>>(dilimler);
    OfisIs::Adim adim = [rapor, parcalar, n](qsizetype i) {
        QList<QStringList> &out = (*parcalar)[size_t(i)];
        const qsizetype son = std::min(n, (i + 1) * kRaporDilimi);
        out.reserve(son - i * kRaporDilimi);
        for (qsizetype k = i * kRaporDilimi; k < son; ++k) {
            QStringList satir;
            satir.reserve(rapor->sutunlar.size());
            // These cell functions run on worker threads, so they may use only the record they are
            // given; raporla sends only reports with kendiHucreleri set this way.
            for (const PersonelRaporu::Sutun &s : rapor->sutunlar)
                satir << s.hucre(rapor->kayitlar[k]);
            out.append(std::move(satir));
        }
    };
    QCoro::Task<bool> hucreler = raporIsiniCalistir(dilimler, std::move(adim), [n](qsizetype biten) {
        // Capped because the last slice may be short: 3 slices of 1201 records would otherwise
        // read 1500.
        KurumPersonelExportService::ilerleme()
            = QStringLiteral("%1 / %2 satır").arg(std::min(n, biten * kRaporDilimi)).arg(n);
    });
    if (!co_await std::move(hucreler))
        co_return false;
    y->satirlar.reserve(n);
    // Slices are moved over and released one by one, so that the cells are not held twice.
    for (QList<QStringList> &p : *parcalar) {
        y->satirlar.append(std::move(p));
        p = {};
    }
    co_return true;
}

// The document on a worker; the bytes come back in `y`. Each page says how
// far the layout is and stops it once the report is cancelled.
QCoro::Task<bool> raporuIscideDiz(std::shared_ptr<RaporYerlesimi> y)
{
    return raporIsiniCalistir(1, [y](qsizetype) {
        // Counts the layout passes by the sightings of page 1: the first pass only finds the page
        // total, the second has it. It is shared because the callback cannot change a plain
        // captured value.
        auto gecis = std::make_shared<int>(0);
        y->bytes = KurumPersonelExportService::pdf(y->baslik, y->ozet, y->basliklar, y->satirlar, y->zaman,
                                                   [gecis](int sayfa, int toplam) {
            // Throwing is the way out of the middle of a layout; raporIsiniCalistir checks the
            // stop flag first, so this text is not shown as an error.
            if (s_raporIptal)
                throw PdfError(QStringLiteral("İptal edildi"));
            if (sayfa == 1)
                ++*gecis;
            // Only every tenth page reports, which keeps the queue to the application's thread
            // short.
            if (sayfa % 10 != 0)
                return;
            const QString metin = *gecis < 2 ? QStringLiteral("sayfalar sayılıyor (%1)").arg(sayfa)
                                             : QStringLiteral("%1 / %2 sayfa").arg(sayfa).arg(toplam);
            // The progress text belongs to the application's thread, so the worker posts it there.
            // The flags are tested again on arrival, since the run may have ended or been stopped
            // meanwhile.
            QMetaObject::invokeMethod(qApp, [metin] {
                if (s_raporCalisiyor && !s_raporIptal)
                    KurumPersonelExportService::ilerleme() = metin;
            }, Qt::QueuedConnection);
        });
        y->satirlar = {};
    }, {});
}
} // namespace

QCoro::Task<> KurumPersonelExportService::raporla(Kaynak kaynak)
{
    // A second request during a run is dropped, not queued.
    if (!kaynak || s_raporCalisiyor)
        co_return;
    s_raporCalisiyor = true;
    s_raporIptal = false;
    // Resets the state on every way out, including the early co_returns and exceptions. Without it
    // a failed run would leave the flag set and block later reports.
    struct Bitince
    {
        ~Bitince()
        {
            s_raporCalisiyor = false;
            s_raporIptal = false;
            ilerleme() = QString();
        }
    } bitince;
    try {
        std::optional<PersonelRaporu> r = kaynak();
        if (!r)
            co_return;
        // The fonts once on this thread; the workers only read them.
        PdfFonts::require({RaporYuzu::robotoRegular, RaporYuzu::robotoBold});
        auto y = std::make_shared<RaporYerlesimi>();
        y->baslik = r->baslik;
        y->ozet = r->ozet;
        // The headings and texts are copied out now, because the report is moved to the workers or
        // released below.
        y->basliklar = r->basliklar();
        y->zaman = dateTimeFmt();
        ilerleme() = QStringLiteral("0 / %1 satır").arg(r->kayitlar.size());
        // A report with sections takes the other branch even if its cells need only their own
        // records.
        if (r->kendiHucreleri && r->bolumler.isEmpty()) {
            QCoro::Task<bool> hucreler
                = raporHucreleriniIscilerdeYap(std::make_shared<const PersonelRaporu>(std::move(*r)), y);
            r.reset();
            if (!co_await std::move(hucreler))
                co_return;
        } else {
            // Cells that read the controllers stay on this thread (a list as long as the staff).
            y->satirlar = r->satirlar();
            r.reset();
        }
        ilerleme() = QStringLiteral("sayfalar sayılıyor");
        QCoro::Task<bool> duzen = raporuIscideDiz(y);
        if (!co_await std::move(duzen))
            co_return;
        PrintService *yazici = PrintService::current();
        if (!yazici)
            throw PrintError(QStringLiteral("Yazdırma hizmeti bulunamadı"));
        // The progress text goes before printing begins, but the report still counts as running
        // until the print task ends, so no other can start meanwhile.
        ilerleme() = QString();
        QCoro::Task<bool> is = yazici->printPdf(std::move(y->bytes), y->baslik);
        co_await std::move(is);
    } catch (const PdfError &e) {
        OfisBildirim::hata(e.message());
    } catch (const std::exception &e) {
        OfisBildirim::hata(QString::fromUtf8(e.what()));
    }
}

// Does the whole job on the calling thread, loading the fonts itself and passing no page callback.
QByteArray KurumPersonelExportService::pdf(const PersonelRaporu &rapor)
{
    PdfFonts::require({RaporYuzu::robotoRegular, RaporYuzu::robotoBold});
    return pdf(rapor.baslik, rapor.ozet, rapor.basliklar(), rapor.satirlar(), dateTimeFmt());
}

QByteArray KurumPersonelExportService::pdf(const QString &raporBasligi,
                                           const QStringList &ozet,
                                           const QStringList &basliklar,
                                           const QList<QStringList> &satirlar,
                                           const QString &zaman,
                                           const std::function<void(int sayfa, int toplam)> &sayfada)
{
    // This overload does not load the fonts, so the caller must have called PdfFonts::require
    // first.
    const QFont govde = PdfFonts::font(RaporYuzu::robotoRegular, 8);
    const QFont kalin = PdfFonts::font(RaporYuzu::robotoBold, 9);
    const QFont altYazi = PdfFonts::font(RaporYuzu::robotoRegular, 9);
    return PdfDocument::render(
        {},
        [&](PdfDocument &doc) {
            // The header is drawn once per page and pass, which makes it the place to report
            // progress; an exception from the callback ends the layout.
            doc.setHeader(kRaporUstBandi, [&](PdfDocument &d, const QRectF &a) {
                if (sayfada)
                    sayfada(d.pageNumber(), d.pageCount());
                raporUstBilgisi(d, a, raporBasligi, zaman);
            });
            doc.setFooter(kRaporAltBandi, [&](PdfDocument &d, const QRectF &a) {
                PdfDraw::text(
                    d.painter(),
                    a,
                    QStringLiteral("Sayfa %1 / %2").arg(d.pageNumber()).arg(d.pageCount()),
                    altYazi,
                    QColor(0x9E, 0x9E, 0x9E),
                    Qt::AlignRight | Qt::AlignBottom,
                    1);
            });
            doc.addPage({QPageLayout::Landscape, QMarginsF(kRaporKenari, kRaporKenari, kRaporKenari, kRaporKenari), true});
            doc.advance(8);
            raporOzetKutusu(doc, ozet);
            // Without headings there is no table, and the document keeps just its header, summary
            // and footer.
            if (basliklar.isEmpty())
                return;
            // Equal weights, so the columns share the width evenly whatever they hold.
            PdfTable tablo(QList<double>(basliklar.size(), 1.0));
            tablo.setRules(QColor(0xE0, 0xE0, 0xE0), 1);
            tablo.setPadding({4, 4, 4, 4});
            QList<PdfCell> ust;
            for (const QString &b : basliklar)
                ust << PdfCell::text(b, kalin, Qt::white);
            tablo.addHeaderRow(ust, kRaporVurgusu);
            for (qsizetype i = 0; i < satirlar.size(); ++i) {
                QList<PdfCell> hucreler;
                for (const QString &h : satirlar[i])
                    hucreler << PdfCell::text(h, govde, QColor(0x21, 0x21, 0x21));
                // Shades every second row, starting with the second (i = 1); the others get an
                // invalid colour, meaning no fill.
                tablo.addRow(hucreler, i % 2 == 1 ? QColor(0xF9, 0xF9, 0xF9) : QColor());
            }
            tablo.draw(doc);
        },
        true);
}
