#pragma once

#include <QVariantAnimation>
#include <QWidget>

// A loading placeholder: its shapes carry a lighter band that sweeps from
// left to right once in 1.5 s while it is shown (at mid-sweep, still, when
// animations are off). Subclasses paint their shapes with band().
class Shimmer : public QWidget
{
public:
    explicit Shimmer(QWidget *parent = nullptr);

protected:
    // `base` with the band at the sweep's place between x = left and right.
    QBrush band(const QColor &base, double left, double right) const;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QVariantAnimation m_sweep;
};
