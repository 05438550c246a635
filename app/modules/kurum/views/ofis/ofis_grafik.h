#pragma once

#include "modules/kurum/models/ofis/ofis_sayfa.h"

#include <QList>
#include <QWidget>

namespace Charts {
class SectionChart;
}

// A section's chart, drawn by the charts module: columns (one bar per row in
// its colour, its label under it, the value in a tooltip, nothing on the
// other sides) or a line (a dot per row over a light area, grid and frame,
// whole numbers at the left and the labels under it turned a quarter turn).
// The chart and its axes are made once, with the first rows; new rows
// replace the series' data.
// Without the module it says that no chart can be shown.
class OfisGrafik : public QWidget
{
    Q_OBJECT
public:
    OfisGrafik(Ofis::Grafik tur, QColor renk, int boy, QWidget *parent = nullptr);

    // The plotted values are the rows' `olcu`, the labels their `etiket`.
    void setCubuklar(const QList<Ofis::Cubuk> &cubuklar);
    const QList<Ofis::Cubuk> &cubuklar() const { return m_cubuklar; }
    // The labels under the chart, as drawn.
    QStringList altEtiketler() const;
    // The Qt Charts objects (QChart, QStackedBarSeries, QLineSeries); null
    // without the module or for the other kind.
    QObject *chart() const;
    QObject *sutunlar() const;
    QObject *cizgi() const;

protected:
    void showEvent(QShowEvent *e) override;

private:
    Charts::SectionChart *grafik() const;

    Ofis::Grafik m_tur;
    QColor m_renk;
    QList<Ofis::Cubuk> m_cubuklar;
    Charts::SectionChart *m_grafik = nullptr;
    bool m_kuruldu = false;
};

// A section's bars as cards of a ring each, two to a row (`Bolum::halkalar`):
// the label bold, a ring filled to the bar's share (clamped to a full
// ring) in its colour over that colour at 20 %, the value's text bold in
// the colour at its middle and the bar's `alt` small and grey under it.
class OfisHalkaKartlari : public QWidget
{
    Q_OBJECT
public:
    explicit OfisHalkaKartlari(QColor renk, QWidget *parent = nullptr);

    void setCubuklar(const QList<Ofis::Cubuk> &cubuklar);
    const QList<Ofis::Cubuk> &cubuklar() const { return m_cubuklar; }
    // Where card `i` and its ring lie at the current width.
    QRect kartAlani(int i) const;
    QRect halkaAlani(int i) const;

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QColor m_renk;
    QList<Ofis::Cubuk> m_cubuklar;
};
