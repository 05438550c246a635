#pragma once

#include "modules/ortak/models/danisman_model.h"

#include <QWidget>

// The header: gradient, breathing circle, photo, name and seal, location
// and the rating pill, drawn scaled and faded by the entrance.
class DanismanDetayHeader : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kHeight = 320;
    DanismanDetayHeader(const DanismanModel &d, QWidget *parent);

    void setEntrance(double scale, double opacity);
    void setPulse(double value);
    QSize sizeHint() const override { return QSize(400, kHeight); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    DanismanModel m_d;
    double m_scale = 1.0;
    double m_opacity = 1.0;
    double m_pulse = 0.0;
};
