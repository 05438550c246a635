/*
 * Keeps what a label has once measured, and the lines it has laid out, in a table shared by labels
 * of the same look, so a repeated question costs a lookup. Size hints, heights and painting start
 * from measures(), which gives the entry for what the label shows now, or null; on null they hand
 * over to QLabel. An entry fills up one answer at a time, as it is asked. Colour is no part of it,
 * since the pen is set only while painting.
 */
#include "web_label.h"

#include "web_style.h"

#include <QFontMetrics>
#include <QHash>
#include <QPainter>
#include <QStyle>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <optional>

double webLayOutLines(QTextLayout &layout, int lineWidth, const QFont &font)
{
    const int leading = QFontMetrics(font).leading();
    double height = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(lineWidth);
        height = std::ceil(height + leading);
        line.setPosition({0, height});
        height += line.height();
    }
    layout.endLayout();
    return height;
}

// Plain text laid out at one width as QPainter::drawText lays it out.
struct WebLabel::Painted
{
    QTextLayout layout;
    double height = 0;
};

struct WebLabel::Measures
{
    std::optional<QSize> hint;
    std::optional<QSize> minimum;
    QHash<int, int> heights;
    QHash<int, std::shared_ptr<const Painted>> painted;
};

WebLabel::Measures *WebLabel::measures() const
{
    for (const QWidget *w = this; w; w = w->parentWidget()) {
        if (!w->styleSheet().isEmpty())
            return nullptr;
    }
    const QMargins m = contentsMargins();
    // What tells two entries apart besides text and font. A further property that changes wrapping
    // or size belongs here, with the array's length raised in the header too.
    const std::array<int, 12> state{int(textFormat()),
                                    int(wordWrap()),
                                    int(layoutDirection()),
                                    int(alignment()),
                                    margin(),
                                    indent(),
                                    frameWidth(),
                                    maximumWidth(),
                                    m.left(),
                                    m.top(),
                                    m.right(),
                                    m.bottom()};
    const QString shown = text();
    // The common case: nothing has changed since the last call, so no key is built.
    if (m_measures && state == m_state && shown == m_text && font() == m_font
        && font().letterSpacing() == m_font.letterSpacing())
        return m_measures.get();
    m_state = state;
    m_text = shown;
    m_font = font();
    QString key = m_font.toString();
    for (int value : state)
        key += QLatin1Char('|') + QString::number(value);
    // The text goes last, so a bar inside it cannot pass for the end of a number.
    key += QLatin1Char('|') + shown;
    static QHash<QString, std::shared_ptr<Measures>> shared;
    std::shared_ptr<Measures> &slot = shared[key];
    if (!slot) {
        // The new key is already counted, so the 4097th entry empties the table. That leaves slot
        // dangling, hence the fresh shared[key]; labels still holding an entry keep it alive
        // through m_measures.
        if (shared.size() > 4096) {
            shared.clear();
            return (m_measures = shared[key] = std::make_shared<Measures>()).get();
        }
        slot = std::make_shared<Measures>();
    }
    m_measures = slot;
    return m_measures.get();
}

int WebLabel::heightForWidth(int width) const
{
    Measures *kept = measures();
    if (!kept)
        return QLabel::heightForWidth(width);
    if (const auto it = kept->heights.constFind(width); it != kept->heights.constEnd())
        return it.value();
    // With 65 widths kept, the next new one starts the table again.
    if (kept->heights.size() > 64)
        kept->heights.clear();
    return kept->heights[width] = QLabel::heightForWidth(width);
}

void WebLabel::paintEvent(QPaintEvent *event)
{
    Measures *kept = measures();
    // Right-aligned and justified lines keep the label's own painting.
    if (!kept || textFormat() != Qt::PlainText || buddy() || margin() != 0 || indent() > 0
        || frameWidth() != 0 || text().isEmpty()
        || (alignment() & (Qt::AlignRight | Qt::AlignJustify))) {
        QLabel::paintEvent(event);
        return;
    }
    const QRect box = contentsRect();
    std::shared_ptr<const Painted> shownText = kept->painted.value(box.width());
    if (!shownText) {
        auto made = std::make_shared<Painted>();
        QTextLayout &layout = made->layout;
        QString shown = text();
        // Line breaks as QPainter::drawText takes them.
        shown.replace(QLatin1Char('\r'), QLatin1Char(' '));
        // QTextLayout breaks at the line separator character, not at a newline.
        shown.replace(QLatin1Char('\n'), QChar::LineSeparator);
        layout.setText(shown);
        layout.setFont(font());
        QTextOption option;
        option.setTextDirection(layoutDirection());
        if (!wordWrap())
            option.setFlags(QTextOption::IncludeTrailingSpaces);
        layout.setTextOption(option);
        layout.setCacheEnabled(true);
        // Unwrapped text gets a width of 16777216, so in practice only separators break it.
        made->height
            = webLayOutLines(layout, wordWrap() ? std::max(0, box.width()) : 0x01000000, font());
        if (kept->painted.size() > 8)
            kept->painted.clear();
        kept->painted.insert(box.width(), made);
        shownText = std::move(made);
    }
    const Painted &laid = *shownText;
    const Qt::Alignment align = QStyle::visualAlignment(layoutDirection(), alignment());
    // Placed anew at each paint, since labels of different heights share the layout: text 30 high,
    // centred in a box of 40, starts 5 down.
    double top = box.top();
    if (align & Qt::AlignBottom)
        top += box.height() - laid.height;
    else if (align & Qt::AlignVCenter)
        top += (box.height() - laid.height) / 2;
    QPainter painter(this);
    painter.setClipRect(box);
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Normal : QPalette::Disabled, foregroundRole()));
    for (int i = 0; i < laid.layout.lineCount(); ++i) {
        const QTextLine line = laid.layout.lineAt(i);
        double left = box.left();
        if (align & Qt::AlignHCenter)
            left += (box.width() - line.horizontalAdvance()) / 2;
        line.draw(&painter, {left, top});
    }
}

QSize WebLabel::sizeHint() const
{
    Measures *kept = measures();
    if (!kept)
        return QLabel::sizeHint();
    if (!kept->hint)
        kept->hint = QLabel::sizeHint();
    return *kept->hint;
}

QSize WebLabel::minimumSizeHint() const
{
    Measures *kept = measures();
    if (!kept)
        return QLabel::minimumSizeHint();
    if (!kept->minimum)
        kept->minimum = QLabel::minimumSizeHint();
    return *kept->minimum;
}

QLabel *webText(const QString &text, double size, QRgb color, QWidget *parent, int weight)
{
    auto *label = new WebLabel(text, parent);
    QFont font = W::body(size);
    font.setWeight(QFont::Weight(weight));
    label->setFont(font);
    label->setWordWrap(true);
    // A palette, not a style sheet: hundreds of labels polish much faster.
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor::fromRgba(color));
    label->setPalette(palette);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QLabel *webRichText(const QString &html, double size, QRgb color, QWidget *parent, int weight)
{
    QLabel *label = webText(html, size, color, parent, weight);
    // webText has set plain text; the rich format sends painting to QLabel, which reads the
    // markup.
    label->setTextFormat(Qt::RichText);
    return label;
}
