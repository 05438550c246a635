/*
 * Draws charts with Qt Charts behind the ChartBackend interface. nuvela_chart_backend() hands out
 * one static backend, whose methods each build a new widget under the given parent. The week and
 * subject views are filled while they are built, whereas the section chart starts empty and takes
 * its data through setBars(), which may be called again. A section chart is either columns or a
 * line, fixed at construction; the pointers of the other kind stay null, and later methods test
 * them to tell the two apart.
 */
#include "widgets/chart_backend.h"

#include <QAreaSeries>
#include <QBarCategoryAxis>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QCursor>
#include <QGraphicsLayout>
#include <QHorizontalStackedBarSeries>
#include <QLineSeries>
#include <QPainter>
#include <QSet>
#include <QStackedBarSeries>
#include <QToolTip>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace {
// The chart and its axes are made once; new bars replace the series' data.
class QtSectionChart : public QChartView, public Charts::SectionChart
{
public:
    QtSectionChart(bool line, QColor renk, QColor izgara, QWidget *parent)
        : QChartView(parent)
        , m_renk(renk)
    {
        setRenderHint(QPainter::Antialiasing);
        setStyleSheet(QStringLiteral("background: transparent;"));
        auto *c = new QChart;
        c->legend()->hide();
        c->setBackgroundVisible(false);
        c->setMargins(QMargins(0, 4, 0, 0));
        c->layout()->setContentsMargins(0, 0, 0, 0);
        c->setAnimationOptions(QChart::NoAnimation);
        QFont kucuk = font();
        kucuk.setPixelSize(10);
        m_deger = new QValueAxis(c);
        m_deger->setLabelsFont(kucuk);
        m_deger->setLabelFormat(QStringLiteral("%d"));
        if (!line) {
            m_sutunlar = new QStackedBarSeries(c);
            m_sutunlar->setBarWidth(0.6);
            c->addSeries(m_sutunlar);
            m_sutunEkseni = new QBarCategoryAxis(c);
            m_sutunEkseni->setLabelsFont(kucuk);
            m_sutunEkseni->setGridLineVisible(false);
            m_sutunEkseni->setLineVisible(false);
            c->addAxis(m_sutunEkseni, Qt::AlignBottom);
            c->addAxis(m_deger, Qt::AlignLeft);
            // A series can only be attached to an axis that is already in the same chart, so
            // addSeries() and addAxis() come first.
            m_sutunlar->attachAxis(m_sutunEkseni);
            m_sutunlar->attachAxis(m_deger);
            // Only the labels under the bars.
            m_deger->setVisible(false);
            m_deger->setGridLineVisible(false);
            // The index is the category's position, which is also the position in m_bars because
            // setBars() adds categories in that order. The range test keeps an index without a bar
            // from reading past the list.
            connect(m_sutunlar, &QStackedBarSeries::hovered, this, [this](bool ustunde, int i, QBarSet *) {
                if (ustunde && i >= 0 && i < m_bars.size())
                    QToolTip::showText(QCursor::pos(), m_bars[i].tip, this);
                else
                    QToolTip::hideText();
            });
        } else {
            m_cizgi = new QLineSeries(c);
            m_cizgi->setPen(QPen(m_renk, 3));
            m_cizgi->setPointsVisible(true);
            // The lower edge of the filled area; setBars() puts it at zero under each point.
            m_taban = new QLineSeries(c);
            m_alan = new QAreaSeries(m_cizgi, m_taban);
            m_alan->setPen(Qt::NoPen);
            QColor dolgu = m_renk;
            dolgu.setAlphaF(0.1f);
            m_alan->setBrush(dolgu);
            c->addSeries(m_alan);
            // m_cizgi is both the area's upper edge and a series of its own, so one replace() in
            // setBars() moves the fill and the line together.
            c->addSeries(m_cizgi);
            m_altEksen = new QCategoryAxis(c);
            // By default a category label is centred between its boundaries; placed on the value,
            // it stands right under its point.
            m_altEksen->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
            QFont enKucuk = font();
            enKucuk.setPixelSize(9);
            m_altEksen->setLabelsFont(enKucuk);
            m_altEksen->setLabelsAngle(90);
            c->addAxis(m_altEksen, Qt::AlignBottom);
            c->addAxis(m_deger, Qt::AlignLeft);
            // Both series need both axes, or the fill and the line would be scaled differently.
            for (QAbstractSeries *s : {static_cast<QAbstractSeries *>(m_alan), static_cast<QAbstractSeries *>(m_cizgi)}) {
                s->attachAxis(m_altEksen);
                s->attachAxis(m_deger);
            }
            m_altEksen->setGridLineColor(izgara);
            m_deger->setGridLineColor(izgara);
        }
        setChart(c);
    }

    QWidget *widget() override { return this; }
    // The base class is named because this override hides its chart(); a bare call would recurse.
    QObject *chart() const override { return QChartView::chart(); }
    QObject *columns() const override { return m_sutunlar; }
    QObject *line() const override { return m_cizgi; }

    // Refills the existing series and rescales the value axis. The top is the largest finite value
    // plus a tenth, so 50 gives 55. With no bars or no positive value it is 1, which keeps the
    // range from collapsing to nothing.
    void setBars(const QList<Charts::Bar> &bars) override
    {
        // Kept for the hover handler, which looks the tips up by index.
        m_bars = bars;
        const qsizetype n = bars.size();
        double enCok = 0;
        for (const Charts::Bar &b : bars)
            enCok = std::max(enCok, std::isfinite(b.value) ? b.value : 0.0);
        const double ust = enCok > 0 ? enCok * 1.1 : 1.0;
        if (m_sutunlar) {
            // One set per bar, so each takes its own colour; the series stays.
            m_sutunlar->clear();
            QStringList etiketler;
            for (qsizetype i = 0; i < n; ++i) {
                auto *set = new QBarSet(bars[i].label);
                // Set i has its value at position i and zeros elsewhere, so each category shows
                // one segment in its own colour: values 3 and 5 give the sets {3, 0} and {0, 5}.
                for (qsizetype j = 0; j < n; ++j)
                    set->append(j == i ? bars[i].value : 0.0);
                const QColor renk = bars[i].color.isValid() ? bars[i].color : m_renk;
                set->setColor(renk);
                set->setBorderColor(renk);
                m_sutunlar->append(set);
                etiketler.append(bars[i].label);
            }
            m_sutunEkseni->clear();
            m_sutunEkseni->append(etiketler);
            m_deger->setRange(0, ust);
            // The line's series and axis are null on a column chart, so the rest must not run for
            // it.
            return;
        }
        QList<QPointF> noktalar;
        QList<QPointF> taban;
        for (qsizetype i = 0; i < n; ++i) {
            noktalar.append(QPointF(double(i), bars[i].value));
            taban.append(QPointF(double(i), 0));
        }
        m_cizgi->replace(noktalar);
        m_taban->replace(taban);
        // categoriesLabels() returns a list by value, so removing from the axis does not disturb
        // the loop.
        for (const QString &e : m_altEksen->categoriesLabels())
            m_altEksen->remove(e);
        // The axis wants each label once: a repeated one gets invisible marks.
        QSet<QString> gorulen;
        for (qsizetype i = 0; i < n; ++i) {
            QString e = bars[i].label;
            // Zero-width spaces are added until the label is new: three bars named "A" become "A",
            // "A" with one mark and "A" with two. bottomLabels() takes them off again.
            while (gorulen.contains(e))
                e += QChar(0x200B);
            gorulen.insert(e);
            // The category ends at its point's x, and that is where its label is placed.
            m_altEksen->append(e, double(i));
        }
        m_altEksen->setStartValue(-0.5);
        // Leaves half a step on either side, so 7 points span -0.5 to 6.5. The lower bound of 0.5
        // keeps the range valid when there are no bars.
        m_altEksen->setRange(-0.5, std::max<double>(0.5, double(n) - 0.5));
        m_deger->setRange(0, ust);
        // Widens the range just set to round tick values, so it has to follow setRange().
        m_deger->applyNiceNumbers();
    }

    // Reads the labels back from the axis, in order. On a line chart the marks added by setBars()
    // are removed, so repeated labels come out equal again.
    QStringList bottomLabels() const override
    {
        if (m_sutunEkseni)
            return m_sutunEkseni->categories();
        QStringList out;
        for (QString e : m_altEksen->categoriesLabels())
            out.append(e.remove(QChar(0x200B)));
        return out;
    }

private:
    // The line's colour, and the fallback for a column whose bar has no valid colour.
    QColor m_renk;
    QList<Charts::Bar> m_bars;
    // This and m_sutunEkseni are set on a column chart only, the next four on a line chart only,
    // and m_deger on both.
    QStackedBarSeries *m_sutunlar = nullptr;
    QBarCategoryAxis *m_sutunEkseni = nullptr;
    QLineSeries *m_cizgi = nullptr;
    QLineSeries *m_taban = nullptr;
    QAreaSeries *m_alan = nullptr;
    QCategoryAxis *m_altEksen = nullptr;
    QValueAxis *m_deger = nullptr;
};

// Two stacked sets share the columns: for each day one holds the height and the other 0. Heights
// 40, 80, 60 with index 1 highlighted give pale {40, 0, 60} and strong {0, 80, 0}. A highlighted
// index outside the list leaves every column pale.
QWidget *weekColumnsView(const Charts::WeekColumns &week, QWidget *parent)
{
    auto *pale = new QBarSet(QString());
    auto *strong = new QBarSet(QString());
    pale->setColor(week.pale);
    pale->setBorderColor(Qt::transparent);
    strong->setColor(week.strong);
    strong->setBorderColor(Qt::transparent);
    for (int i = 0; i < int(week.heights.size()); ++i) {
        const double height = week.heights.at(i);
        pale->append(i == week.highlighted ? 0 : height);
        strong->append(i == week.highlighted ? height : 0);
    }
    strong->setLabelColor(week.strong);
    auto *series = new QStackedBarSeries;
    series->append(pale);
    series->append(strong);
    series->setBarWidth(0.45);
    series->setLabelsVisible(false);
    auto *chart = new QChart;
    chart->addSeries(series);
    chart->legend()->hide();
    chart->setBackgroundVisible(false);
    chart->setMargins(QMargins(0, 0, 0, 0));
    auto *days = new QBarCategoryAxis;
    days->append(week.days);
    days->setGridLineVisible(false);
    days->setLineVisible(false);
    days->setLabelsColor(week.labels);
    days->setLabelsFont(week.labelFont);
    auto *scale = new QValueAxis;
    // The hidden scale is fixed rather than fitted to the week, so a height of 55 fills half the
    // plot whatever the other days hold.
    scale->setRange(0, 110);
    scale->setVisible(false);
    chart->addAxis(days, Qt::AlignBottom);
    chart->addAxis(scale, Qt::AlignLeft);
    series->attachAxis(days);
    series->attachAxis(scale);
    // The view takes over the chart, which already owns its series and axes, so deleting the view
    // frees them all.
    auto *view = new QChartView(chart, parent);
    view->setRenderHint(QPainter::Antialiasing);
    return view;
}

QWidget *subjectBarsView(const Charts::SubjectBars &s, QWidget *parent)
{
    auto *series = new QHorizontalStackedBarSeries;
    auto *dogru = new QBarSet(QStringLiteral("Doğru"));
    auto *yanlis = new QBarSet(QStringLiteral("Yanlış"));
    auto *bosSet = new QBarSet(QStringLiteral("Boş"));
    dogru->setColor(s.correctColor);
    yanlis->setColor(s.wrongColor);
    bosSet->setColor(s.blankColor);
    // value() gives 0 where a list is shorter than the subjects, so the three sets keep one entry
    // per subject.
    for (qsizetype i = 0; i < s.subjects.size(); ++i) {
        *dogru << s.correct.value(i);
        *yanlis << s.wrong.value(i);
        *bosSet << s.blank.value(i);
    }
    series->append({dogru, yanlis, bosSet});
    series->setBarWidth(0.6);
    auto *chart = new QChart;
    chart->addSeries(series);
    chart->setBackgroundVisible(false);
    chart->setMargins(QMargins(0, 0, 0, 0));
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->legend()->setLabelColor(s.text);
    chart->setAnimationOptions(QChart::NoAnimation);
    auto *eksen = new QBarCategoryAxis;
    eksen->append(s.subjects);
    eksen->setLabelsColor(s.text);
    // The chart's layout would cut every subject name to "...".
    eksen->setTruncateLabels(false);
    chart->addAxis(eksen, Qt::AlignLeft);
    series->attachAxis(eksen);
    auto *deger = new QValueAxis;
    deger->setRange(0, s.most);
    deger->setLabelFormat(QStringLiteral("%d"));
    // Up to 5 there is a tick for each whole number, above that there are six ticks: 3 gives 0, 1,
    // 2, 3, and 20 gives steps of 4.
    deger->setTickCount(std::min(s.most, 5) + 1);
    deger->setLabelsColor(s.muted);
    deger->setGridLineColor(s.grid);
    chart->addAxis(deger, Qt::AlignBottom);
    series->attachAxis(deger);
    auto *view = new QChartView(chart, parent);
    view->setRenderHint(QPainter::Antialiasing);
    return view;
}

// Keeps no state, so one instance can serve any number of charts.
class QtChartBackend : public ChartBackend
{
public:
    Charts::SectionChart *sectionChart(bool line, QColor color, QColor grid, QWidget *parent) override
    {
        return new QtSectionChart(line, color, grid, parent);
    }
    QWidget *weekColumns(const Charts::WeekColumns &week, QWidget *parent) override
    {
        return weekColumnsView(week, parent);
    }
    QWidget *subjectBars(const Charts::SubjectBars &subjects, QWidget *parent) override
    {
        return subjectBarsView(subjects, parent);
    }
};
} // namespace

// The name is also written as a string in chart_module.cpp, so the two must change together.
// Callers borrow the static object and must not delete it.
ChartBackend *nuvela_chart_backend()
{
    static QtChartBackend backend;
    return &backend;
}
