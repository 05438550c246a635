/*
 * Turns loosely typed JSON into numbers and text, formats and colours them, and draws the
 * recurring parts of a PDF report: cover, badge, page header, headings, tables and a bar chart.
 * The number helpers fall back to zero for input they cannot use, while `rows` throws on a
 * malformed entry. The page header, headings, table and chart start at the document's cursor and
 * advance it, so the order of calls is the order on the page; the badge takes its position from
 * the caller instead.
 */
#include "analiz_rapor.h"

#include "core/json_bounds.h"

#include "core/turkish_text.h"
#include "services/pdf/pdf_bar_chart.h"
#include "services/pdf/pdf_document.h"
#include "services/pdf/pdf_error.h"
#include "services/pdf/pdf_fonts.h"

#include <QPainter>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <limits>

namespace AnalizRapor {

// Accepts whole numbers also when they arrive as text: " 42 " gives 42, while "3.5", "abc", null,
// booleans and objects give 0. A caller cannot tell such a 0 from a real one.
qint64 toInt(const Json &value)
{
    if (value.is_number_integer())
        return value.get<qint64>();
    if (value.is_number_unsigned())
        return qint64(std::min<quint64>(value.get<quint64>(), quint64(std::numeric_limits<qint64>::max())));
    if (value.is_number_float()) {
        return json::wholeOfReal(value.get<double>()).value_or(0);
    }
    if (value.is_string()) {
        static const QRegularExpression whole(QStringLiteral("^[+-]?[0-9]+$"));
        const QString s = QString::fromStdString(value.get_ref<const std::string &>()).trimmed();
        if (!whole.match(s).hasMatch())
            return 0;
        // The pattern limits the characters, not the size: twenty nines match it but overflow 64
        // bits, and then the result is 0.
        bool ok = false;
        const qint64 n = s.toLongLong(&ok);
        return ok ? n : 0;
    }
    return 0;
}

// Text is parsed with a decimal point regardless of the system locale, so "1.5" gives 1.5 and
// "1,5" gives 0. Types other than number and string also give 0.
double toDouble(const Json &value)
{
    double d = 0;
    if (value.is_number())
        d = value.get<double>();
    else if (value.is_string())
        d = QString::fromStdString(value.get_ref<const std::string &>()).trimmed().toDouble();
    return json::meaningfulReal(d).value_or(0);
}

QString text(const Json &record, std::string_view key, const QString &fallback)
{
    return json::toString(json::member(record, key), fallback);
}

const QList<Ders> &dersler()
{
    // Built on first use and kept until the program ends, so the returned reference stays valid.
    // The first field is the stem from which `key` builds record keys.
    static const QList<Ders> all = {
        {"tyt_turkce", 40, true},   {"tyt_sosyal", 20, true},  {"tyt_mat", 40, true},
        {"tyt_fen", 20, true},      {"ayt_edebiyat", 24, false}, {"ayt_tarih", 10, false},
        {"ayt_cografya", 6, false}, {"ayt_matematik", 40, false}};
    return all;
}

// Joins stem and suffix with an underscore: "tyt_mat" and "net" give "tyt_mat_net".
std::string key(const Ders &ders, const char *suffix)
{
    return std::string(ders.stem) + '_' + suffix;
}

// Names the same two faces that `regular` and `bold` use; a face added there has to be added here
// too.
void loadFonts()
{
    PdfFonts::require({PdfFonts::Face::robotoRegular, PdfFonts::Face::robotoBold});
}

QFont regular(double points)
{
    return PdfFonts::font(PdfFonts::Face::robotoRegular, points);
}

QFont bold(double points)
{
    return PdfFonts::font(PdfFonts::Face::robotoBold, points);
}

QString fixed(double value, int decimals)
{
    QString s = QString::number(value, 'f', decimals);
    // A small negative value can round to a signed zero: -0.004 with two decimals prints as
    // "-0.00" and becomes "0.00". "-0.01" does not match and keeps its sign.
    static const QRegularExpression negativeZero(QStringLiteral("^-0(\\.0*)?$"));
    if (negativeZero.match(s).hasMatch())
        s.remove(0, 1);
    return s;
}

QString netText(double value)
{
    // Whole values lose their decimals: 12 gives "12", 12.5 gives "12.50". The 1e15 bound keeps
    // the cast to qint64 in range, and larger values take the fixed format.
    if (value == std::trunc(value) && std::fabs(value) < 1e15)
        return QString::number(qint64(value));
    return fixed(value, 2);
}

QString signedFixed(double value, int decimals)
{
    // The plus is chosen from the unrounded value: 0 gives "+0.00", while -0.004 gives "0.00" with
    // no sign.
    return value >= 0 ? u'+' + fixed(value, decimals) : fixed(value, decimals);
}

QColor signColor(double value)
{
    // Zero counts as green here, unlike in `tableCellNet`, where it is grey.
    return value >= 0 ? Renk::green : Renk::red;
}

double successPercent(double net, int soru)
{
    // 15 out of 40 gives 37.5. A negative net gives a negative percentage, and a question count
    // below 1 gives 0 instead of dividing by it.
    return soru < 1 ? 0 : net / soru * 100;
}

QColor bandColor(double percent)
{
    if (percent >= 60)
        return Renk::green;
    if (percent >= 40)
        return Renk::blue;
    if (percent >= 20)
        return Renk::orange;
    return Renk::red;
}

QString percentText(double percent)
{
    return QString::number(json::wholeOfReal(percent).value_or(0)) + u'%';
}

QString upperName(const QString &name)
{
    return TurkishText::upper(name);
}

void fittedLine(QPainter &painter,
                const QRectF &rect,
                const QString &text,
                const QFont &font,
                const QColor &color,
                Qt::Alignment align)
{
    PdfDraw::fittedLine(painter, rect, text, font, color, align, smallestPoints);
}

// "12" and "A" give "12 - A"; with one of them empty the separator goes too.
QString classLine(const QString &sinif, const QString &sube)
{
    QStringList parts;
    if (!sinif.isEmpty())
        parts << sinif;
    if (!sube.isEmpty())
        parts << sube;
    return parts.join(QStringLiteral(" - "));
}

// Takes the list by value, so sorting leaves the caller's order alone. 4, 1, 3 gives 3; 1, 2, 3, 4
// gives 2.5, the mean of the middle two.
double median(QList<double> values)
{
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    const qsizetype mid = values.size() / 2;
    return values.size() % 2 == 1 ? values.at(mid) : (values.at(mid - 1) + values.at(mid)) / 2;
}

// A value that is not an array counts as no rows, but an array entry that is not an object stops
// the report with a PdfError quoting at most 40 characters of it.
QList<Json> rows(const Json &list)
{
    QList<Json> out;
    if (!list.is_array())
        return out;
    out.reserve(qsizetype(list.size()));
    for (const Json &row : list) {
        if (!row.is_object())
            throw PdfError(QStringLiteral("Geçersiz sonuç satırı: %1").arg(json::dumpString(row).left(40)));
        out.append(row);
    }
    return out;
}

void coverPage(PdfDocument &doc, const CoverFrame &frame)
{
    doc.addPage({QPageLayout::Portrait, {0, 0, 0, 0}, false});
    QPainter &p = doc.painter();
    const QRectF page = doc.pageRect();
    // The tint covers the whole page and has to come first; the bands and the footer text are
    // painted over it.
    p.fillRect(page, Renk::pageTint);
    PdfDraw::box(p, QRectF(0, 0, page.width(), frame.topHeight), {Renk::navy, {}, 0, PdfDraw::Corners::bottom(40)});
    const QRectF bottom(0, page.height() - frame.bottomHeight, page.width(), frame.bottomHeight);
    PdfDraw::box(p, bottom, {Renk::blue, {}, 0, PdfDraw::Corners::top(frame.bottomRadius)});
    PdfDraw::text(p, bottom, QStringLiteral("Nuvela Eğitim Danışmanlık"), bold(frame.footerPoints), Qt::white,
                  Qt::AlignCenter);
}

// Centred across the page at `top`. The height is returned, so the caller can place what comes
// below.
double coverBadge(PdfDocument &doc, double top, const QString &text, double points, double spacing)
{
    QPainter &p = doc.painter();
    QFont font = bold(points);
    // Set before measuring, because the spacing widens the text; the box then adds 20 on either
    // side.
    font.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
    const double height = PdfDraw::lineHeight(p, font) + 16;
    const double width = PdfDraw::textWidth(p, text, font) + 40;
    const QRectF rect(doc.pageRect().center().x() - width / 2, top, width, height);
    PdfDraw::box(p, rect, {Renk::gold, {}, 0, PdfDraw::Corners::all(20)});
    PdfDraw::text(p, rect, text, font, Renk::navy, Qt::AlignCenter, 1);
    return height;
}

void pageHeader(PdfDocument &doc, const QString &title, double gapAfter)
{
    QPainter &p = doc.painter();
    const QRectF area = doc.flowRect();
    const QRectF band(area.left(), doc.y(), area.width(), 34);
    PdfDraw::box(p, band, {Renk::navy, {}, 0, PdfDraw::Corners::all(8)});
    const QRectF inner = band.adjusted(14, 0, -14, 0);
    const QString number = QString::number(doc.pageNumber());
    // The number is measured first and the title gets what is left: with a number 12 wide, the
    // title's area ends 22 before the inner right edge, so the two cannot overlap.
    const double numberWidth = PdfDraw::textWidth(p, number, bold(10));
    fittedLine(p,
               inner.adjusted(0, 0, -numberWidth - 10, 0),
               title,
               bold(12),
               Qt::white,
               Qt::AlignLeft | Qt::AlignVCenter);
    PdfDraw::text(p, inner, number, bold(10), Renk::gold, Qt::AlignRight | Qt::AlignVCenter, 1);
    doc.advance(band.height() + gapAfter);
}

void heading(PdfDocument &doc, const QString &title, double points, double gapBefore,
             double gapAfter)
{
    const QFont font = bold(points);
    const double height = PdfDraw::lineHeight(doc.painter(), font);
    // No leading gap at the top of a page, where it would only push the heading down.
    if (doc.y() > doc.flowRect().top())
        doc.advance(gapBefore);
    // Asks for 40 more than the heading itself needs, so it is not left alone at the foot of a
    // page: height 16 with a gap of 8 needs 64.
    doc.ensureSpace(height + gapAfter + 40);
    const QRectF area = doc.flowRect();
    PdfDraw::text(doc.painter(), QRectF(area.left(), doc.y(), area.width(), height), title, font,
                  Renk::navy);
    doc.advance(height + gapAfter);
}

PdfCell tableHeaderCell(const QString &text)
{
    return PdfCell::text(text, bold(8), Qt::white, Qt::AlignCenter);
}

PdfCell tableCell(const QString &text, CellOptions options)
{
    // An unset colour is an invalid QColor and falls back to the standard text colour.
    return PdfCell::text(text, options.bold ? bold(9) : regular(9),
                         options.color.isValid() ? options.color : Renk::text,
                         options.center ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
}

PdfCell tableCellNet(double value, bool isBold)
{
    const QColor color = value > 0 ? Renk::green : value < 0 ? Renk::red : Renk::grey;
    return PdfCell::text(netText(value), isBold ? bold(10) : regular(10), color, Qt::AlignCenter);
}

QColor stripeOf(int index)
{
    // Rows 1, 3, 5 are tinted. The others get an invalid colour, for which PdfTable paints no
    // background.
    return index % 2 == 1 ? Renk::stripe : QColor();
}

PdfTable table(QList<double> weights)
{
    PdfTable t(std::move(weights));
    t.setRules(Renk::border, 0.5);
    return t;
}

void buildBranchNetTable(PdfDocument &doc, const QList<BranchData> &rows)
{
    // Six weights adding up to 11, so the first column takes 3/11 of the width. The rows below
    // must keep six cells in this order.
    PdfTable t = table({3, 1.5, 1.5, 1.5, 1.5, 2});
    QList<PdfCell> header;
    for (const char *title : {"DERS", "SORU", "DOĞRU", "YANLIŞ", "BOŞ", "NET"})
        header << tableHeaderCell(QString::fromUtf8(title));
    t.addHeaderRow(header, Renk::blue);

    qint64 soru = 0, dogru = 0, yanlis = 0;
    double net = 0;
    for (int i = 0; i < rows.size(); ++i) {
        const BranchData &r = rows.at(i);
        t.addRow({tableCell(r.label, {.bold = true}),
                  tableCell(QString::number(r.soru), {.center = true}),
                  tableCell(QString::number(r.dogru), {.center = true, .color = Renk::green}),
                  tableCell(QString::number(r.yanlis), {.center = true, .color = Renk::red}),
                  tableCell(QString::number(r.soru - r.dogru - r.yanlis), {.center = true}),
                  tableCellNet(r.net)},
                 stripeOf(i));
        soru += r.soru;
        dogru += r.dogru;
        yanlis += r.yanlis;
        net += r.net;
    }
    // Totals add up the rows' own values, the net included, which is not worked out again from
    // right and wrong answers. The row goes in last, after the loop, to stand at the bottom.
    t.addRow({tableCell(QStringLiteral("TOPLAM"), {.bold = true}),
              tableCell(QString::number(soru), {.bold = true, .center = true}),
              tableCell(QString::number(dogru), {.bold = true, .center = true, .color = Renk::green}),
              tableCell(QString::number(yanlis), {.bold = true, .center = true, .color = Renk::red}),
              tableCell(QString::number(soru - dogru - yanlis), {.bold = true, .center = true}),
              tableCellNet(net, true)},
             Renk::total);
    t.draw(doc);
}

void buildBarChart(PdfDocument &doc, const QList<BranchPerf> &bars)
{
    constexpr double blockHeight = 240;
    // Space for the whole block is secured before the cursor is read, so the chart is not cut by a
    // page break.
    doc.ensureSpace(blockHeight);
    QList<PdfBarChart::Group> groups;
    for (const BranchPerf &b : bars) {
        // Clamped for drawing, so a negative net shows as 0 in the lowest band's colour.
        const double p = std::clamp(successPercent(b.net, b.soru), 0.0, 100.0);
        const QColor color = bandColor(p);
        // 100% is 180 high, so 50% gives 90; the minimum of 2 keeps a bar visible at 0%. The label
        // drops the fraction: 37.5 shows as 37.
        groups.append({{{std::clamp(p / 100 * 180, 2.0, 180.0), color}},
                       QString::number(qint64(p)),
                       color,
                       b.label});
    }
    PdfBarChart::Style style;
    style.barWidth = 40;
    style.cornerRadius = 4;
    style.valueFont = bold(9);
    style.labelFont = regular(6);
    style.labelColor = Renk::grey;
    style.labelWidth = 50;
    style.labelLines = 2;
    const QRectF area = doc.flowRect();
    PdfBarChart::draw(doc.painter(), QRectF(area.left(), doc.y(), area.width(), blockHeight), groups,
                      style);
    doc.advance(blockHeight);
}

} // namespace AnalizRapor
