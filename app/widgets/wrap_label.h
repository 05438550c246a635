#pragma once

#include <QLabel>

#include <array>

// A word-wrapped label that keeps the heights it measured for its last few
// widths. A layout asks a wrapped label's height for the same width again and
// again (its minimum and its hint, on every pass), and QLabel lays the whole
// text out each time. Anything the height depends on (text, font, margins,
// alignment, format, direction) starts the kept heights again.
class WrapLabel : public QLabel
{
    Q_OBJECT
public:
    explicit WrapLabel(const QString &text = {}, QWidget *parent = nullptr);
    explicit WrapLabel(QWidget *parent);

    int heightForWidth(int width) const override;

private:
    struct Inputs
    {
        QString text;
        QFont font;
        QMargins contents;
        int margin = 0;
        int indent = -1;
        Qt::Alignment alignment;
        Qt::TextFormat format = Qt::AutoText;
        Qt::LayoutDirection direction = Qt::LeftToRight;
        bool wrap = false;
        bool operator==(const Inputs &) const = default;
    };
    Inputs inputs() const;

    mutable Inputs m_inputs;
    // Width and height pairs, the oldest replaced first.
    mutable std::array<QSize, 4> m_heights;
    mutable int m_kept = 0;
    mutable int m_next = 0;
};
