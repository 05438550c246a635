/*
 * Draws the top-three report of one exam front to back: a cover with podium cards, a comparison
 * page with table and bar chart, then one detail page per listed student. build() reduces the
 * result rows to topList() once and passes that list on, with the full row list beside it where an
 * average or head count is needed. A student's place is the list index plus one and picks the
 * colours of circles, cards and bars. Blocks placed by hand below the cover start at doc.y() and
 * advance the document by the height they used, so the next block starts under them.
 */
#include "ilk_uc_raporu.h"

#include "analiz_rapor.h"
#include "services/pdf/pdf_bar_chart.h"
#include "services/pdf/pdf_document.h"

#include <QPainter>

#include <algorithm>

using namespace AnalizRapor;

namespace {

const PdfDocument::PageSetup kIlkUcPage{QPageLayout::Portrait, {25, 25, 25, 25}, true};
const QColor kSilver{0xC0, 0xC0, 0xC0};
const QColor kBronze{0xCD, 0x7F, 0x32};
const QColor kLightBlue{0x42, 0xA5, 0xF5};

// The clamp gives any place a medal colour: 0 or less counts as first, and 4 or more falls to the
// default branch with third.
QColor placeColor(int place)
{
    switch (std::clamp(place, 1, 3)) {
    case 1:
        return Renk::gold;
    case 2:
        return kSilver;
    default:
        return kBronze;
    }
}

// Takes the same place numbers as placeColor() but is not clamped: everything except 1 and 2 gets
// the border colour.
QColor barColor(int place)
{
    return place == 1 ? Renk::blue : place == 2 ? kLightBlue : Renk::border;
}

struct IlkUcSubject
{
    const char *key;
    const char *label;
    // Number of questions, the base of the success percentage. Zero marks a row that is a total,
    // not a subject.
    int soru;
};
// The order here is the row order of the comparison table and the group order of the bar chart.
// The question counts add up to 200 (40+20+40+20+24+10+6+40), the base used for the overall
// percentage on the detail pages.
const IlkUcSubject kIlkUcSubjects[] = {{"tyt_turkce_net", "TYT Turkce", 40},
                                       {"tyt_sosyal_net", "TYT Sosyal", 20},
                                       {"tyt_mat_net", "TYT Matematik", 40},
                                       {"tyt_fen_net", "TYT Fen", 20},
                                       {"ayt_edebiyat_net", "AYT Edebiyat", 24},
                                       {"ayt_tarih_net", "AYT Tarih", 10},
                                       {"ayt_cografya_net", "AYT Cografya", 6},
                                       {"ayt_matematik_net", "AYT Matematik", 40},
                                       {"toplam_net", "TOPLAM NET", 0},
                                       {"puan", "PUAN", 0}};
// Read with the index of dersler(), so it must keep the order of that list and have at least as
// many entries.
const char *const kIlkUcDetailLabels[]
    = {"TURKCE", "SOSYAL", "MATEMATIK", "FEN", "EDEBIYAT", "TARIH", "COGRAFYA", "AYT MATEMATIK"};

// Each row counts in the divisor, whatever value is read from it. An empty list gives 0 instead of
// a division by zero.
double average(const QList<Json> &rows, std::string_view key)
{
    if (rows.isEmpty())
        return 0;
    double sum = 0;
    for (const Json &r : rows)
        sum += doubleAt(r, key);
    return sum / double(rows.size());
}

QString nameOf(const Json &row)
{
    return text(row, "ad_soyad", QStringLiteral("Ogrenci"));
}

// Cuts at the first blank so that the column headers stay short. A name without a blank is
// returned whole.
QString firstName(const Json &row)
{
    const QString name = text(row, "ad_soyad");
    const qsizetype blank = name.indexOf(u' ');
    return blank < 0 ? name : name.left(blank);
}

void placeCircle(QPainter &p, const QRectF &circle, int place, const QString &label, double points)
{
    // The pen and brush are changed on the shared painter, so they are put back before the label
    // is drawn.
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(placeColor(place));
    p.drawEllipse(circle);
    p.restore();
    PdfDraw::text(p,
                  circle,
                  label,
                  bold(points),
                  place == 1 ? Renk::navy : QColor(Qt::white),
                  Qt::AlignCenter,
                  1);
}

// Name in upper case with the class line under it, vertically centred in `rect`.
void nameBlock(QPainter &p, const QRectF &rect, const Json &row, double nameSize, double lineSize)
{
    const QString line = classLine(text(row, "sinif"), text(row, "sube"));
    const double nameHeight = PdfDraw::lineHeight(p, bold(nameSize));
    // The class line brings its own gap of 2, so without one the name is centred alone. With a
    // centre at 34, a name 18 high and a class line of 11, the block is 18 + 13 = 31 high and
    // starts at 18.5.
    const double lineHeight = line.isEmpty() ? 0 : PdfDraw::lineHeight(p, regular(lineSize)) + 2;
    double y = rect.center().y() - (nameHeight + lineHeight) / 2;
    fittedLine(p,
               QRectF(rect.left(), y, rect.width(), nameHeight),
               upperName(nameOf(row)),
               bold(nameSize),
               Renk::navy,
               Qt::AlignLeft | Qt::AlignVCenter);
    if (!line.isEmpty())
        PdfDraw::text(p,
                      QRectF(rect.left(), y + nameHeight + 2, rect.width(), lineHeight),
                      line,
                      regular(lineSize),
                      Renk::grey,
                      Qt::AlignLeft | Qt::AlignTop,
                      1);
}

// Lines stacked and right-aligned, vertically centred in `rect`.
void rightColumn(QPainter &p, const QRectF &rect, const QList<PdfRun> &lines)
{
    // The heights are added up first because the start of the first line depends on all of them.
    // The second loop must measure with the same fonts, or the column leaves the centre.
    double total = 0;
    for (const PdfRun &l : lines)
        total += PdfDraw::lineHeight(p, l.font);
    double y = rect.center().y() - total / 2;
    for (const PdfRun &l : lines) {
        const double h = PdfDraw::lineHeight(p, l.font);
        PdfDraw::text(p,
                      QRectF(rect.left(), y, rect.width(), h),
                      l.text,
                      l.font,
                      l.color,
                      Qt::AlignRight | Qt::AlignTop,
                      1);
        y += h;
    }
}

void buildCoverPage(PdfDocument &doc,
                    const QString &examName,
                    const QString &date,
                    const QList<Json> &top)
{
    coverPage(doc, {180, 60, 0, 11});
    QPainter &p = doc.painter();
    const QRectF page = doc.pageRect();
    const double left = 50, width = page.width() - 100;
    QFont titleFont = bold(28);
    titleFont.setLetterSpacing(QFont::AbsoluteSpacing, 1);
    const double badgeHeight = PdfDraw::lineHeight(p, bold(16)) + 16;
    const double titleHeight = PdfDraw::lineHeight(p, titleFont);
    // Padding of 12 above and below, the exam name and, if there is a date, a gap of 6 and the
    // date line. The drawing code below uses the same offsets.
    const double examHeight = 24 + PdfDraw::lineHeight(p, bold(14))
                              + (date.isEmpty() ? 0 : 6 + PdfDraw::lineHeight(p, regular(10)));
    constexpr double cardHeight = 68;
    // Gaps lie between cards only: three cards take 3 * 68 + 2 * 12 = 228. The empty case is split
    // off because the formula would give -12.
    const double cards
        = top.isEmpty() ? 0 : double(top.size()) * cardHeight + 12 * double(top.size() - 1);
    // The whole block is measured before anything is placed, to centre it on the page. The terms
    // repeat the steps of y below, so a changed gap must be changed in both. With a page height of
    // 842 and a total of 600, y starts at 121 + 40 = 161, the 40 being the inner padding.
    const double total = 40 + badgeHeight + 20 + titleHeight + 30 + examHeight + 30 + cards + 40;
    double y = (page.height() - total) / 2 + 40;

    coverBadge(doc, y, QStringLiteral("SINAV BASARI RAPORU"), 16, 2);
    y += badgeHeight + 20;
    PdfDraw::text(p,
                  QRectF(left, y, width, titleHeight),
                  QStringLiteral("ILK 3 OGRENCI"),
                  titleFont,
                  Renk::navy,
                  Qt::AlignHCenter | Qt::AlignTop,
                  1);
    y += titleHeight + 30;

    const QRectF examBox(left, y, width, examHeight);
    PdfDraw::box(p, examBox, {Renk::boxTint, {}, 0, PdfDraw::Corners::all(12)});
    const double nameH = PdfDraw::lineHeight(p, bold(14));
    fittedLine(p,
               QRectF(left + 12, y + 12, width - 24, nameH),
               examName,
               bold(14),
               Renk::navy,
               Qt::AlignHCenter | Qt::AlignTop);
    if (!date.isEmpty())
        PdfDraw::text(p,
                      QRectF(left + 12, y + 12 + nameH + 6, width - 24, 14),
                      QStringLiteral("Tarih: ") + date,
                      regular(10),
                      Renk::grey,
                      Qt::AlignHCenter | Qt::AlignTop,
                      1);
    y += examHeight + 30;

    for (int i = 0; i < top.size(); ++i) {
        const Json &row = top.at(i);
        const int place = i + 1;
        const QRectF card(left, y, width, cardHeight);
        PdfDraw::box(p, card, {Qt::white, placeColor(place), 2, PdfDraw::Corners::all(14)});
        const QRectF circle(card.left() + 14, card.center().y() - 22, 44, 44);
        placeCircle(p, circle, place, QString::number(place), 20);
        // The points column is 140 wide and ends 14 before the card edge; the name gets what is
        // left. On a card 500 wide the circle ends at 58 and this column starts at 346, so the
        // name runs from 72 to 336.
        const QRectF right(card.right() - 154, card.top(), 140, cardHeight);
        nameBlock(
            p,
            QRectF(circle.right() + 14, card.top(), right.left() - circle.right() - 24, cardHeight),
            row,
            14,
            9);
        rightColumn(p,
                    right,
                    {{fixed(doubleAt(row, "puan"), 2), bold(18), Renk::blue},
                     {fixed(doubleAt(row, "toplam_net"), 1) + QStringLiteral(" net"),
                      regular(9),
                      Renk::grey}});
        y += cardHeight + 12;
    }
}

void buildTop3BarChart(PdfDocument &doc, const QList<Json> &top)
{
    constexpr double blockHeight = 170;
    doc.ensureSpace(blockHeight);
    QList<PdfBarChart::Group> groups;
    for (const IlkUcSubject &s : kIlkUcSubjects) {
        // Totals have no question count and so no percentage.
        if (s.soru <= 0)
            continue;
        PdfBarChart::Group g;
        for (int i = 0; i < top.size(); ++i) {
            // A net can be negative, so the percentage is held to 0..100 before it becomes a
            // height of up to 120. 75 percent gives a bar of 90, while 0 or 1 percent gives the
            // minimum of 2, which keeps the bar visible.
            const double pct
                = std::clamp(successPercent(doubleAt(top.at(i), s.key), s.soru), 0.0, 100.0);
            g.bars.append({std::clamp(pct / 100 * 120, 2.0, 120.0), barColor(i + 1)});
        }
        // Without the prefix "TYT Matematik" and "AYT Matematik" read the same; their position in
        // the table order tells them apart.
        g.label = QString::fromUtf8(s.label)
                      .remove(QStringLiteral("TYT "))
                      .remove(QStringLiteral("AYT "));
        groups.append(g);
    }
    PdfBarChart::Style style;
    style.barWidth = 10;
    style.barSpacing = 1;
    style.cornerRadius = 2;
    style.labelFont = regular(6);
    style.labelColor = Renk::grey;
    style.labelWidth = 45;
    style.labelLines = 2;
    style.labelGap = 4;
    const QRectF area = doc.flowRect();
    PdfBarChart::draw(
        doc.painter(), QRectF(area.left(), doc.y(), area.width(), blockHeight), groups, style);
    doc.advance(blockHeight);
}

void buildComparisonPage(PdfDocument &doc, const QList<Json> &top, const QList<Json> &all)
{
    doc.addPage(kIlkUcPage);
    pageHeader(doc, QStringLiteral("Ilk 3 Ogrenci"));
    heading(doc, QStringLiteral("DETAYLI KARSILASTIRMA"), 14);

    // Column weights for the subject, up to three students and the average. The list is cut to the
    // columns in use, so one student gives 2.5, 2, 2. More than three students would read past the
    // array; topList() keeps that limit.
    static const double kWeights[] = {2.5, 2, 2, 2, 1.8};
    QList<double> weights;
    for (qsizetype i = 0; i < top.size() + 2; ++i)
        weights << kWeights[i];
    PdfTable t = table(weights);
    QList<PdfCell> header{tableHeaderCell(QStringLiteral("DERS"))};
    for (int i = 0; i < top.size(); ++i)
        header << tableHeaderCell(QStringLiteral("%1. %2").arg(i + 1).arg(firstName(top.at(i))));
    header << tableHeaderCell(QStringLiteral("KURUM ORT."));
    t.addHeaderRow(header, Renk::blue);

    int index = 0;
    for (const IlkUcSubject &s : kIlkUcSubjects) {
        const bool totalRow = s.soru == 0;
        // The view compares the characters of the key; comparing the plain pointers would not.
        const int decimals = std::string_view(s.key) == "puan" ? 2 : 1;
        QList<PdfCell> cells{tableCell(QString::fromUtf8(s.label), {.bold = true})};
        for (const Json &row : top) {
            const double v = doubleAt(row, s.key);
            cells << (totalRow
                          ? PdfCell::text(fixed(v, decimals), bold(10), Renk::blue, Qt::AlignCenter)
                          : PdfCell::text(fixed(v, decimals),
                                          regular(9),
                                          v > 0 ? Renk::green : Renk::grey,
                                          Qt::AlignCenter));
        }
        // The average runs over all results of the exam, not just the students shown beside it.
        cells << tableCell(fixed(average(all, s.key), decimals),
                           {.center = true, .color = Renk::grey});
        t.addRow(cells, totalRow ? Renk::total : stripeOf(index));
        ++index;
    }
    t.draw(doc);

    heading(doc, QStringLiteral("BASARI YUZDESI KARSILASTIRMASI"), 12);
    buildTop3BarChart(doc, top);
}

void top3SummaryItem(QPainter &p, const QRectF &rect, const QString &caption, const QString &value)
{
    const double captionH = PdfDraw::lineHeight(p, regular(8));
    const double valueH = PdfDraw::lineHeight(p, bold(14));
    const double y = rect.center().y() - (captionH + 2 + valueH) / 2;
    PdfDraw::text(p,
                  QRectF(rect.left(), y, rect.width(), captionH),
                  caption,
                  regular(8),
                  Renk::grey,
                  Qt::AlignHCenter | Qt::AlignTop,
                  1);
    PdfDraw::text(p,
                  QRectF(rect.left(), y + captionH + 2, rect.width(), valueH),
                  value,
                  bold(14),
                  Renk::blue,
                  Qt::AlignHCenter | Qt::AlignTop,
                  1);
}

void buildStudentDetailPage(PdfDocument &doc, const Json &row, int place, const QList<Json> &all)
{
    doc.addPage(kIlkUcPage);
    pageHeader(doc, nameOf(row));
    QPainter &p = doc.painter();
    const QRectF area = doc.flowRect();

    constexpr double cardHeight = 80;
    const QRectF card(area.left(), doc.y(), area.width(), cardHeight);
    PdfDraw::box(p, card, {Renk::stripe, placeColor(place), 2, PdfDraw::Corners::all(12)});
    const QRectF circle(card.left() + 14, card.center().y() - 25, 50, 50);
    placeCircle(p, circle, place, QStringLiteral("%1.").arg(place), 22);
    const QRectF right(card.right() - 174, card.top(), 160, cardHeight);
    nameBlock(
        p,
        QRectF(circle.right() + 14, card.top(), right.left() - circle.right() - 24, cardHeight),
        row,
        16,
        10);
    const double score = doubleAt(row, "puan");
    // The student's own score is part of this average. A score of 412.5 against an average of 380
    // gives a difference of 32.5.
    const double avg = average(all, "puan");
    rightColumn(p,
                right,
                {{fixed(score, 2), bold(22), Renk::blue},
                 {QStringLiteral("Kurum Ort: ") + fixed(avg, 2), regular(8), Renk::grey},
                 {QStringLiteral("Fark: ") + signedFixed(score - avg, 2),
                  bold(9),
                  signColor(score - avg)}});
    doc.advance(cardHeight);

    // One loop fills both lists, so the net table and the percentage chart show the same nets in
    // the same order.
    QList<BranchData> branches;
    QList<BranchPerf> perf;
    for (int i = 0; i < dersler().size(); ++i) {
        const Ders &d = dersler().at(i);
        const QString label = QString::fromUtf8(kIlkUcDetailLabels[i]);
        const double net = doubleAt(row, key(d, "net"));
        branches.append(
            {label, net, intAt(row, key(d, "dogru")), intAt(row, key(d, "yanlis")), d.soru});
        perf.append({label, net, d.soru});
    }
    heading(doc, QStringLiteral("BRANS NETLERI"), 12);
    buildBranchNetTable(doc, branches);
    heading(doc, QStringLiteral("BASARI YUZDESI"), 12);
    buildBarChart(doc, perf);

    doc.advance(14);
    constexpr double stripHeight = 50;
    doc.ensureSpace(stripHeight);
    const QRectF strip(area.left(), doc.y(), area.width(), stripHeight);
    PdfDraw::box(p, strip, {Renk::boxTint, Renk::blue, 1, PdfDraw::Corners::all(8)});
    const double net = doubleAt(row, "toplam_net");
    // The rank is the place in the top list over the number of result rows, such as "2 / 85"; no
    // stored rank is read. The percentage is taken over 200 questions, so a net of 130 gives 65.
    const QList<std::pair<QString, QString>> items{
        {QStringLiteral("Toplam Net"), fixed(net, 1)},
        {QStringLiteral("Puan"), fixed(score, 2)},
        {QStringLiteral("Siralama"), QStringLiteral("%1 / %2").arg(place).arg(all.size())},
        {QStringLiteral("Basari %"), percentText(net / 200 * 100)}};
    const double slot = strip.width() / double(items.size());
    for (int i = 0; i < items.size(); ++i)
        top3SummaryItem(p,
                        QRectF(strip.left() + slot * i, strip.top(), slot, stripHeight),
                        items[i].first,
                        items[i].second);
    doc.advance(stripHeight);
}

} // namespace

namespace IlkUcRaporu {

QString title(const Json &sinav)
{
    return text(sinav, "sinav_adi", QStringLiteral("Deneme Sınavı"))
           + QStringLiteral(" - İlk 3 Öğrenci Raporu");
}

// Works on a copy, so the caller's order stays. The stable sort keeps rows with equal scores in
// their given order: with 400, 420, 400, 400 the list is 420 and the first two of the 400 rows,
// and the last one drops out.
QList<Json> topList(const QList<Json> &sonuclar)
{
    QList<Json> sorted = sonuclar;
    std::stable_sort(sorted.begin(), sorted.end(), [](const Json &a, const Json &b) {
        return doubleAt(a, "puan") > doubleAt(b, "puan");
    });
    return sorted.mid(0, 3);
}

// Without results the cover has no cards, the comparison table keeps just the subject and average
// columns with averages of 0, and no detail page follows.
void build(PdfDocument &doc, const Json &sinav, const QList<Json> &sonuclar)
{
    const QList<Json> top = topList(sonuclar);
    buildCoverPage(doc,
                   text(sinav, "sinav_adi", QStringLiteral("Deneme Sınavı")),
                   text(sinav, "sinav_tarihi"),
                   top);
    buildComparisonPage(doc, top, sonuclar);
    for (int i = 0; i < top.size(); ++i)
        buildStudentDetailPage(doc, top.at(i), i + 1, sonuclar);
}

} // namespace IlkUcRaporu
