#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QVariantAnimation>
#include <QWidget>

// A painted list of bars with their labels and values, for breakdowns and
// monthly figures that need no axes (QtCharts stays for charts with axes):
// rows (label, bar, value text) or columns (bars on a common base line with
// the label below), each with an optional second series beside the first.
// The bars grow in when set, unless animations are off.
class BarList : public QWidget
{
    Q_OBJECT
public:
    struct Bar
    {
        QString label;
        double value = 0;
        double second = 0;   // the second series, when shown
        QString valueText;   // rows: at the right; columns: the tooltip
        QColor color;        // none: the list's first colour (else the theme's primary)
    };
    enum class Direction { rows, columns };

    explicit BarList(Direction direction = Direction::rows, QWidget *parent = nullptr);

    void setBars(QList<Bar> bars);
    const QList<Bar> &bars() const { return m_bars; }
    void setColors(const QColor &first, const QColor &second);
    void setSecondSeries(bool shown);
    // The value of a full bar; 0 (the default): the largest value shown.
    void setReference(double reference);
    // Columns: the height of the bar area; rows: the height of one row.
    void setBarExtent(int px);
    void setLabelWidth(int px); // rows
    // Columns: each bar `px` wide (0: from the band's width).
    void setBarWidth(int px);
    // Columns: bars rounded at their top only, fading to 60 % towards it.
    void setFadeToTop(bool on);
    // Columns: each bar's value text over it, in the bar area's top room.
    void setValuesOnTop(bool on);
    // New bars grow from the heights last shown over `ms` (animations on);
    // 0: they grow in from nothing.
    void setTransition(int ms);

    // Where bar `index` of `series` (0 or 1) is drawn at full growth; empty
    // when it has no length.
    QRectF barRect(int index, int series = 0) const;
    // The share of a full bar (0 to 1) a value takes.
    double fraction(double value) const;
    // The share bar `index` of `series` shows now (mid-animation too).
    double shownFraction(int index, int series = 0) const { return shown(index, series, m_grown); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool event(QEvent *event) override;

private:
    double reference() const;
    double shown(int index, int series, double grown) const;
    QRectF rowBar(int index, int series, double grown) const;
    QRectF columnBar(int index, int series, double grown) const;
    int bandWidth() const;

    Direction m_direction;
    QList<Bar> m_bars;
    QColor m_first;
    QColor m_second;
    bool m_secondSeries = false;
    double m_reference = 0;
    int m_extent;
    int m_labelWidth = 110;
    double m_grown = 1;
    int m_barWidth = 0;
    bool m_fadeToTop = false;
    bool m_valuesOnTop = false;
    int m_transition = 0;
    QList<std::pair<double, double>> m_from; // the shares shown before the last change
    QVariantAnimation m_grow;
};
