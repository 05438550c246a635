/*
 * Paints spans of differing weight and colour as one wrapped text. The constructor joins them into
 * one string with format ranges; size hints and painting then go through laidAt(), which lays the
 * text out once per width and caches the result. Widgets with equal font and spans share that
 * cache through a static table, so base colour and alignment, which may differ between them, are
 * applied while painting.
 */
#include "web_span_text.h"

#include "web_label.h"
#include "web_style.h"

#include <QHash>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <optional>

struct WebSpanText::Laid
{
    QTextLayout layout;
    double height = 0;
};

struct WebSpanText::Measures
{
    std::optional<QSize> hint;
    std::optional<QSize> minimum;
    QHash<int, std::shared_ptr<Laid>> laid;
};

WebSpanText::WebSpanText(QList<Span> spans, double size, QRgb color, QWidget *parent)
    : QWidget(parent)
    , m_color(QColor::fromRgba(color))
{
    setFont(W::body(size));
    QString key = font().toString();
    for (const Span &span : spans) {
        if (span.weight != 400 || span.color != 0) {
            QTextCharFormat format;
            if (span.weight != 400)
                format.setFontWeight(span.weight);
            if (span.color != 0)
                format.setForeground(QColor::fromRgba(span.color));
            // The start is read before the text grows: after a plain "Ab", a bold "cd" gets start
            // 2 and length 2.
            m_formats.append({int(m_text.size()), int(span.text.size()), format});
        }
        // Span colours belong in the key because the cached layouts contain them.
        key += QStringLiteral("|%1:%2:").arg(span.weight).arg(span.color, 0, 16) + span.text;
        m_text += span.text;
    }
    static QHash<QString, std::shared_ptr<Measures>> shared;
    // Clearing at 257 entries leaves living widgets their measures, since m_measures shares
    // ownership.
    if (shared.size() > 256 && !shared.contains(key))
        shared.clear();
    std::shared_ptr<Measures> &slot = shared[key];
    if (!slot)
        slot = std::make_shared<Measures>();
    m_measures = slot;
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    setAccessibleName(m_text);
}

void WebSpanText::setAlignment(Qt::Alignment alignment)
{
    m_alignment = alignment;
    update();
}

// The returned reference survives insertions, as the hash holds pointers, but a call with a new
// width may clear the hash and end it.
const WebSpanText::Laid &WebSpanText::laidAt(int width) const
{
    width = std::max(1, width);
    QHash<int, std::shared_ptr<Laid>> &laid = m_measures->laid;
    if (const auto it = laid.constFind(width); it != laid.constEnd())
        return **it;
    if (laid.size() > 16)
        laid.clear();
    auto made = std::make_shared<Laid>();
    QTextLayout &layout = made->layout;
    layout.setText(m_text);
    layout.setFont(font());
    layout.setFormats(m_formats);
    layout.setCacheEnabled(true);
    made->height = webLayOutLines(layout, width, font());
    return **laid.insert(width, std::move(made));
}

int WebSpanText::heightForWidth(int width) const
{
    return int(std::ceil(laidAt(width).height));
}

QSize WebSpanText::sizeHint() const
{
    if (!m_measures->hint) {
        const Laid &line = laidAt(0x00ffffff);
        const int natural = line.layout.lineCount() > 0
                                ? int(std::ceil(line.layout.lineAt(0).naturalTextWidth()))
                                : 0;
        m_measures->hint = QSize(natural, int(std::ceil(line.height)));
    }
    return *m_measures->hint;
}

QSize WebSpanText::minimumSizeHint() const
{
    if (!m_measures->minimum) {
        // Lines break between words: the widest word, in its own weight, fits.
        const Laid &words = laidAt(1);
        double widest = 0;
        for (int i = 0; i < words.layout.lineCount(); ++i)
            widest = std::max(widest, words.layout.lineAt(i).naturalTextWidth());
        const int width = int(std::ceil(widest));
        // A widest word of 58.2 gives width 59. This call may clear the cache, so `words` must not
        // be read after it.
        m_measures->minimum = QSize(width, heightForWidth(width));
    }
    return *m_measures->minimum;
}

void WebSpanText::paintEvent(QPaintEvent *)
{
    const Laid &laid = laidAt(width());
    QPainter painter(this);
    painter.setPen(m_color);
    for (int i = 0; i < laid.layout.lineCount(); ++i) {
        const QTextLine line = laid.layout.lineAt(i);
        double left = 0;
        // In a widget 300 wide, a line of 120 starts at 90 centred or 180 right-aligned.
        if (m_alignment & Qt::AlignHCenter)
            left = (width() - line.naturalTextWidth()) / 2;
        else if (m_alignment & Qt::AlignRight)
            left = width() - line.naturalTextWidth();
        line.draw(&painter, {left, 0});
    }
}
