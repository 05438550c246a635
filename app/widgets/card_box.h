#pragma once

#include <QWidget>

class QPainter;

// A box in the card colour of the mode in use, its corners rounded by
// `radius` (square at 0); it repaints when the mode changes. No sheet of its
// own: one restyled the box's whole tree at every visit.
class CardBox : public QWidget
{
    Q_OBJECT
public:
    explicit CardBox(double radius = 0, QWidget *parent = nullptr);

    double radius() const { return m_radius; }

    // Fills `rect` as the box fills itself, for parts that paint their own.
    static void paint(QPainter &p, const QRectF &rect, double radius);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    double m_radius;
};
