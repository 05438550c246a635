#pragma once

#include "core/turkish_format.h"
#include "widgets/icons/glyphs.h"

#include <QColor>
#include <QList>
#include <QWidget>

class BarList;
class DayStepper;
class QLabel;
class StatCard;

// The finance pages' money form: the lira sign, the rounded amount with the
// thousands dot, the minus after the sign ("₺1.235", "₺-1.500").
namespace FinansUtils {
inline QString formatTL(double tutar)
{
    return TurkishFormat::lira(tutar);
}
} // namespace FinansUtils

// The finance pages' shared controls; every value is handed in by the page.
namespace Finans {

// The coloured banner: a gradient card with the icon on a translucent plate,
// the title and the line under it.
class FinansHeader : public QWidget
{
    Q_OBJECT
public:
    FinansHeader(const QString &baslik, IconGlyph ikon, QList<QColor> renkler, QWidget *parent = nullptr);
    void setAltBaslik(const QString &metin);
    QString altBaslik() const;
    QString baslik() const;
    void setRenkler(QList<QColor> renkler);
    void setBaslik(const QString &metin);
    void setIkon(IconGlyph ikon);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QList<QColor> m_renkler;
    QLabel *m_plaka;
    QLabel *m_baslik;
    QLabel *m_alt;
};

// A small white card of a figure in its accent colour.
StatCard *statKart(const QString &baslik, IconGlyph ikon, const QColor &renk, QWidget *parent);

// Two cards side by side, or stacked below `genislik` px.
QWidget *kartCifti(QWidget *sol, QWidget *sag, QWidget *parent);

// The month and year shown one month at a time ("Mart 2025"); its steps
// cross the year.
DayStepper *ayYilSecici(QWidget *parent);

// A titled white card holding `icerik`.
QWidget *bolumKarti(const QString &baslik, IconGlyph ikon, QWidget *icerik, QWidget *parent);

// The painted rows of a category breakdown: label, bar, amount in formatTL.
BarList *kategoriBarlari(QWidget *parent);
// The bars of (label, amount) pairs, coloured from the cycle at `baslangic`,
// each against `referans` (0: nothing fills).
void kategoriBarlariKoy(BarList *liste, const QList<QPair<QString, double>> &satirlar, int baslangic,
                        double referans);
// A bar row's filled share: amount / reference within 0..1, 0 without a reference above 0.
double barDolulugu(double tutar, double referans);

// A heading over the list ("İşlemler").
QLabel *baslik(const QString &metin, QWidget *parent);

} // namespace Finans
