#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

class QObject;
class QWidget;

// Charts as the charts module (data/libapp_charts.so) draws them with Qt
// Charts; the module is loaded the first time a page shows a chart. The
// program hands it plain values and gets the chart's view back.
namespace Charts {

struct Bar
{
    QString label;
    double value = 0;
    QColor color; // the chart's own when not valid
    QString tip;  // shown while the pointer is over a column
};

// A section's chart: columns (one bar per row in its colour, its label
// under it, nothing on the other sides) or a line (a dot per row over a
// light area, grid and frame, whole numbers at the left and the labels
// under it turned a quarter turn). New bars replace the series' data.
class SectionChart
{
public:
    virtual ~SectionChart() = default;
    // The view itself, owned by the parent it was made with.
    virtual QWidget *widget() = 0;
    virtual void setBars(const QList<Bar> &bars) = 0;
    // The labels under the chart, as drawn.
    virtual QStringList bottomLabels() const = 0;
    // The Qt Charts objects, for those who look inside: the chart, the
    // stacked columns (null for a line) and the line (null for columns).
    virtual QObject *chart() const = 0;
    virtual QObject *columns() const = 0;
    virtual QObject *line() const = 0;
};

// A week's values as columns, one of them in the strong colour.
struct WeekColumns
{
    QStringList days;
    QList<double> heights; // 0-100
    int highlighted = -1;
    QColor pale;
    QColor strong;
    QColor labels;
    QFont labelFont;
};

// Correct, wrong and blank per subject, side by side, the legend under it.
struct SubjectBars
{
    QStringList subjects;
    QList<int> correct, wrong, blank;
    int most = 1;
    QColor correctColor, wrongColor, blankColor;
    QColor text, muted, grid;
};

} // namespace Charts

class ChartBackend
{
public:
    virtual ~ChartBackend() = default;
    virtual Charts::SectionChart *sectionChart(bool line, QColor color, QColor grid, QWidget *parent) = 0;
    virtual QWidget *weekColumns(const Charts::WeekColumns &week, QWidget *parent) = 0;
    virtual QWidget *subjectBars(const Charts::SubjectBars &subjects, QWidget *parent) = 0;
};

extern "C" {
// The module's one entry: its backend, made at the first call.
Q_DECL_EXPORT ChartBackend *nuvela_chart_backend();
}
