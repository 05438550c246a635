/*
 * Draws the five-page analysis of one student: cover, net summary, performance, subject details
 * and ranking. build() resolves the names and texts once, collects the exam's result rows and
 * calls the page builders in page order. Subject data is reached by an index into dersler(), which
 * also selects the entry in the label arrays, so these must stay in step. The nets come straight
 * from the student's row; the full row list serves only the comparisons on the last page.
 */
#include "tek_ogrenci_raporu.h"

#include "analiz_rapor.h"
#include "services/pdf/pdf_bar_chart.h"
#include "services/pdf/pdf_document.h"

#include <QPainter>

#include <algorithm>

using namespace AnalizRapor;

namespace {

const PdfDocument::PageSetup kTekOgrenciPage{QPageLayout::Portrait, {30, 30, 30, 30}, true};

// Labels of the eight subjects, by table.
const char *const kSummaryLabels[]
    = {"TÜRKÇE", "SOSYAL", "MATEMATİK", "FEN", "EDEBİYAT", "TARİH", "COĞRAFYA", "MATEMATİK"};
// The label arrays have one entry per subject in the order of dersler(). A subject added or moved
// there needs the same change in each of them.
const char *const kPerformanceLabels[] = {"TYT-Türkçe",
                                          "TYT-Sosyal",
                                          "TYT-Matematik",
                                          "TYT-Fen",
                                          "AYT-Edebiyat",
                                          "AYT-Tarih",
                                          "AYT-Coğrafya",
                                          "AYT-Matematik"};
const char *const kTekOgrenciDetailLabels[] = {"TÜRKÇE",
                                               "SOSYAL BİLİMLER",
                                               "MATEMATİK",
                                               "FEN BİLİMLERİ",
                                               "EDEBİYAT",
                                               "TARİH",
                                               "COĞRAFYA",
                                               "AYT MATEMATİK"};
const char *const kShortLabels[]
    = {"Türkçe", "Sosyal", "Mat", "Fen", "Edb", "Tarih", "Coğ", "AYT-Mat"};
const char *const kComparisonLabels[] = {"TYT Türkçe",
                                         "TYT Sosyal",
                                         "TYT Matematik",
                                         "TYT Fen",
                                         "AYT Edebiyat",
                                         "AYT Tarih",
                                         "AYT Coğrafya",
                                         "AYT Matematik"};

// The index is not checked; callers pass positions of dersler(), which must not exceed the eight
// entries of an array.
QString label(const char *const labels[], int i)
{
    return QString::fromUtf8(labels[i]);
}

// The index is a position in dersler(). The department table relies on 0 to 3 being the TYT
// subjects and 4 to 7 the AYT ones.
double netOf(const Json &row, int i)
{
    return doubleAt(row, key(dersler().at(i), "net"));
}

// Filters by exam part but keeps counting over the full subject list, so that `i` still fits the
// label array. Numbering just the matching subjects would give the AYT rows the TYT labels.
QList<BranchData> branchRows(const Json &row, bool tyt)
{
    QList<BranchData> out;
    for (int i = 0; i < dersler().size(); ++i) {
        const Ders &d = dersler().at(i);
        if (d.tyt != tyt)
            continue;
        out.append({label(kSummaryLabels, i),
                    netOf(row, i),
                    intAt(row, key(d, "dogru")),
                    intAt(row, key(d, "yanlis")),
                    d.soru});
    }
    return out;
}

// Centred on the whole page, not on the area inside the margins.
QRectF centeredBox(const PdfDocument &doc, double top, double width, double height)
{
    return QRectF(doc.pageRect().center().x() - width / 2, top, width, height);
}

// --- page 1 ---

void coverInfoBadge(QPainter &p, const QRectF &rect, const QString &text)
{
    PdfDraw::box(p, rect, {Renk::blue, {}, 0, PdfDraw::Corners::all(10)});
    PdfDraw::text(p, rect, text, bold(10), Qt::white, Qt::AlignCenter, 1);
}

void buildCoverPage(PdfDocument &doc,
                    const QString &name,
                    const QString &examName,
                    const QString &scoreType,
                    const QString &date,
                    const QString &sinif,
                    const QString &sube)
{
    coverPage(doc, {200, 80, 40, 14});
    QPainter &p = doc.painter();
    const QRectF page = doc.pageRect();
    const double width = page.width() - 120;
    const QString nameLine = classLine(sinif, sube);
    // 40 for the name, 22 for a class line (a gap of 6 and a height of 16) and 20 of padding above
    // and below: 102 with a class line, 80 without.
    const double nameHeight = 32 * 1.25 + (nameLine.isEmpty() ? 0 : 22) + 40;
    const bool badges = !scoreType.isEmpty() || !date.isEmpty();
    // The base of 52 is the exam name of 22 with 15 above and below. The badge row adds 34, which
    // makes 86.
    const double examHeight = 22 + 30 + (badges ? 34 : 0);
    const double total = 36 + 24 + nameHeight + 24 + examHeight;
    // Centres the block between 200 from the top and 80 from the bottom, the same two numbers
    // given to coverPage(). With a page height of 842, a class line and badges, total is 36 + 24 +
    // 102 + 24 + 86 = 272, which leaves 290, so y starts at 200 + 145 = 345.
    double y = 200 + (page.height() - 280 - total) / 2;

    coverBadge(doc, y, QStringLiteral("KİŞİYE ÖZEL ANALİZ"), 14, 2);
    y += 36 + 24;

    const QRectF card = centeredBox(doc, y, width, nameHeight);
    PdfDraw::box(p, card, {Qt::white, Renk::blue, 2, PdfDraw::Corners::all(16)});
    double cy = card.top() + 20;
    const double nameLineHeight = PdfDraw::lineHeight(p, bold(32));
    fittedLine(p,
               QRectF(card.left() + 16, cy, card.width() - 32, nameLineHeight),
               upperName(name),
               bold(32),
               Renk::navy,
               Qt::AlignHCenter | Qt::AlignVCenter);
    cy += nameLineHeight;
    if (!nameLine.isEmpty())
        PdfDraw::text(p,
                      QRectF(card.left() + 16, cy + 6, card.width() - 32, 16),
                      nameLine,
                      regular(13),
                      Renk::grey,
                      Qt::AlignHCenter | Qt::AlignTop,
                      1);
    y += nameHeight + 24;

    const QRectF examCard = centeredBox(doc, y, width, examHeight);
    PdfDraw::box(p, examCard, {QColor(0xE8, 0xEA, 0xF6), {}, 0, PdfDraw::Corners::all(12)});
    fittedLine(p,
               QRectF(examCard.left() + 16, examCard.top() + 15, examCard.width() - 32, 22),
               examName,
               bold(16),
               Renk::navy,
               Qt::AlignHCenter | Qt::AlignTop);
    // The card was sized with the same flag, so the row at offset 45 has its room. At least one
    // text exists in here, which keeps the gap count below from going negative.
    if (badges) {
        QStringList texts;
        if (!scoreType.isEmpty())
            texts << QStringLiteral("Puan Türü: ") + scoreType;
        if (!date.isEmpty())
            texts << QStringLiteral("Tarih: ") + date;
        QList<double> widths;
        double rowWidth = 0;
        for (const QString &t : texts) {
            // 12 of padding on each side of the text. Widths are measured first because the row is
            // centred as a whole: badges of 120 and 90 with the gap of 10 make 220, so the row
            // starts 110 left of the centre.
            widths << PdfDraw::textWidth(p, t, bold(10)) + 24;
            rowWidth += widths.last();
        }
        rowWidth += 10 * double(texts.size() - 1);
        double x = examCard.center().x() - rowWidth / 2;
        for (int i = 0; i < texts.size(); ++i) {
            coverInfoBadge(p, QRectF(x, examCard.top() + 45, widths[i], 24), texts[i]);
            x += widths[i] + 10;
        }
    }
}

// --- page 2 ---

void buildDepartmentNetTable(PdfDocument &doc, const Json &row)
{
    PdfTable t = table({1, 1, 1, 1, 1, 1});
    QList<PdfCell> tytHeader{tableHeaderCell({})};
    for (const char *h : {"Türkçe", "Sosyal", "Matematik", "Fen", "TOPLAM"})
        tytHeader << tableHeaderCell(QString::fromUtf8(h));
    // Read by fixed position, so this table depends on the order of dersler() even where the
    // others just loop over it.
    const double tr = netOf(row, 0), so = netOf(row, 1), ma = netOf(row, 2), fe = netOf(row, 3);
    const double ed = netOf(row, 4), ta = netOf(row, 5), co = netOf(row, 6), am = netOf(row, 7);

    QList<PdfCell> aytHeader{tableHeaderCell({})};
    for (const char *h : {"Edebiyat", "Sosyal", "Matematik", "Fen", "TOPLAM"})
        aytHeader << tableHeaderCell(QString::fromUtf8(h));

    // The table has two header lines, one per exam part, so both are added as plain rows in header
    // colours.
    t.addRow(tytHeader, Renk::blue);
    t.addRow({tableCell(QStringLiteral("TYT"), {.bold = true}),
              tableCellNet(tr),
              tableCellNet(so),
              tableCellNet(ma),
              tableCellNet(fe),
              tableCellNet(tr + so + ma + fe, true)});
    t.addRow(aytHeader, Renk::blue);
    // The second cell is the sum of positions 4, 5 and 6 and so contains the first cell again. The
    // total counts each net once: nets of 18, 7, 4 and 30 show as 18, 29, 30, "-" and 59.
    t.addRow({tableCell(QStringLiteral("AYT"), {.bold = true}),
              tableCellNet(ed),
              tableCellNet(ed + ta + co),
              tableCellNet(am),
              tableCell(QStringLiteral("-"), {.center = true}),
              tableCellNet(ed + ta + co + am, true)});
    t.draw(doc);
}

void buildScoreTable(PdfDocument &doc, const Json &row)
{
    PdfTable t = table({1, 1, 1, 1});
    t.addHeaderRow({tableHeaderCell({}),
                    tableHeaderCell(QStringLiteral("PUAN")),
                    tableHeaderCell(QStringLiteral("TOPLAM NET")),
                    tableHeaderCell(QStringLiteral("PUAN TÜRÜ"))},
                   Renk::blue);
    t.addRow({tableCell(QStringLiteral("SONUÇ"), {.bold = true}),
              PdfCell::text(fixed(doubleAt(row, "puan"), 2), bold(14), Renk::blue, Qt::AlignCenter),
              PdfCell::text(
                  fixed(doubleAt(row, "toplam_net"), 2), bold(12), Renk::text, Qt::AlignCenter),
              PdfCell::text(text(row, "puan_turu"), bold(11), Renk::navy, Qt::AlignCenter)});
    t.draw(doc);
}

void buildSummaryPage(PdfDocument &doc, const Json &row, const QString &name)
{
    doc.addPage(kTekOgrenciPage);
    pageHeader(doc, name);
    QPainter &p = doc.painter();
    const QRectF area = doc.flowRect();
    const QList<PdfRun> runs{
        {QStringLiteral("Sayın "), regular(10), Renk::text},
        {name, bold(10), Renk::text},
        {QStringLiteral(", girdiğiniz deneme sınavına göre analiziniz yapıldı. Analiz sonuçlarına "
                        "göre branşlardaki net durumunuz şu şekilde oluştu."),
         regular(10),
         Renk::text}};
    // The height is measured at the width the text will really have: the box inset is 12 at each
    // side (24) and 10 at top and bottom (20). Changing the inset below without these sums would
    // clip the text or leave a gap.
    const double height = PdfDraw::paragraphHeight(p, runs, area.width() - 24) + 20;
    const QRectF box(area.left(), doc.y(), area.width(), height);
    PdfDraw::box(
        p, box, {QColor(0xE3, 0xF2, 0xFD), QColor(0x90, 0xCA, 0xF9), 1, PdfDraw::Corners::all(8)});
    PdfDraw::paragraph(p, box.adjusted(12, 10, -12, -10), runs);
    doc.advance(height);

    heading(doc, QStringLiteral("TYT BRANŞ NETLERİ"), 12);
    buildBranchNetTable(doc, branchRows(row, true));
    heading(doc, QStringLiteral("AYT BRANŞ NETLERİ"), 12);
    buildBranchNetTable(doc, branchRows(row, false));
    heading(doc, QStringLiteral("BÖLÜM NETLERİ"), 12);
    buildDepartmentNetTable(doc, row);
    heading(doc, QStringLiteral("PUANLAR"), 12);
    buildScoreTable(doc, row);
}

// --- page 3 ---

void addPercentCell(QList<PdfCell> &cells, double percent, bool isBold = true)
{
    // The percentage is shown and coloured as it comes, without the 0 to 100 limit of the bar
    // chart, so a negative net stays visible as such.
    cells << PdfCell::text(
        percentText(percent), isBold ? bold(9) : regular(9), bandColor(percent), Qt::AlignCenter);
}

void buildPerformanceTable(PdfDocument &doc, const QList<BranchPerf> &perf)
{
    PdfTable t = table({3, 1.5, 1.5, 2});
    t.addHeaderRow({tableHeaderCell(QStringLiteral("BÖLÜM")),
                    tableHeaderCell(QStringLiteral("NET")),
                    tableHeaderCell(QStringLiteral("SORU")),
                    tableHeaderCell(QStringLiteral("BAŞARI %"))},
                   Renk::blue);
    for (int i = 0; i < perf.size(); ++i) {
        const BranchPerf &b = perf.at(i);
        QList<PdfCell> cells{tableCell(b.label, {.bold = true}),
                             tableCellNet(b.net),
                             tableCell(QString::number(b.soru), {.center = true})};
        addPercentCell(cells, successPercent(b.net, b.soru));
        t.addRow(cells, stripeOf(i));
    }
    t.draw(doc);
}

void buildGeneralSummaryTable(PdfDocument &doc, const Json &row)
{
    double tyt = 0, ayt = 0;
    // The conditional picks the variable that is added to, so one pass fills both sums. The total
    // net in the table is read from the record, not added up from these two.
    for (int i = 0; i < dersler().size(); ++i)
        (dersler().at(i).tyt ? tyt : ayt) += netOf(row, i);
    PdfTable t = table({1, 1, 1, 1, 1});
    t.addHeaderRow({tableHeaderCell({}),
                    tableHeaderCell(QStringLiteral("TYT NET")),
                    tableHeaderCell(QStringLiteral("AYT NET")),
                    tableHeaderCell(QStringLiteral("TOPLAM NET")),
                    tableHeaderCell(QStringLiteral("PUAN"))},
                   Renk::blue);
    t.addRow(
        {tableCell(QStringLiteral("SONUÇ"), {.bold = true}),
         tableCellNet(tyt),
         tableCellNet(ayt),
         tableCellNet(doubleAt(row, "toplam_net"), true),
         PdfCell::text(fixed(doubleAt(row, "puan"), 2), bold(12), Renk::blue, Qt::AlignCenter)});
    t.draw(doc);
}

void buildPerformanceChartPage(PdfDocument &doc, const Json &row, const QString &name)
{
    doc.addPage(kTekOgrenciPage);
    pageHeader(doc, name);
    // The chart and the table below it are fed from this one list, so they cannot disagree on nets
    // or question counts.
    QList<BranchPerf> perf;
    for (int i = 0; i < dersler().size(); ++i)
        perf.append({label(kPerformanceLabels, i), netOf(row, i), dersler().at(i).soru});
    heading(doc, QStringLiteral("BAŞARI YÜZDESİ"), 14);
    buildBarChart(doc, perf);
    heading(doc, QStringLiteral("DETAYLI BAŞARI TABLOSU"), 12);
    buildPerformanceTable(doc, perf);
    heading(doc, QStringLiteral("GENEL NET ÖZETİ"), 12);
    buildGeneralSummaryTable(doc, row);
}

// --- page 4 ---

void buildDetailedSubjectTable(PdfDocument &doc, const Json &row)
{
    PdfTable t = table({3, 1.2, 1.2, 1.2, 1.2, 1.5, 1.5});
    QList<PdfCell> header;
    for (const char *h : {"DERS", "SORU", "DOĞRU", "YANLIŞ", "BOŞ", "NET", "YÜZDE"})
        header << tableHeaderCell(QString::fromUtf8(h));
    t.addHeaderRow(header, Renk::blue);
    // The totals are collected from the same values that fill the rows, so the last line matches
    // the columns above it.
    qint64 dogru = 0, yanlis = 0;
    double net = 0;
    for (int i = 0; i < dersler().size(); ++i) {
        const Ders &d = dersler().at(i);
        const qint64 dg = intAt(row, key(d, "dogru")), yn = intAt(row, key(d, "yanlis"));
        const double n = netOf(row, i);
        // Blank answers are not read but derived from the question count: 40 questions with 28
        // right and 8 wrong leave 4.
        QList<PdfCell> cells{tableCell(label(kTekOgrenciDetailLabels, i), {.bold = true}),
                             tableCell(QString::number(d.soru), {.center = true}),
                             tableCell(QString::number(dg), {.center = true, .color = Renk::green}),
                             tableCell(QString::number(yn), {.center = true, .color = Renk::red}),
                             tableCell(QString::number(d.soru - dg - yn), {.center = true}),
                             tableCellNet(n)};
        addPercentCell(cells, successPercent(n, d.soru));
        t.addRow(cells, stripeOf(i));
        dogru += dg;
        yanlis += yn;
        net += n;
    }
    // 200 is the fixed question count of all subjects together, not a sum made in the loop. With
    // 120 right and 40 wrong, 40 are blank. A total net of 110 gives 55 percent, which is not the
    // mean of the percentages above, because subjects differ in size.
    t.addRow(
        {tableCell(QStringLiteral("TOPLAM"), {.bold = true}),
         tableCell(QStringLiteral("200"), {.bold = true, .center = true}),
         tableCell(QString::number(dogru), {.bold = true, .center = true, .color = Renk::green}),
         tableCell(QString::number(yanlis), {.bold = true, .center = true, .color = Renk::red}),
         tableCell(QString::number(200 - dogru - yanlis), {.bold = true, .center = true}),
         tableCellNet(net, true),
         tableCell(percentText(net / 200 * 100),
                   {.bold = true, .center = true, .color = Renk::blue})},
        Renk::total);
    t.draw(doc);
}

void buildSubjectBarChart(PdfDocument &doc, const Json &row)
{
    constexpr double blockHeight = 160;
    // Space is requested before doc.y() is read for the drawing area, and advance() then takes the
    // same height.
    doc.ensureSpace(blockHeight);
    QList<PdfBarChart::Group> groups;
    for (int i = 0; i < dersler().size(); ++i) {
        const double p
            = std::clamp(successPercent(netOf(row, i), dersler().at(i).soru), 0.0, 100.0);
        // One bar per subject. The height is p percent of 120 with a minimum of 2, so that a
        // subject at zero still shows. The number above it is cut, not rounded: 74.9 is written as
        // 74 with a bar of 89.88.
        groups.append({{{std::clamp(p / 100 * 120, 2.0, 120.0), bandColor(p)}},
                       QString::number(qint64(p)),
                       bandColor(p),
                       label(kShortLabels, i)});
    }
    PdfBarChart::Style style;
    style.barWidth = 36;
    style.cornerRadius = 4;
    style.valueFont = bold(7);
    style.labelFont = regular(6);
    style.labelColor = Renk::grey;
    style.labelLines = 0;
    const QRectF area = doc.flowRect();
    PdfBarChart::draw(
        doc.painter(), QRectF(area.left(), doc.y(), area.width(), blockHeight), groups, style);
    doc.advance(blockHeight);
}

void buildDetailedAnalysisPage(PdfDocument &doc, const Json &row, const QString &name)
{
    doc.addPage(kTekOgrenciPage);
    pageHeader(doc, name);
    heading(doc, QStringLiteral("DERS ANALİZİ"), 14);
    buildDetailedSubjectTable(doc, row);
    heading(doc, QStringLiteral("DERS ANALİZ YÜZDESİ"), 12);
    buildSubjectBarChart(doc, row);
}

// --- page 5 ---

PdfCell rankCell(qint64 rank)
{
    // Ranks start at 1, so anything lower means there is none and becomes a grey dash.
    return PdfCell::text(rank < 1 ? QStringLiteral("-") : QString::number(rank),
                         bold(18),
                         rank < 1 ? Renk::grey : Renk::blue,
                         Qt::AlignCenter);
}

void buildRankingTable(PdfDocument &doc, const Json &row)
{
    PdfTable t = table({1, 1, 1, 1});
    t.addHeaderRow({tableHeaderCell(QStringLiteral("SINIF SIRASI")),
                    tableHeaderCell(QStringLiteral("ŞUBE SIRASI")),
                    tableHeaderCell(QStringLiteral("KURUM SIRASI")),
                    tableHeaderCell(QStringLiteral("GENEL SIRA"))},
                   Renk::blue);
    // The four ranks are read from the student's record; none is worked out from the result rows.
    t.addRow({rankCell(intAt(row, "siralama_sinif")),
              rankCell(intAt(row, "siralama_sube")),
              rankCell(intAt(row, "siralama_kurum")),
              rankCell(intAt(row, "siralama_genel"))});
    t.draw(doc);
}

// Expects the student's value minus the average, so a positive number means above average.
PdfCell differenceCell(double difference)
{
    return PdfCell::text(
        signedFixed(difference, 2), bold(9), signColor(difference), Qt::AlignCenter);
}

struct ExamFigures
{
    // The zeros stay in place when there are no result rows. `highest` and `lowest` are scores; no
    // such figures are kept for nets, hence the dashes in the net row of the table.
    double avgScore = 0, avgNet = 0, highest = 0, lowest = 0;
};

void buildComparisonTable(PdfDocument &doc, double score, double net, const ExamFigures &f)
{
    PdfTable t = table({1, 1, 1, 1, 1, 1});
    QList<PdfCell> header{tableHeaderCell({})};
    for (const char *h : {"ÖĞRENCİ", "KURUM ORT.", "EN YÜKSEK", "EN DÜŞÜK", "FARK"})
        header << tableHeaderCell(QString::fromUtf8(h));
    t.addHeaderRow(header, Renk::blue);
    t.addRow({tableCell(QStringLiteral("PUAN"), {.bold = true}),
              PdfCell::text(fixed(score, 2), bold(11), Renk::blue, Qt::AlignCenter),
              tableCell(fixed(f.avgScore, 2), {.center = true}),
              tableCell(fixed(f.highest, 2), {.center = true, .color = Renk::green}),
              tableCell(fixed(f.lowest, 2), {.center = true, .color = Renk::red}),
              differenceCell(score - f.avgScore)});
    t.addRow({tableCell(QStringLiteral("NET"), {.bold = true}),
              PdfCell::text(fixed(net, 2), bold(11), Renk::blue, Qt::AlignCenter),
              tableCell(fixed(f.avgNet, 2), {.center = true}),
              tableCell(QStringLiteral("-"), {.center = true}),
              tableCell(QStringLiteral("-"), {.center = true}),
              differenceCell(net - f.avgNet)},
             Renk::stripe);
    t.draw(doc);
}

void buildPositionIndicator(
    PdfDocument &doc, double score, double lowest, double highest, double average)
{
    constexpr double blockHeight = 60;
    doc.ensureSpace(blockHeight);
    QPainter &p = doc.painter();
    const double range = highest - lowest;
    // Share of the way from the lowest to the highest score. Between 200 and 450 a score of 350
    // gives 0.6, so the badge starts 288 from the left and the green fill is 300 wide. With a
    // single result, equal scores or no results the range is 0, and the middle is used instead of
    // dividing by it. The clamp covers a score outside the range, as the student's row need not be
    // in the list.
    const double position = range > 0 ? std::clamp((score - lowest) / range, 0.0, 1.0) : 0.5;
    const double avgPosition = range > 0 ? std::clamp((average - lowest) / range, 0.0, 1.0) : 0.5;
    const QRectF area = doc.flowRect();
    const double left = area.left(), top = doc.y();
    const double trackTop = top + 24;

    const QRectF badge(left + position * 480, top, 48, 18);
    PdfDraw::box(p, badge, {Renk::blue, {}, 0, PdfDraw::Corners::all(4)});
    PdfDraw::text(p, badge, fixed(score, 1), bold(9), Qt::white, Qt::AlignCenter, 1);

    PdfDraw::box(p,
                 QRectF(left, trackTop, area.width(), 12),
                 {QColor(0xE0, 0xE0, 0xE0), {}, 0, PdfDraw::Corners::all(6)});
    // The colour follows the place within the score range, not the distance to the average: green
    // from 0.6, blue from 0.4, orange below.
    const QColor fill = position >= 0.6 ? Renk::green : position >= 0.4 ? Renk::blue : Renk::orange;
    // At the lowest score the fill would have no width, so it is not drawn.
    if (position > 0)
        PdfDraw::box(
            p, QRectF(left, trackTop, position * 500, 12), {fill, {}, 0, PdfDraw::Corners::all(6)});
    // The average marker is 18 high on a track of 12, so it stands out by 3 above and below and
    // stays visible over the fill.
    p.fillRect(QRectF(left + avgPosition * 500, trackTop - 3, 2, 18), QColor(0xC6, 0x28, 0x28));
    // The label box is 42 wide and starts 20 left of the marker, which puts its centre on the
    // centre of the marker's 2 wide line.
    PdfDraw::text(p,
                  QRectF(left + avgPosition * 500 - 20, trackTop + 16, 42, 10),
                  QStringLiteral("Ort"),
                  regular(7),
                  Renk::red,
                  Qt::AlignHCenter | Qt::AlignTop,
                  1);
    PdfDraw::text(p,
                  QRectF(left, trackTop + 16, 100, 10),
                  fixed(lowest, 1),
                  regular(7),
                  Renk::grey,
                  Qt::AlignLeft | Qt::AlignTop,
                  1);
    PdfDraw::text(p,
                  QRectF(area.right() - 100, trackTop + 16, 100, 10),
                  fixed(highest, 1),
                  regular(7),
                  Renk::grey,
                  Qt::AlignRight | Qt::AlignTop,
                  1);
    doc.advance(blockHeight);
}

void buildBranchComparisonTable(PdfDocument &doc, const Json &row, const QList<Json> &all)
{
    PdfTable t = table({3, 2, 2, 2});
    t.addHeaderRow({tableHeaderCell(QStringLiteral("DERS")),
                    tableHeaderCell(QStringLiteral("ÖĞRENCİ")),
                    tableHeaderCell(QStringLiteral("KURUM ORT.")),
                    tableHeaderCell(QStringLiteral("FARK"))},
                   Renk::blue);
    for (int i = 0; i < dersler().size(); ++i) {
        // Built once per subject, since the inner loop reads the same key from each row.
        const std::string k = key(dersler().at(i), "net");
        double sum = 0;
        for (const Json &r : all)
            sum += doubleAt(r, k);
        // The student's row counts here too if it is in the list. Without rows the mean is 0, and
        // the difference column then repeats the student's own net.
        const double mean = all.isEmpty() ? 0 : sum / double(all.size());
        const double own = doubleAt(row, k);
        t.addRow({tableCell(label(kComparisonLabels, i), {.bold = true}),
                  tableCellNet(own),
                  tableCell(fixed(mean, 2), {.center = true}),
                  differenceCell(own - mean)},
                 stripeOf(i));
    }
    t.draw(doc);
}

void buildRankingPage(PdfDocument &doc,
                      const Json &row,
                      const QString &name,
                      const QList<Json> &all)
{
    ExamFigures f;
    QList<double> scores;
    double netSum = 0;
    // One score is added per row, whatever is read from it, so the size of `scores` is also the
    // right divisor for the net sum.
    for (const Json &r : all) {
        scores << doubleAt(r, "puan");
        netSum += doubleAt(r, "toplam_net");
    }
    if (!scores.isEmpty()) {
        // Sorting puts the lowest score first and the highest last. The surrounding check is
        // needed because first() and last() must not be called on an empty list.
        std::sort(scores.begin(), scores.end());
        double sum = 0;
        for (double s : scores)
            sum += s;
        f.avgScore = sum / double(scores.size());
        f.avgNet = netSum / double(scores.size());
        f.lowest = scores.first();
        f.highest = scores.last();
    }
    const double score = doubleAt(row, "puan"), net = doubleAt(row, "toplam_net");

    doc.addPage(kTekOgrenciPage);
    pageHeader(doc, name);
    heading(doc, QStringLiteral("SIRALAMA BİLGİLERİ"), 14);
    buildRankingTable(doc, row);
    heading(doc, QStringLiteral("KURUM KARŞILAŞTIRMASI"), 12);
    buildComparisonTable(doc, score, net, f);
    heading(doc, QStringLiteral("PUAN POZİSYONU"), 12);
    buildPositionIndicator(doc, score, f.lowest, f.highest, f.avgScore);
    heading(doc, QStringLiteral("BRANŞ BAZLI KURUM KARŞILAŞTIRMASI"), 12);
    buildBranchComparisonTable(doc, row, all);
}

QString studentName(const Json &sonuc)
{
    return text(sonuc, "ad_soyad", QStringLiteral("Öğrenci"));
}

} // namespace

namespace TekOgrenciRaporu {

QString title(const Json &sonuc)
{
    return studentName(sonuc) + QStringLiteral(" - Kişiye Özel Analiz");
}

void build(PdfDocument &doc, const Json &sinav, const Json &sonuc, const Json &tumSonuclar)
{
    const QString name = studentName(sonuc);
    const QString examName = text(sinav, "sinav_adi", QStringLiteral("Deneme Sınavı"));
    // The score type in the student's result wins; the one in the exam record is used if the
    // result has none.
    const QString scoreType = text(sonuc, "puan_turu", text(sinav, "puan_turu"));
    QList<Json> all;
    // Anything but an array, null included, leaves the list empty. The report is still complete
    // then: the ranking page shows averages of 0 and places the score in the middle of the track.
    if (tumSonuclar.is_array())
        for (const Json &r : tumSonuclar)
            all.append(r);

    buildCoverPage(doc,
                   name,
                   examName,
                   scoreType,
                   text(sinav, "sinav_tarihi"),
                   text(sonuc, "sinif"),
                   text(sonuc, "sube"));
    // The builders from here on each open their own page first, so their order is the page order.
    buildSummaryPage(doc, sonuc, name);
    buildPerformanceChartPage(doc, sonuc, name);
    buildDetailedAnalysisPage(doc, sonuc, name);
    buildRankingPage(doc, sonuc, name, all);
}

} // namespace TekOgrenciRaporu
