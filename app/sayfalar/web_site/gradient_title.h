#pragma once

#include "web_style.h"

#include <QColor>
#include <QFont>
#include <QGradientStops>
#include <QList>
#include <QWidget>

#include <memory>

// A run of text parts that wrap as units, each part drawn in the base colour
// or filled with its own left-to-right gradient (only the glyphs show it).
class GradientTitle : public QWidget
{
public:
    struct Part
    {
        QString text;
        QGradientStops gradient; // empty: the base colour
    };
    GradientTitle(QList<Part> parts, QWidget *parent = nullptr);

    void setTitleFont(const QFont &font);
    void setColor(const QColor &color);
    void setLineHeight(double factor);
    void setAlignment(Qt::Alignment alignment);
    QString text() const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    struct Placed
    {
        int part;
        QString word;
        QPointF origin;
        double width;
    };
    QList<Placed> layoutFor(double width, double *height) const;
    void paintTitle(QPainter &painter) const;
    // Widths and heights per width of the parts in the current font and line
    // height, shared by every title showing the same.
    struct Measures;
    Measures &measures() const;
    QString measuresKey() const;

    QList<Part> m_parts;
    QFont m_font;
    QColor m_color{W::ink};
    double m_lineHeight = 1.12;
    Qt::Alignment m_alignment = Qt::AlignHCenter;
    mutable std::shared_ptr<Measures> m_measures;
};
