#pragma once

#include <QColor>
#include <QPointF>
#include <QWidget>

class QPainter;

// A soft blurred disc of colour; decoration that ignores the pointer.
class Blob : public QWidget
{
public:
    Blob(double diameter, QColor color, double blur, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_color;
    double m_blur;
};

// Paints a blob of `diameter` centred at `centre` (its fade reaches `blur` further).
void paintBlob(QPainter &painter, QPointF centre, double diameter, QColor color, double blur);
