/*
 * Builds the report that compares several exams of one student, page by page, in a PdfDocument.
 * `build` sorts the exams by date once and hands that list to the page builders: cover, comparison
 * tables, trends, statistics, strengths. The constant table `kSubjects` decides which rows, charts
 * and cards appear and in what order, and `Series` turns one of its keys into an average, extremes
 * and a first-to-last change. Those changes mean progress over time only because the list is
 * already in date order. Drawing follows one pattern throughout: reserve height with
 * `ensureSpace`, draw at `doc.y()`, then `advance` by the height used.
 */
#include "coklu_sinav_raporu.h"

#include "analiz_rapor.h"
#include "services/pdf/pdf_bar_chart.h"
#include "services/pdf/pdf_document.h"

#include <QPainter>

#include <algorithm>

using namespace AnalizRapor;

namespace {

// Shared by all pages that this code adds itself; the cover gets its page through `coverPage`
// instead.
const PdfDocument::PageSetup kPage{QPageLayout::Portrait, {25, 25, 25, 25}, true};
const QColor kCardTint{0xFA, 0xFA, 0xFA};
const QColor kGreenTint{0xE8, 0xF5, 0xE9};
const QColor kRedTint{0xFF, 0xEB, 0xEE};

// One row of the report: the record key of its value, its names in the different sections and its
// question count. A `soru` of 0 marks a total row, which has no success percentage: it gets its
// own background, bold blue cells in the comparison table, and is left out of the percentage chart
// and the strengths page.
struct Subject
{
    const char *key;
    const char *comparison;
    const char *statistics;
    // Independent of `soru`: a subject may have questions and still have no card, as
    // "ayt_tarih_net" does with 10 questions.
    const char *trend; // nullptr: no trend card
    int soru;
};
// The order here is the order of table rows, bars and cards, and the tie-break order on the
// strengths page. Total rows come last, so the subjects above them form one striped block.
const Subject kSubjects[] = {
    {"tyt_turkce_net", "TÜRKÇE", "TYT Türkçe", "Türkçe", 40},
    {"tyt_sosyal_net", "SOSYAL", "TYT Sosyal", "Sosyal", 20},
    {"tyt_mat_net", "MATEMATİK", "TYT Matematik", "Matematik", 40},
    {"tyt_fen_net", "FEN", "TYT Fen", "Fen", 20},
    {"ayt_edebiyat_net", "EDEBİYAT", "AYT Edebiyat", "Edebiyat", 24},
    {"ayt_tarih_net", "TARİH", "AYT Tarih", nullptr, 10},
    {"ayt_cografya_net", "COĞRAFYA", "AYT Coğrafya", nullptr, 6},
    {"ayt_matematik_net", "AYT-MAT", "AYT Matematik", "AYT-Mat", 40},
    {"toplam_net", "TOPLAM NET", "TOPLAM NET", nullptr, 0},
    {"puan", "PUAN", "PUAN", nullptr, 0}};

// The values of one key over the exams, in exam order.
struct Series
{
    QList<double> values;
    // All stay 0 when there are no exams. For values 10, 14, 12 they become average 12, highest
    // 14, lowest 10, first 10, last 12 and change 2.
    double average = 0, highest = 0, lowest = 0, first = 0, last = 0, change = 0;

    // An absent or unreadable value is read as 0 by `doubleAt` and still counts as an exam, so it
    // pulls the average down and can become the lowest. `values` therefore has exactly one entry
    // per exam, and index i in it is exam i; `multiTrendBar` relies on that to find the label of a
    // bar.
    Series(const QList<Json> &exams, std::string_view key)
    {
        for (const Json &e : exams)
            values << doubleAt(e, key);
        // Must come before the figures below: an empty list would divide by zero and dereference
        // the end iterator of `max_element`.
        if (values.isEmpty())
            return;
        double sum = 0;
        for (double v : values)
            sum += v;
        average = sum / double(values.size());
        highest = *std::max_element(values.begin(), values.end());
        lowest = *std::min_element(values.begin(), values.end());
        first = values.first();
        last = values.last();
        // A single exam has no earlier one to compare with, so its change is 0.
        change = values.size() >= 2 ? last - first : 0;
    }
};

// Texts longer than `longest` keep their first `keep` characters plus "..". Callers pass `keep`
// two below `longest`, so the result never exceeds `longest`: with 18 and 16, a 19-character name
// becomes 16 + 2 = 18 characters, while one of 18 stays whole.
QString cut(const QString &text, qsizetype longest, qsizetype keep)
{
    return text.size() > longest ? text.left(keep) + QStringLiteral("..") : text;
}

// Shortens a statistics label for the narrow space under a bar: "TYT Fen" becomes "Fen". "TYT
// Matematik" and "AYT Matematik" both become "Matematik"; the order of the bars, TYT first, tells
// them apart.
QString withoutPrefix(const char *label)
{
    return QString::fromUtf8(label).remove(QStringLiteral("TYT ")).remove(QStringLiteral("AYT "));
}

int decimalsOf(const Subject &s)
{
    // The `string_view` makes this a comparison of characters; comparing the two `const char *`
    // directly would compare addresses. Only the comparison table uses this rule, while the
    // statistics table prints every row with one decimal.
    return std::string_view(s.key) == "puan" ? 2 : 1;
}

QColor rowBackground(const Subject &s, int index)
{
    // Total rows ignore the stripe, but callers still count them in `index`, which must rise by
    // one per row to keep the stripes alternating.
    return s.soru == 0 ? Renk::total : stripeOf(index);
}

void gap(PdfDocument &doc, double points)
{
    doc.advance(points);
}

// A heading in `color` at `points`, with no gap before it.
void title(PdfDocument &doc, const QString &text, const QFont &font, const QColor &color, double after)
{
    const double h = PdfDraw::lineHeight(doc.painter(), font);
    // The extra 40 points ask for room for the start of the content below, so that a heading is
    // not left alone at the foot of a page. The flow area and cursor are read only after this
    // call, because reserving space may change them.
    doc.ensureSpace(h + after + 40);
    const QRectF area = doc.flowRect();
    PdfDraw::text(doc.painter(), QRectF(area.left(), doc.y(), area.width(), h), text, font, color);
    doc.advance(h + after);
}

// --- cover ---

void buildMultiCover(PdfDocument &doc, const QString &name, const QString &sinif, const QString &sube,
                     const QList<Json> &exams)
{
    coverPage(doc, {200, 60, 0, 11});
    QPainter &p = doc.painter();
    const QRectF page = doc.pageRect();
    const double left = 60, width = page.width() - 120;
    // The whole cover block is measured before anything is drawn, since its height decides where
    // it starts. This figure stands in for the height that `coverBadge` returns only after
    // drawing, so the two have to agree or the card below shifts against the badge.
    const double badgeHeight = PdfDraw::lineHeight(p, bold(14)) + 16;
    const QString line = classLine(sinif, sube);
    const double nameH = PdfDraw::lineHeight(p, bold(28));
    const double lineH = PdfDraw::lineHeight(p, regular(13));
    // 36 is the 18-point padding above and below. The class line adds its height and a 6-point gap
    // only when there is one, matching the condition at its drawing below.
    const double cardHeight = 36 + nameH + (line.isEmpty() ? 0 : 6 + lineH);
    const double headH = PdfDraw::lineHeight(p, bold(12));
    constexpr double itemH = 18;
    // 28 is the 14-point padding twice. Each exam takes 18 points plus a 3-point gap, with no gap
    // after the last: three exams need 8 + 3 × 21 - 3 = 68 points under the heading. The drawing
    // loop below steps by the same amounts, so change both together.
    const double listHeight = 28 + headH + (exams.isEmpty() ? 0 : 8 + double(exams.size()) * (itemH + 3) - 3);
    const double total = 40 + badgeHeight + 40 + cardHeight + 30 + listHeight + 60;
    // Centres the block, whose total includes 40 points above the badge and 60 below the list.
    // When the block is taller than the page the difference is negative, and `max` holds the badge
    // at 40 points from the top.
    double y = std::max(0.0, (page.height() - total) / 2) + 40;

    coverBadge(doc, y, QStringLiteral("ÇOKLU SINAV ANALİZİ"), 14, 2);
    y += badgeHeight + 40;

    const QRectF card(left, y, width, cardHeight);
    PdfDraw::box(p, card, {Qt::white, Renk::blue, 2, PdfDraw::Corners::all(16)});
    fittedLine(p,
               QRectF(left + 16, y + 18, width - 32, nameH),
               upperName(name),
               bold(28),
               Renk::navy,
               Qt::AlignHCenter | Qt::AlignVCenter);
    if (!line.isEmpty())
        PdfDraw::text(p, QRectF(left + 16, y + 18 + nameH + 6, width - 32, lineH), line, regular(13), Renk::grey,
                      Qt::AlignHCenter | Qt::AlignTop, 1);
    y += cardHeight + 30;

    const QRectF list(left, y, width, listHeight);
    PdfDraw::box(p, list, {Renk::boxTint, {}, 0, PdfDraw::Corners::all(12)});
    const QRectF inner = list.adjusted(14, 14, -14, -14);
    PdfDraw::text(p, QRectF(inner.left(), inner.top(), inner.width(), headH),
                  QStringLiteral("Dahil Edilen Sınavlar (%1)").arg(exams.size()), bold(12), Renk::navy);
    double ly = inner.top() + headH + 8;
    for (int i = 0; i < exams.size(); ++i) {
        const QRectF square(inner.left(), ly, itemH, itemH);
        PdfDraw::box(p, square, {Renk::blue, {}, 0, PdfDraw::Corners::all(4)});
        PdfDraw::text(p, square, QString::number(i + 1), bold(9), Qt::white, Qt::AlignCenter, 1);
        const QString date = text(exams.at(i), "sinav_tarihi");
        // The date is measured first because the name gets what is left of the row: inner width
        // minus the 18-point square, the date and two 8-point gaps. A long name then shrinks or is
        // cut before it can reach the date.
        const double dateW = PdfDraw::textWidth(p, date, regular(8));
        const QRectF nameRect(square.right() + 8, ly, inner.right() - square.right() - 8 - dateW - 8, itemH);
        fittedLine(p,
                   nameRect,
                   text(exams.at(i), "sinav_adi"),
                   regular(9),
                   Renk::text,
                   Qt::AlignLeft | Qt::AlignVCenter);
        PdfDraw::text(p, QRectF(inner.right() - dateW - 1, ly, dateW + 1, itemH), date, regular(8), Renk::grey,
                      Qt::AlignRight | Qt::AlignVCenter, 1);
        ly += itemH + 3;
    }
}

// --- comparison ---

void buildMultiComparisonPage(PdfDocument &doc, const QString &name, const QList<Json> &group,
                              const QList<Json> &exams)
{
    doc.addPage(kPage);
    pageHeader(doc, name, 0);
    gap(doc, 10);
    title(doc, QStringLiteral("NETLER VE PUANLAR"), bold(13), Renk::navy, 8);

    // Tests the full list, not the group: a last page holding a single exam still shows the
    // average when there are others before it. The weights, the header and each row test this same
    // flag, which keeps their column counts equal.
    const bool withAverage = exams.size() >= 2;
    QList<double> weights{2.5};
    for (qsizetype i = 0; i < group.size(); ++i)
        weights << 1.8;
    if (withAverage)
        weights << 1.5;
    PdfTable t = table(weights);
    QList<PdfCell> header{tableHeaderCell(QStringLiteral("DERS"))};
    for (const Json &e : group) {
        PdfCell cell = PdfCell::text(cut(text(e, "sinav_adi"), 18, 16), bold(6), Qt::white, Qt::AlignCenter);
        cell.maxLines = 2;
        header << cell;
    }
    if (withAverage)
        header << tableHeaderCell(QStringLiteral("ORT"));
    t.addHeaderRow(header, Renk::blue);

    int index = 0;
    for (const Subject &s : kSubjects) {
        const bool totalRow = s.soru == 0;
        const int decimals = decimalsOf(s);
        QList<PdfCell> cells{tableCell(QString::fromUtf8(s.comparison), {.bold = true})};
        for (const Json &e : group) {
            const double v = doubleAt(e, s.key);
            // A subject net can be below zero, so the sign picks the colour and exactly 0 is grey.
            // Total rows do not use it; they are blue whatever their sign.
            const QColor color = v > 0 ? Renk::green : v < 0 ? Renk::red : Renk::grey;
            cells << (totalRow ? PdfCell::text(fixed(v, decimals), bold(9), Renk::blue, Qt::AlignCenter)
                               : PdfCell::text(fixed(v, decimals), regular(8), color, Qt::AlignCenter));
        }
        if (withAverage)
            cells << PdfCell::text(fixed(Series(exams, s.key).average, decimals), bold(8), Renk::blue,
                                   Qt::AlignCenter);
        t.addRow(cells, rowBackground(s, index++));
    }
    t.draw(doc);
}

// --- trend ---

void multiTrendBar(PdfDocument &doc, const QList<Json> &exams, std::string_view key)
{
    constexpr double blockHeight = 120;
    doc.ensureSpace(blockHeight);
    const Series series(exams, key);
    const double max = exams.isEmpty() ? 1 : series.highest;
    QList<PdfBarChart::Group> groups;
    for (int i = 0; i < series.values.size(); ++i) {
        const double v = series.values.at(i);
        // The first bar has nothing before it and is blue. Later ones compare with the exam just
        // before, not with the first, and an unchanged value counts as green.
        const QColor color = i == 0 ? Renk::blue : v >= series.values.at(i - 1) ? Renk::green : Renk::red;
        // With no positive value there is no usable scale, and dividing by 0 must be avoided, so
        // every bar gets 2 points. Otherwise the lower clamp keeps zero and negative values
        // visible as a 2-point stub; the text above the bar still gives the real value.
        const double height = max <= 0 ? 2 : std::clamp(v / max * 80, 2.0, 80.0);
        groups.append({{{height, color}}, fixed(v, 1), color, cut(text(exams.at(i), "sinav_adi"), 12, 10)});
    }
    PdfBarChart::Style style;
    style.barWidth = 0;
    style.groupSpacing = 2;
    style.cornerRadius = 3;
    style.valueFont = bold(7);
    style.valueGap = 1;
    style.labelFont = regular(5);
    style.labelColor = Renk::grey;
    style.labelLines = 2;
    style.labelGap = 2;
    const QRectF area = doc.flowRect();
    PdfBarChart::draw(doc.painter(), QRectF(area.left(), doc.y(), area.width(), blockHeight), groups, style);
    doc.advance(blockHeight);
}

// Lays out one small card per subject with a trend name, left to right and then in rows. Each card
// is scaled to its own highest value, so bar heights can be compared within a card but not between
// cards.
void multiBranchMiniCharts(PdfDocument &doc, const QList<Json> &exams)
{
    constexpr double cardWidth = 170, spacing = 6, pad = 8;
    QPainter &p = doc.painter();
    const double lineH = PdfDraw::lineHeight(p, bold(8));
    const double avgH = PdfDraw::lineHeight(p, regular(6));
    // The sum of the parts drawn below, top to bottom: padding, title line, 4, the 30-point chart,
    // 2, average line, padding. The offsets in the loop repeat these numbers; the average line at
    // `lineH + 36` is 4 + 30 + 2.
    const double cardHeight = pad + lineH + 4 + 30 + 2 + avgH + pad;
    const QRectF area = doc.flowRect();
    // n cards need n × 170 + (n - 1) × 6 points, one gap fewer than cards, hence the spacing added
    // to the width. A width of 545 gives 551 / 176 = 3.13, so 3 cards. `max` keeps one per row in
    // a narrower area and prevents a count of 0.
    const int perRow = std::max(1, int((area.width() + spacing) / (cardWidth + spacing)));
    int column = 0;
    for (const Subject &s : kSubjects) {
        if (!s.trend)
            continue;
        // Space is reserved only at the start of a row. The cursor stays put until the row is
        // full, so all its cards share one `doc.y()`; reserving for each card could split a row.
        if (column == 0)
            doc.ensureSpace(cardHeight);
        const Series series(exams, s.key);
        const QRectF card(area.left() + column * (cardWidth + spacing), doc.y(), cardWidth, cardHeight);
        PdfDraw::box(p, card, {kCardTint, Renk::border, 1, PdfDraw::Corners::all(8)});
        const QRectF inner = card.adjusted(pad, pad, -pad, -pad);
        PdfDraw::text(p, QRectF(inner.left(), inner.top(), inner.width(), lineH), QString::fromUtf8(s.trend),
                      bold(8), Renk::text, Qt::AlignLeft | Qt::AlignTop, 1);
        PdfDraw::text(p, QRectF(inner.left(), inner.top(), inner.width(), lineH), signedFixed(series.change, 1),
                      bold(8), signColor(series.change), Qt::AlignRight | Qt::AlignTop, 1);
        QList<PdfBarChart::Group> groups;
        for (double v : series.values) {
            const double height = series.highest <= 0 ? 2 : std::clamp(v / series.highest * 25, 2.0, 25.0);
            // Green and orange here mean at or above, and below, the student's own average, unlike
            // the exam-to-exam colours of the large trend bars.
            groups.append({{{height, v >= series.average ? Renk::green : Renk::orange}}, {}, {}, {}});
        }
        PdfBarChart::Style style;
        style.barWidth = 0;
        style.groupSpacing = 1;
        style.cornerRadius = 2;
        PdfBarChart::draw(p, QRectF(inner.left(), inner.top() + lineH + 4, inner.width(), 30), groups, style);
        PdfDraw::text(p, QRectF(inner.left(), inner.top() + lineH + 36, inner.width(), avgH),
                      QStringLiteral("Ort: ") + fixed(series.average, 1), regular(6), Renk::grey,
                      Qt::AlignLeft | Qt::AlignTop, 1);
        if (++column == perRow) {
            column = 0;
            doc.advance(cardHeight + spacing);
        }
    }
    // A full row has already advanced the cursor; this covers a last row that is only partly
    // filled and would otherwise be drawn over.
    if (column > 0)
        doc.advance(cardHeight);
}

// Shows the total net and the score as separate charts, each scaled to its own highest value,
// followed by the subject cards.
void buildMultiTrendPage(PdfDocument &doc, const QString &name, const QList<Json> &exams)
{
    doc.addPage(kPage);
    pageHeader(doc, name, 0);
    gap(doc, 10);
    title(doc, QStringLiteral("PUAN VE NET TRENDİ"), bold(13), Renk::navy, 8);
    title(doc, QStringLiteral("Toplam Net Değişimi"), bold(10), Renk::text, 4);
    multiTrendBar(doc, exams, "toplam_net");
    gap(doc, 16);
    title(doc, QStringLiteral("Puan Değişimi"), bold(10), Renk::text, 4);
    multiTrendBar(doc, exams, "puan");
    gap(doc, 16);
    title(doc, QStringLiteral("BRANŞ BAZLI NET TRENDİ"), bold(11), Renk::navy, 6);
    multiBranchMiniCharts(doc, exams);
}

// --- statistics ---

void multiAvgPerfChart(PdfDocument &doc, const QList<Json> &exams)
{
    constexpr double blockHeight = 160;
    doc.ensureSpace(blockHeight);
    QList<PdfBarChart::Group> groups;
    for (const Subject &s : kSubjects) {
        if (s.soru <= 0)
            continue;
        // `successPercent` does not clamp, and a negative average net would give a negative
        // percentage. Limiting it here, before the colour and label are chosen, keeps bar, colour
        // and text in agreement.
        const double pct = std::clamp(successPercent(Series(exams, s.key).average, s.soru), 0.0, 100.0);
        const QColor color = bandColor(pct);
        groups.append({{{std::clamp(pct / 100 * 120, 2.0, 120.0), color}}, percentText(pct), color,
                       withoutPrefix(s.statistics)});
    }
    PdfBarChart::Style style;
    style.barWidth = 36;
    style.cornerRadius = 3;
    style.valueFont = bold(7);
    style.valueGap = 1;
    style.labelFont = regular(5);
    style.labelColor = Renk::grey;
    style.labelWidth = 40;
    style.labelLines = 2;
    style.labelGap = 2;
    const QRectF area = doc.flowRect();
    PdfBarChart::draw(doc.painter(), QRectF(area.left(), doc.y(), area.width(), blockHeight), groups, style);
    doc.advance(blockHeight);
}

void buildMultiStatsPage(PdfDocument &doc, const QString &name, const QList<Json> &exams)
{
    doc.addPage(kPage);
    pageHeader(doc, name, 0);
    gap(doc, 10);
    title(doc, QStringLiteral("İSTATİSTİK ÖZETİ (%1 Sınav)").arg(exams.size()), bold(13), Renk::navy, 8);

    PdfTable t = table({3, 1.5, 1.5, 1.5, 2, 2});
    QList<PdfCell> header;
    for (const char *h : {"DERS", "ORTALAMA", "EN YÜKSEK", "EN DÜŞÜK", "İLK SINAV", "SON SINAV"})
        header << tableHeaderCell(QString::fromUtf8(h));
    t.addHeaderRow(header, Renk::blue);
    int index = 0;
    for (const Subject &s : kSubjects) {
        const Series series(exams, s.key);
        // With one exam, first and last are the same value and this is 0, the same result as
        // `series.change`.
        const double change = series.last - series.first;
        PdfCell last;
        // The arrows are drawn: the report's two fonts have no arrow glyphs.
        last.runs = {{fixed(series.last, 1), bold(9), Renk::text},
                     {fixed(std::fabs(change), 1),
                      bold(7),
                      signColor(change),
                      change >= 0 ? PdfRun::Mark::arrowUp : PdfRun::Mark::arrowDown}};
        last.align = Qt::AlignCenter;
        last.gap = 3;
        t.addRow({tableCell(QString::fromUtf8(s.statistics), {.bold = true}),
                  tableCell(fixed(series.average, 1), {.bold = true, .center = true, .color = Renk::blue}),
                  tableCell(fixed(series.highest, 1), {.center = true, .color = Renk::green}),
                  tableCell(fixed(series.lowest, 1), {.center = true, .color = Renk::red}),
                  tableCell(fixed(series.first, 1), {.center = true}), last},
                 rowBackground(s, index++));
    }
    t.draw(doc);
    gap(doc, 16);
    title(doc, QStringLiteral("BRANŞ BAZLI ORTALAMA BAŞARI %"), bold(11), Renk::navy, 8);
    multiAvgPerfChart(doc, exams);
}

// --- strengths ---

struct Summary
{
    QString label;
    double average = 0, percent = 0, change = 0;
};

// Must mirror the layout in `swCard`: 10 points of padding, title, 6, the items, 10. Items are 3
// points apart with none after the last, and an empty list counts as one line for the "-" drawn in
// its place.
double swCardHeight(QPainter &p, const QList<Summary> &items)
{
    const double lineH = PdfDraw::lineHeight(p, bold(8));
    const double body = items.isEmpty() ? PdfDraw::lineHeight(p, regular(8))
                                        : double(items.size()) * (lineH + 3) - 3;
    return 10 + PdfDraw::lineHeight(p, bold(9)) + 6 + body + 10;
}

// Draws one titled list into a rectangle whose height the caller has already settled.
// `showPercent` selects what stands at the right of each item: the success percentage, or the
// signed change.
void swCard(QPainter &p,
            const QRectF &rect,
            const QString &cardTitle,
            PdfRun::Mark titleMark,
            const QList<Summary> &items,
            const QColor &accent,
            const QColor &background,
            bool showPercent)
{
    PdfDraw::box(p, rect, {background, accent, 1, PdfDraw::Corners::all(8)});
    const QRectF inner = rect.adjusted(10, 10, -10, -10);
    const double titleH = PdfDraw::lineHeight(p, bold(9));
    // A title arrow is drawn after the text (see the statistics table).
    QList<PdfRun> titleRuns{{cardTitle, bold(9), accent}};
    if (titleMark != PdfRun::Mark::none)
        titleRuns.append({QString(), bold(9), accent, titleMark});
    PdfDraw::runsLine(p,
                      QRectF(inner.left(), inner.top(), inner.width(), titleH),
                      titleRuns,
                      PdfDraw::textWidth(p, QStringLiteral(" "), bold(9)),
                      Qt::AlignLeft | Qt::AlignTop);
    double y = inner.top() + titleH + 6;
    if (items.isEmpty()) {
        PdfDraw::text(p, QRectF(inner.left(), y, inner.width(), 12), QStringLiteral("-"), regular(8), Renk::grey,
                      Qt::AlignLeft | Qt::AlignTop, 1);
        return;
    }
    const double lineH = PdfDraw::lineHeight(p, bold(8));
    for (const Summary &s : items) {
        // Pen and brush are changed for the bullet only; restoring the painter keeps them out of
        // whatever is drawn next.
        p.save();
        p.setPen(Qt::NoPen);
        p.setBrush(accent);
        p.drawEllipse(QRectF(inner.left(), y + lineH / 2 - 2.5, 5, 5));
        p.restore();
        const QString value = showPercent ? percentText(s.percent) : signedFixed(s.change, 1);
        // The value is measured first and the label gets the remaining width, after 11 points for
        // the bullet and a 4-point gap, so a long label cannot run into the value.
        const double valueW = PdfDraw::textWidth(p, value, bold(8));
        PdfDraw::text(p, QRectF(inner.left() + 11, y, inner.width() - 11 - valueW - 4, lineH), s.label, bold(8),
                      Renk::text, Qt::AlignLeft | Qt::AlignTop, 1);
        PdfDraw::text(p, QRectF(inner.right() - valueW - 1, y, valueW + 1, lineH), value, bold(8), accent,
                      Qt::AlignRight | Qt::AlignTop, 1);
        y += lineH + 3;
    }
}

// The arguments of one `swCard` call except painter and rectangle, so that `cardPair` can measure
// both cards before drawing either.
struct CardSpec
{
    QString title;
    PdfRun::Mark mark;
    QList<Summary> items;
    QColor accent, background;
    bool showPercent;
};

void cardPair(PdfDocument &doc, const CardSpec &a, const CardSpec &b)
{
    QPainter &p = doc.painter();
    // Both cards take the height of the taller one, so their frames end level even when one list
    // is empty. The cursor moves once, after both, because they stand side by side.
    const double height = std::max(swCardHeight(p, a.items), swCardHeight(p, b.items));
    doc.ensureSpace(height);
    const QRectF area = doc.flowRect();
    const double width = (area.width() - 10) / 2;
    swCard(p,
           QRectF(area.left(), doc.y(), width, height),
           a.title,
           a.mark,
           a.items,
           a.accent,
           a.background,
           a.showPercent);
    swCard(p,
           QRectF(area.left() + width + 10, doc.y(), width, height),
           b.title,
           b.mark,
           b.items,
           b.accent,
           b.background,
           b.showPercent);
    doc.advance(height);
}

void evalLine(QPainter &p, const QRectF &rect, const QString &label, const QString &value)
{
    // The text runs are joined with a gap of 0, since the space after the colon is already part of
    // the label.
    PdfDraw::runsLine(p, rect,
                      {{QStringLiteral("• ") + label + QStringLiteral(": "), regular(9), Renk::text},
                       {value, bold(9), Renk::blue}},
                      0, Qt::AlignLeft | Qt::AlignTop);
}

// Sorts the subjects into four lists, shows them as two pairs of cards and closes with a box of
// counts. Strong and weak split all subjects between them, whereas a subject without change is in
// neither the rising nor the falling list. With a single exam both of those are therefore empty
// and their cards show "-".
void buildMultiStrengthPage(PdfDocument &doc, const QString &name, const QList<Json> &exams)
{
    QList<Summary> all;
    for (const Subject &s : kSubjects) {
        if (s.soru <= 0)
            continue;
        const Series series(exams, s.key);
        all.append({QString::fromUtf8(s.statistics), series.average, successPercent(series.average, s.soru),
                    series.change});
    }
    QList<Summary> strong, weak, rising, falling;
    // Exactly 50 % counts as strong: an average of 12 out of 24 lands there, while 2.9 out of 6,
    // about 48 %, is weak.
    for (const Summary &s : all) {
        (s.percent >= 50 ? strong : weak).append(s);
        if (s.change > 0)
            rising.append(s);
        else if (s.change < 0)
            falling.append(s);
    }
    // Each list starts with its most striking entry: highest percentage, lowest percentage,
    // largest gain, largest loss. Losses are negative, so ascending order puts -5 before -2. The
    // stable sort leaves ties in the order of `kSubjects`.
    std::stable_sort(strong.begin(), strong.end(), [](const Summary &a, const Summary &b) { return a.percent > b.percent; });
    std::stable_sort(weak.begin(), weak.end(), [](const Summary &a, const Summary &b) { return a.percent < b.percent; });
    std::stable_sort(rising.begin(), rising.end(), [](const Summary &a, const Summary &b) { return a.change > b.change; });
    std::stable_sort(falling.begin(), falling.end(), [](const Summary &a, const Summary &b) { return a.change < b.change; });

    doc.addPage(kPage);
    pageHeader(doc, name, 0);
    gap(doc, 10);
    title(doc, QStringLiteral("GÜÇLÜ VE ZAYIF YÖN ANALİZİ"), bold(13), Renk::navy, 12);
    cardPair(
        doc,
        {QStringLiteral("GÜÇLÜ YÖNLER"), PdfRun::Mark::none, strong, Renk::green, kGreenTint, true},
        {QStringLiteral("GELİŞTİRİLMESİ GEREKEN"),
         PdfRun::Mark::none,
         weak,
         Renk::red,
         kRedTint,
         true});
    gap(doc, 16);
    cardPair(doc,
             {QStringLiteral("YÜKSELEN DERSLER"),
              PdfRun::Mark::arrowUp,
              rising,
              Renk::green,
              kGreenTint,
              false},
             {QStringLiteral("DÜŞEN DERSLER"),
              PdfRun::Mark::arrowDown,
              falling,
              Renk::red,
              kRedTint,
              false});
    gap(doc, 20);

    QList<std::pair<QString, QString>> lines{
        {QStringLiteral("Toplam sınav sayısı"), QString::number(exams.size())},
        {QStringLiteral("Güçlü alan sayısı"), QString::number(strong.size())},
        {QStringLiteral("Geliştirilmesi gereken alan"), QString::number(weak.size())},
        {QStringLiteral("Yükselen ders sayısı"), QString::number(rising.size())},
        {QStringLiteral("Düşen ders sayısı"), QString::number(falling.size())}};
    QList<std::pair<QString, QString>> netLines;
    // First and last net are compared only when there are two different exams; otherwise the list
    // stays empty and the box is shorter.
    if (exams.size() >= 2) {
        const Series net(exams, "toplam_net");
        netLines = {{QStringLiteral("İlk sınav toplam net"), fixed(net.first, 1)},
                    {QStringLiteral("Son sınav toplam net"), fixed(net.last, 1)},
                    {QStringLiteral("Net değişimi"), signedFixed(net.last - net.first, 1)}};
    }
    QPainter &p = doc.painter();
    const double lineH = PdfDraw::lineHeight(p, bold(9)) + 2;
    const double headH = PdfDraw::lineHeight(p, bold(11));
    // 24 is the 12-point padding twice. The 4 points between the two groups of lines count only
    // when the second group exists, just as in the drawing below: two or more exams give 5 + 3
    // lines and the gap, fewer give 5 lines and none.
    const double height = 24 + headH + 6 + double(lines.size() + netLines.size()) * lineH
                          + (netLines.isEmpty() ? 0 : 4);
    doc.ensureSpace(height);
    const QRectF area = doc.flowRect();
    const QRectF box(area.left(), doc.y(), area.width(), height);
    PdfDraw::box(p, box, {Renk::boxTint, Renk::blue, 1, PdfDraw::Corners::all(10)});
    const QRectF inner = box.adjusted(12, 12, -12, -12);
    PdfDraw::text(p, QRectF(inner.left(), inner.top(), inner.width(), headH), QStringLiteral("GENEL DEĞERLENDİRME"),
                  bold(11), Renk::navy, Qt::AlignLeft | Qt::AlignTop, 1);
    double y = inner.top() + headH + 6;
    for (const auto &[label, value] : lines) {
        evalLine(p, QRectF(inner.left(), y, inner.width(), lineH), label, value);
        y += lineH;
    }
    if (!netLines.isEmpty())
        y += 4;
    for (const auto &[label, value] : netLines) {
        evalLine(p, QRectF(inner.left(), y, inner.width(), lineH), label, value);
        y += lineH;
    }
    doc.advance(height);
}

} // namespace

namespace CokluSinavRaporu {

// Returns a sorted copy and leaves the caller's list as it was. Dates are compared as text, so the
// order is chronological only for forms written year, month, day with leading zeros: "2024-09-30"
// sorts before "2024-10-01". An exam without a date has empty text and comes first, and exams of
// the same date keep their given order.
QList<Json> orderedByDate(const QList<Json> &sonuclar)
{
    QList<Json> exams = sonuclar;
    std::stable_sort(exams.begin(), exams.end(), [](const Json &a, const Json &b) {
        return text(a, "sinav_tarihi") < text(b, "sinav_tarihi");
    });
    return exams;
}

void build(PdfDocument &doc, const QString &ogrenciAdi, const QList<Json> &sonuclar, const QString &sinif,
           const QString &sube)
{
    // Every page builder must get this sorted list, because first, last, change and the bar
    // colours all depend on position.
    const QList<Json> exams = orderedByDate(sonuclar);
    buildMultiCover(doc, ogrenciAdi, sinif, sube, exams);
    // At most 8 exams share a comparison page, and `mid` returns a shorter group at the end: 17
    // exams give pages of 8, 8 and 1. With no exams the loop adds no page, while the cover and the
    // other three sections are still built from empty series.
    for (qsizetype from = 0; from < exams.size(); from += 8)
        buildMultiComparisonPage(doc, ogrenciAdi, exams.mid(from, 8), exams);
    buildMultiTrendPage(doc, ogrenciAdi, exams);
    buildMultiStatsPage(doc, ogrenciAdi, exams);
    buildMultiStrengthPage(doc, ogrenciAdi, exams);
}

} // namespace CokluSinavRaporu
