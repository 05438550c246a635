/*
 * Wraps a title word by word and paints each part in the base colour or in its own gradient. One
 * layout routine serves both the height queries and the painting, so they agree on the line
 * breaks. Measured sizes live in a table shared by titles with equal text, font and line height; a
 * title keeps a pointer to its entry until a setter changes one of these. Painting goes through a
 * cache whose key adds the colours, the alignment and the gradient stops.
 */
#include "gradient_title.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

GradientTitle::GradientTitle(QList<Part> parts, QWidget *parent)
    : QWidget(parent)
    , m_parts(std::move(parts))
    , m_font(W::display(28))
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    setAccessibleName(text());
}

void GradientTitle::setTitleFont(const QFont &font)
{
    if (font == m_font && font.letterSpacing() == m_font.letterSpacing())
        return;
    m_font = font;
    // The entry belongs to the old font; without the pointer measures() looks up the one for the
    // new key.
    m_measures.reset();
    setMinimumHeight(heightForWidth(std::max(1, width())));
    updateGeometry();
    update();
}

void GradientTitle::setColor(const QColor &color)
{
    m_color = color;
    update();
}

void GradientTitle::setLineHeight(double factor)
{
    m_lineHeight = factor;
    m_measures.reset();
    updateGeometry();
}

void GradientTitle::setAlignment(Qt::Alignment alignment)
{
    m_alignment = alignment;
    update();
}

QString GradientTitle::text() const
{
    QString all;
    for (const Part &part : m_parts)
        all += part.text;
    return all;
}

// Fills lines from the left and returns the words with their top left corners. `height` may be
// null; otherwise it receives the height of all lines.
QList<GradientTitle::Placed> GradientTitle::layoutFor(double width, double *height) const
{
    const QFontMetricsF metrics(m_font);
    // The font must be sized in pixels, as pixelSize() is -1 for one sized in points. 28 pixels
    // times 1.12 gives lines of 31.36.
    const double lineHeight = m_font.pixelSize() * m_lineHeight;
    QList<Placed> placed;
    QList<Placed> lineItems;
    double x = 0;
    double y = 0;
    auto flush = [&] {
        // The last word counts without its trailing blank, so centring goes by the visible text:
        // 200 used of 300 shifts the line by 50. A line wider than the title keeps a shift of 0.
        double used = 0;
        for (const Placed &item : lineItems)
            used = std::max(used, item.origin.x() + metrics.horizontalAdvance(item.word.trimmed()));
        double shift = 0;
        if (m_alignment & Qt::AlignHCenter)
            shift = std::max(0.0, (width - used) / 2);
        else if (m_alignment & Qt::AlignRight)
            shift = std::max(0.0, width - used);
        for (Placed item : lineItems) {
            item.origin.rx() += shift;
            placed.append(item);
        }
        lineItems.clear();
        x = 0;
        y += lineHeight;
    };
    for (int p = 0; p < m_parts.size(); ++p) {
        // Words keep their trailing blank so the parts join as written.
        static const QRegularExpression words(QStringLiteral("\\S+\\s*|\\s+"));
        auto it = words.globalMatch(m_parts[p].text);
        while (it.hasNext()) {
            const QString word = it.next().captured();
            const double w = metrics.horizontalAdvance(word);
            const double inkWidth = metrics.horizontalAdvance(word.trimmed());
            // Only the visible part must fit; the trailing blank may hang over the edge. A word
            // too wide for an empty line stays on it, since breaking there would only add an empty
            // row.
            if (x > 0 && x + inkWidth > width)
                flush();
            // A blank at the start of a line would indent it.
            if (x == 0 && word.trimmed().isEmpty())
                continue;
            lineItems.append({p, word, QPointF(x, y), w});
            x += w;
        }
    }
    if (!lineItems.isEmpty())
        flush();
    // y already stands below the last line here. An empty title still takes one line.
    if (height)
        *height = std::max(lineHeight, y);
    return placed;
}

struct GradientTitle::Measures
{
    // -1 marks a width that has not been measured yet.
    int natural = -1;
    int widest = -1;
    QHash<int, int> heights;
};

QString GradientTitle::measuresKey() const
{
    // Colour and alignment are left out because neither changes a size.
    QString key = m_font.toString() + QLatin1Char('|') + QString::number(m_lineHeight);
    for (const Part &part : m_parts)
        key += QLatin1Char('|') + part.text;
    return key;
}

GradientTitle::Measures &GradientTitle::measures() const
{
    if (m_measures)
        return *m_measures;
    static QHash<QString, std::shared_ptr<Measures>> shared;
    const QString key = measuresKey();
    // Clearing drops the table's hold only: entries in use live on through the pointers kept by
    // their titles.
    if (shared.size() > 1024 && !shared.contains(key))
        shared.clear();
    std::shared_ptr<Measures> &slot = shared[key];
    if (!slot)
        slot = std::make_shared<Measures>();
    m_measures = slot;
    return *m_measures;
}

int GradientTitle::heightForWidth(int width) const
{
    width = std::max(1, width);
    Measures &kept = measures();
    if (const auto it = kept.heights.constFind(width); it != kept.heights.constEnd())
        return it.value();
    double height = 0;
    layoutFor(width, &height);
    if (kept.heights.size() > 64)
        kept.heights.clear();
    // Rounded up so the last line is not cut: two lines of 31.36 give 63.
    return kept.heights[width] = int(std::ceil(height));
}

QSize GradientTitle::sizeHint() const
{
    Measures &kept = measures();
    if (kept.natural < 0)
        kept.natural = int(std::ceil(QFontMetricsF(m_font).horizontalAdvance(text()))) + 2;
    return {kept.natural, heightForWidth(kept.natural)};
}

QSize GradientTitle::minimumSizeHint() const
{
    Measures &kept = measures();
    if (kept.widest < 0) {
        // Lines break between words, never inside one: the widest word fits.
        const QFontMetricsF metrics(m_font);
        double widest = 0;
        for (const QString &word : text().split(QLatin1Char(' '), Qt::SkipEmptyParts))
            widest = std::max(widest, metrics.horizontalAdvance(word));
        kept.widest = int(std::ceil(widest)) + 2;
    }
    return {kept.widest, heightForWidth(kept.widest)};
}

void GradientTitle::resizeEvent(QResizeEvent *event)
{
    // Nested layouts do not always ask again after a width change.
    setMinimumHeight(heightForWidth(width()));
    QWidget::resizeEvent(event);
}

void GradientTitle::paintEvent(QPaintEvent *)
{
    const int needed = heightForWidth(width());
    // The title is the context object of the queued call, so the call is dropped if the title is
    // deleted first.
    if (needed > height()) {
        // A layout above kept an older height: ask again once painting is done.
        QMetaObject::invokeMethod(
            this, [this, needed] { setMinimumHeight(needed); }, Qt::QueuedConnection);
    }
    QString key = measuresKey() + QLatin1Char('|') + QString::number(m_color.rgba(), 16)
                  + QLatin1Char('|') + QString::number(int(m_alignment));
    for (const Part &part : m_parts) {
        key += QLatin1Char('|');
        for (const QGradientStop &stop : part.gradient)
            key += QString::number(stop.first) + QLatin1Char(':')
                   + QString::number(stop.second.rgba(), 16) + QLatin1Char(',');
    }
    QPainter painter(this);
    // Glyph outlines filled with gradients cost much: each look is drawn once.
    W::drawCached(painter, {}, size(), key, [this](QPainter &p) { paintTitle(p); });
}

void GradientTitle::paintTitle(QPainter &painter) const
{
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(m_font);
    const QFontMetricsF metrics(m_font);
    const double lineHeight = m_font.pixelSize() * m_lineHeight;
    // drawText takes a baseline, not a top edge. The spare height is split above and below: a line
    // of 40 with a font height of 34 and an ascent of 27 gives 3 + 27 = 30.
    const double baseline = (lineHeight - metrics.height()) / 2 + metrics.ascent();
    const QList<Placed> placed = layoutFor(width(), nullptr);
    // Each gradient part spans the bounds of all its words.
    QHash<int, QRectF> bounds;
    // A part wrapped over two lines gets one box around both, so its colours run across the whole
    // box and do not restart on each line.
    for (const Placed &item : placed)
        bounds[item.part] |= QRectF(item.origin, QSizeF(item.width, lineHeight));
    for (const Placed &item : placed) {
        const Part &part = m_parts[item.part];
        const QPointF at(item.origin.x(), item.origin.y() + baseline);
        if (part.gradient.isEmpty()) {
            painter.setPen(m_color);
            painter.drawText(at, item.word);
            continue;
        }
        const QRectF box = bounds.value(item.part);
        // The gradient line tilts slightly downwards: a box of 200 by 40 at the origin runs from
        // (0, 16) to (200, 24).
        QLinearGradient gradient(box.left(),
                                 box.center().y() - box.height() * 0.1,
                                 box.right(),
                                 box.center().y() + box.height() * 0.1);
        gradient.setStops(part.gradient);
        // Glyphs drawn with a gradient pen: far cheaper than filling their outlines.
        painter.setPen(QPen(QBrush(gradient), 0));
        painter.drawText(at, item.word);
    }
}
