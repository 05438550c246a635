#pragma once

#include <QColor>
#include <QList>
#include <QRgb>
#include <QTextLayout>
#include <QWidget>

#include <memory>

// Word-wrapped plain text with a few runs in their own weight and colour
// (a bold phrase in a sentence), painted from a layout kept per width:
// far lighter than a rich-text label.
class WebSpanText : public QWidget
{
public:
    struct Span
    {
        QString text;
        int weight = 400; // 400 and 0 colour: the base look
        QRgb color = 0;
    };
    WebSpanText(QList<Span> spans, double size, QRgb color, QWidget *parent = nullptr);

    void setAlignment(Qt::Alignment alignment);
    QString text() const { return m_text; }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    struct Laid;
    // Layouts per width and size hints, shared by every text showing the
    // same runs in the same font: pages made again measure nothing anew.
    struct Measures;
    const Laid &laidAt(int width) const;
    QString m_text;
    QList<QTextLayout::FormatRange> m_formats;
    QColor m_color;
    Qt::Alignment m_alignment = Qt::AlignLeft;
    std::shared_ptr<Measures> m_measures;
};
