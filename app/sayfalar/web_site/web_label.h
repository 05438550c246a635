#pragma once

#include <QLabel>
#include <QRgb>

#include <array>
#include <memory>

class QTextLayout;

// A label whose size hints and heights per width are kept for its text,
// font, format and margins, shared by every label showing the same: layouts
// ask the same widths many times a frame, and pages made again ask them anew.
// Plain text is painted from a layout kept the same way.
class WebLabel : public QLabel
{
public:
    using QLabel::QLabel;
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    struct Measures;
    struct Painted;
    // The measures of what the label shows now; null when a style sheet on
    // the label or above it may change them.
    Measures *measures() const;
    mutable std::shared_ptr<Measures> m_measures;
    mutable QString m_text;
    mutable QFont m_font;
    mutable std::array<int, 12> m_state{};
};

// A label in the body style.
QLabel *
webText(const QString &text, double size, QRgb color, QWidget *parent = nullptr, int weight = 400);
// The same for one of the site's own texts that carries its markup (bold
// runs, coloured ticks); outside text goes through webText, as written.
QLabel *webRichText(
    const QString &html, double size, QRgb color, QWidget *parent = nullptr, int weight = 400);

// Lays `layout` out in lines `lineWidth` wide, a leading of `font` apart, as
// QPainter::drawText does; the height they take.
double webLayOutLines(QTextLayout &layout, int lineWidth, const QFont &font);
