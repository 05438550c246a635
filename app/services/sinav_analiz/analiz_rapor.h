#pragma once

#include "core/json.h"
#include "services/pdf/pdf_table.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QString>

class PdfDocument;

// What the three exam analysis reports share: value readers, the subject
// table, palette, fonts, page header, table cells, the branch net table and
// the success-percentage bar chart.
namespace AnalizRapor {

// Readers that never fail. toInt: integers as they are, other numbers
// truncated toward zero, text holding a whole (optionally signed) number;
// else 0. toDouble: numbers, text with "." as the decimal point; else 0.
qint64 toInt(const Json &value);
double toDouble(const Json &value);
// Text form of a value; `fallback` when absent or null.
QString text(const Json &record, std::string_view key, const QString &fallback = {});
inline qint64 intAt(const Json &r, std::string_view k) { return toInt(json::member(r, k)); }
inline double doubleAt(const Json &r, std::string_view k) { return toDouble(json::member(r, k)); }

// The eight subjects of every report, in report order.
struct Ders
{
    const char *stem; // <stem>_dogru, <stem>_yanlis, <stem>_net
    int soru;         // question count, fixed in the program
    bool tyt;
};
const QList<Ders> &dersler();
std::string key(const Ders &ders, const char *suffix); // "<stem>_<suffix>"

// One row of the branch net table.
struct BranchData
{
    QString label;
    double net = 0;
    qint64 dogru = 0;
    qint64 yanlis = 0;
    int soru = 0;
};
// One bar of a bar chart.
struct BranchPerf
{
    QString label;
    double net = 0;
    int soru = 0;
};

namespace Renk {
inline const QColor navy{0x1A, 0x23, 0x7E};
inline const QColor blue{0x15, 0x65, 0xC0};
inline const QColor green{0x2E, 0x7D, 0x32};
inline const QColor red{0xC6, 0x28, 0x28};
inline const QColor orange{0xE6, 0x51, 0x00};
inline const QColor grey{0x61, 0x61, 0x61};
inline const QColor gold{0xFF, 0xD7, 0x00};
inline const QColor text{0x23, 0x1F, 0x20};
inline const QColor border{0x90, 0xCA, 0xF9};
inline const QColor stripe{0xF5, 0xF9, 0xFF};
inline const QColor total{0xE3, 0xF2, 0xFD};
inline const QColor pageTint{0xF8, 0xFB, 0xFF};
inline const QColor boxTint{0xE8, 0xEA, 0xF6};
} // namespace Renk

// The two faces of the reports; throws PdfError when an asset is missing.
void loadFonts();
QFont regular(double points);
QFont bold(double points);

// Numbers with "." and no grouping; never "-0.00".
QString fixed(double value, int decimals);
// A net: whole values as integers, others with two decimals.
QString netText(double value);
// "+" before values of 0 or more.
QString signedFixed(double value, int decimals);
QColor signColor(double value); // green at 0 or more, red below

// net ÷ questions × 100, 0 when questions < 1; not clamped.
double successPercent(double net, int soru);
QColor bandColor(double percent);
// Integer part (toward zero) followed by "%".
QString percentText(double percent);
// Names in capitals by the Turkish rule ("ali" -> "ALİ"), as the plan form.
QString upperName(const QString &name);
// The smallest text size of the reports: a name or title set on one line
// shrinks down to it before its end is cut with "…".
inline constexpr double smallestPoints = 6;
// `text` on one line of `rect`, shrunk to fit down to `smallestPoints`.
void fittedLine(QPainter &painter,
                const QRectF &rect,
                const QString &text,
                const QFont &font,
                const QColor &color,
                Qt::Alignment align);
// The non-empty ones of class and section joined by " - ".
QString classLine(const QString &sinif, const QString &sube);
// Middle value of `values`; over an even count the mean of the two middle
// values; 0 when empty.
double median(QList<double> values);
// Rows of a results list; throws PdfError when one is not a map.
QList<Json> rows(const Json &list);

// A cover page: the whole page tinted, a navy band across the top with
// rounded lower corners and a blue band across the bottom holding
// "Nuvela Eğitim Danışmanlık" in white bold `footerPoints` text.
struct CoverFrame
{
    double topHeight;
    double bottomHeight;
    double bottomRadius; // upper corners of the bottom band
    double footerPoints;
};
void coverPage(PdfDocument &doc, const CoverFrame &frame);
// A gold badge of navy bold letter-spaced text centred across the page at
// `top`; returns its height.
double coverBadge(PdfDocument &doc, double top, const QString &text, double points, double spacing);

// Header band of every page but the cover: title left, page number right.
void pageHeader(PdfDocument &doc, const QString &title, double gapAfter = 12);
// A navy bold heading at the cursor.
void heading(PdfDocument &doc, const QString &title, double points, double gapBefore = 14,
             double gapAfter = 6);

PdfCell tableHeaderCell(const QString &text);
struct CellOptions
{
    bool bold = false;
    bool center = false;
    QColor color; // invalid: the text colour
};
PdfCell tableCell(const QString &text, CellOptions options = {});
PdfCell tableCellNet(double value, bool bold = false);
// Background of data row `index` (0-based): every second one striped.
QColor stripeOf(int index);
// A table with the reports' rules.
PdfTable table(QList<double> weights);

void buildBranchNetTable(PdfDocument &doc, const QList<BranchData> &rows);
void buildBarChart(PdfDocument &doc, const QList<BranchPerf> &bars);

} // namespace AnalizRapor
