#pragma once

#include <QLabel>

#include <memory>

// A word-wrapped label that keeps what it measured: its size hints and its
// heights for the last few widths. A layout asks a wrapped label's height for
// the same width again and again (its minimum and its hint, on every pass),
// and QLabel lays the whole text out each time. The measures are kept for the
// program, shared by the labels whose inputs match (text, font, margins,
// alignment, format, direction, size limits), so a page made again measures
// its texts once. Any change of those inputs looks the measures up again;
// a label showing a picture or a movie measures as QLabel does.
class WrapLabel : public QLabel
{
    Q_OBJECT
public:
    explicit WrapLabel(const QString &text = {}, QWidget *parent = nullptr);
    explicit WrapLabel(QWidget *parent);
    ~WrapLabel() override;
    // A label on one line that keeps its measures the same way.
    static WrapLabel *oneLine(const QString &text, QWidget *parent);

    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    struct Inputs
    {
        QString text;
        QFont font;
        QMargins contents;
        QSize minimum;
        QSize maximum;
        int margin = 0;
        int indent = -1;
        Qt::Alignment alignment;
        Qt::TextFormat format = Qt::AutoText;
        Qt::LayoutDirection direction = Qt::LeftToRight;
        bool wrap = false;
        bool buddy = false;
        bool operator==(const Inputs &) const = default;
        friend size_t qHash(const Inputs &in, size_t seed) noexcept;
    };
    struct Measures;

private:
    bool showsText() const;
    Inputs inputs() const;
    // The measures of the label's inputs now, shared with its look-alikes.
    Measures &measures() const;
    // Those the hints were taken from: as QLabel, they are measured again
    // when the text or its look changes, not when the size limits do.
    Measures &hinted() const;

    mutable Inputs m_inputs;
    mutable std::shared_ptr<Measures> m_measures;
    mutable Inputs m_hintInputs;
    mutable std::shared_ptr<Measures> m_hints;
};
