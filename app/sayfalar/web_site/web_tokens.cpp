/*
 * Draws the site's basic widgets (gradient titles, buttons, eyebrow pills, soft discs, labels,
 * text in several styles) so that building a page again costs little. Size hints fill program-wide
 * tables keyed by font and text, the text widgets hold a shared pointer to their entry, and
 * painting reuses a stored layout or pixmap. The keys are the contract: what changes a measure or
 * a look has to be in the key of the table that keeps it. SectionHead stacks an eyebrow, a title
 * and an optional subtitle and fits the title to the window width.
 */
#include "web_tokens.h"

#include "core/turkish_text.h"
#include "widgets/responsive/widget_breakpoints.h"

#include <QEnterEvent>
#include <QFontMetricsF>
#include <QHash>
#include <QLabel>
#include <QPainter>
#include <QPixmapCache>
#include <QRadialGradient>
#include <QRegularExpression>
#include <QStyle>
#include <QTextLayout>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

QFont W::display(double size, int weight, double trackingEm)
{
    QFont font;
    font.setPixelSize(std::max(1, int(std::lround(size))));
    font.setWeight(QFont::Weight(weight));
    // Spacing follows the unrounded size: 40.4 at -0.02 em gives -0.808 px, although the glyphs
    // are set at 40 px.
    font.setLetterSpacing(QFont::AbsoluteSpacing, trackingEm * size);
    return font;
}

QFont W::body(double size)
{
    QFont font;
    font.setPixelSize(std::max(1, int(std::lround(size))));
    return font;
}

double W::clampFont(double windowWidth, double min, double percent, double max)
{
    // At 4 percent between 28 and 46, a 600 px window gives 24, raised to 28; 1000 gives 40; 1280
    // gives 51.2, cut to 46. `min` must not exceed `max`, or std::clamp is undefined.
    return std::clamp(windowWidth * percent / 100.0, min, max);
}

double W::clampFont(const QWidget *widget, double min, double percent, double max)
{
    return clampFont(AppBreakpoints::windowWidth(widget), min, percent, max);
}

QGradientStops W::brandStops()
{
    return {{0, QColor::fromRgba(brandBlue)}, {1, QColor::fromRgba(skyBlue)}};
}

QGradientStops W::headingStops()
{
    return {{0, QColor::fromRgba(brandBlue)},
            {0.5, QColor::fromRgba(skyBlue)},
            {1, QColor::fromRgba(orange)}};
}

QString W::css(QRgb rgb)
{
    // Style sheets take alpha as a fraction, so it is scaled down from 0-255: 0xFF30A9E0 becomes
    // rgba(48,169,224,1.000), and an alpha of 128 becomes 0.502.
    return QStringLiteral("rgba(%1,%2,%3,%4)")
        .arg(qRed(rgb))
        .arg(qGreen(rgb))
        .arg(qBlue(rgb))
        .arg(qAlpha(rgb) / 255.0, 0, 'f', 3);
}

// `key` has to name whatever `paint` reads apart from the size and the pixel ratio, which are
// added here; a look missing from the key would show an older picture. On a miss `paint` gets a
// fresh painter whose origin is the picture's corner, so it must set its own font, pen and render
// hints.
void W::drawCached(QPainter &painter,
                   QPoint at,
                   QSize size,
                   const QString &key,
                   const std::function<void(QPainter &)> &paint,
                   bool pinned)
{
    if (size.isEmpty())
        return;
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatio() : 1.0;
    const QString full = QStringLiteral("web:%1:%2x%3@%4")
                             .arg(key)
                             .arg(size.width())
                             .arg(size.height())
                             .arg(ratio);
    // The last pinned drawings, most recent first.
    static auto *pinnedPictures = new QList<std::pair<QString, QPixmap>>;
    QPixmap picture;
    bool found = false;
    if (pinned) {
        // A hit moves to the front, so the entry dropped when a fifth arrives is the one unused
        // for longest. The walk stops at the first hit, before the move could upset its index.
        for (qsizetype i = 0; i < pinnedPictures->size() && !found; ++i) {
            if (pinnedPictures->at(i).first == full) {
                picture = pinnedPictures->at(i).second;
                pinnedPictures->move(i, 0);
                found = true;
            }
        }
    } else {
        found = QPixmapCache::find(full, &picture);
    }
    if (!found) {
        picture = QPixmap(size * ratio);
        picture.setDevicePixelRatio(ratio);
        picture.fill(Qt::transparent);
        QPainter into(&picture);
        paint(into);
        // The painter has to let go of the pixmap before it is copied into a store and drawn.
        into.end();
        if (pinned) {
            pinnedPictures->prepend({full, picture});
            if (pinnedPictures->size() > 4)
                pinnedPictures->removeLast();
        } else {
            QPixmapCache::insert(full, picture);
        }
    }
    painter.drawPixmap(at, picture);
}

// The counts come as desktop, mobile, tablet, not in order of size: cols(w, 4, 1, 2) gives 4 at
// 980, 2 at 979 and 1 at 599.
int WBreak::cols(double windowWidth, int desktop, int mobile, int tablet)
{
    if (windowWidth >= kDesktop)
        return desktop;
    return windowWidth >= kTablet ? tablet : mobile;
}

int WBreak::cols(const QWidget *widget, int desktop, int mobile, int tablet)
{
    return cols(AppBreakpoints::windowWidth(widget), desktop, mobile, tablet);
}

QString webUpper(const QString &text)
{
    // QString::toUpper would turn a dotted i into a plain I, which is another letter in Turkish.
    return TurkishText::upper(text);
}

// ---- GradientTitle

GradientTitle::GradientTitle(QList<Part> parts, QWidget *parent)
    : QWidget(parent)
    , m_parts(std::move(parts))
    , m_font(W::display(28))
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // Tells the layouts that the height follows from the width, since the words wrap.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    setAccessibleName(text());
}

void GradientTitle::setTitleFont(const QFont &font)
{
    // SectionHead calls this on each resize, and going on with an unchanged font would start
    // another layout pass for nothing. Spacing counts as a change too: sizes 39.6 and 40.4 both
    // round to 40 px but are tracked differently.
    if (font == m_font && font.letterSpacing() == m_font.letterSpacing())
        return;
    m_font = font;
    // Must come before heightForWidth, which would otherwise answer from the old font's heights.
    m_measures.reset();
    setMinimumHeight(heightForWidth(std::max(1, width())));
    updateGeometry();
    update();
}

void GradientTitle::setColor(const QColor &color)
{
    // Colour has no part in the measures, so a repaint is enough; paintEvent puts it in the
    // picture's key.
    m_color = color;
    update();
}

void GradientTitle::setLineHeight(double factor)
{
    m_lineHeight = factor;
    // The factor is part of the measures key, so the entry held is let go and the next question
    // finds the one for the new factor.
    m_measures.reset();
    updateGeometry();
}

void GradientTitle::setAlignment(Qt::Alignment alignment)
{
    // Alignment shifts finished lines and moves no line break, so the kept heights stay valid.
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

// Breaks the parts into words and fills lines from the left; each finished line is then shifted
// for the alignment and moved to the result. An origin is the top left corner of a word's line
// box, not its baseline, and `part` leads back to the colour or gradient. The font must be set in
// pixels, because pixelSize() is -1 for one set in points. `height` may be null.
QList<GradientTitle::Placed> GradientTitle::layoutFor(double width, double *height) const
{
    const QFontMetricsF metrics(m_font);
    const double lineHeight = m_font.pixelSize() * m_lineHeight;
    QList<Placed> placed;
    QList<Placed> lineItems;
    double x = 0;
    double y = 0;
    auto flush = [&] {
        double used = 0;
        // The last word's trailing blank is left out, or centred lines would sit slightly to the
        // left. A line of 180 in a width of 300 shifts by 60; one wider than the title stays at 0.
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
            // Only the inked part has to fit, so a trailing blank may hang over the edge: at x 52
            // a word with 48 of ink still fits in 100. A word wider than the title stays whole on
            // its own line, as x is 0 there and nothing is flushed.
            if (x > 0 && x + inkWidth > width)
                flush();
            // Blanks that would open a line are dropped, such as the one titleParts puts before
            // the tail when the tail wraps.
            if (x == 0 && word.trimmed().isEmpty())
                continue;
            lineItems.append({p, word, QPointF(x, y), w});
            x += w;
        }
    }
    if (!lineItems.isEmpty())
        flush();
    // A title without words still takes one line.
    if (height)
        *height = std::max(lineHeight, y);
    return placed;
}

struct GradientTitle::Measures
{
    // -1 stands for not measured yet; the widths are worked out on first demand, the heights once
    // for each width asked.
    int natural = -1;
    int widest = -1;
    QHash<int, int> heights;
};

// Gradients, colour and alignment are left out because they change no measure; titles that differ
// only in those share one entry.
QString GradientTitle::measuresKey() const
{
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
    // Emptying the table comes before the reference into it is taken, which it would leave
    // dangling. Titles alive at that moment keep their entry through their own shared pointer.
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
    // A widget not laid out yet may ask with 0, which counts as 1.
    width = std::max(1, width);
    Measures &kept = measures();
    if (const auto it = kept.heights.constFind(width); it != kept.heights.constEnd())
        return it.value();
    double height = 0;
    layoutFor(width, &height);
    if (kept.heights.size() > 64)
        kept.heights.clear();
    return kept.heights[width] = int(std::ceil(height));
}

QSize GradientTitle::sizeHint() const
{
    Measures &kept = measures();
    // layoutFor adds up advances word by word while this measures the whole text at once; the two
    // extra pixels keep such small differences from wrapping the last word.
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
        // Splits the joined text, so a word that runs from one part into the next without a blank
        // is measured whole.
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
    // The call is queued with this widget as its context, so it is dropped if the title is
    // destroyed first.
    if (needed > height()) {
        // A layout above kept an older height: ask again once painting is done.
        QMetaObject::invokeMethod(
            this, [this, needed] { setMinimumHeight(needed); }, Qt::QueuedConnection);
    }
    // The look needs more than the measures do: colour, alignment and gradient stops join the key
    // here, and drawCached adds the size.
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
    // Centres the font's own height in the line box. With 40 px type at factor 1.15 the box is 46;
    // metrics of height 48 and ascent 38 give -1 + 38 = 37, so a font taller than its box overlaps
    // equally above and below.
    const double baseline = (lineHeight - metrics.height()) / 2 + metrics.ascent();
    const QList<Placed> placed = layoutFor(width(), nullptr);
    // Each gradient part spans the bounds of all its words.
    QHash<int, QRectF> bounds;
    // Uniting with the empty default rectangle gives the first word's box; later words widen it,
    // over several lines if the part wraps.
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
        // The blend runs from left to right with a slight fall: for a box 200 wide and 50 high at
        // the origin it goes from (0, 20) to (200, 30). Each word uses the box of its whole part,
        // so the colours run on across words instead of starting again.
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

// ---- WebButton

WebButton::WebButton(const QString &label,
                     std::function<void()> action,
                     WBtnKind kind,
                     Flags flags,
                     QString icon,
                     QWidget *parent)
    : QAbstractButton(parent)
    , m_kind(kind)
    , m_flags(flags)
    , m_icon(std::move(icon))
{
    setText(label);
    setAccessibleName(label);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(flags.fullWidth ? QSizePolicy::Expanding : QSizePolicy::Fixed,
                  QSizePolicy::Fixed);
    // An empty function is not connected, since calling one throws.
    if (action)
        connect(this, &QAbstractButton::clicked, this, [action = std::move(action)] { action(); });
    m_animation.setDuration(200);
    m_animation.setEasingCurve(QEasingCurve::OutCubic);
    // Each step stores the rise as a share of the pill's height and repaints; paintButton turns it
    // into pixels.
    connect(&m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        m_lift = value.toDouble();
        update();
    });
}

double WebButton::labelSize() const
{
    // Small wins over big when both flags are set, here and in padding().
    if (m_flags.small)
        return 13.5;
    return m_flags.big ? 16 : 15;
}

QMargins WebButton::padding() const
{
    if (m_flags.small)
        return {16, 9, 16, 9};
    return m_flags.big ? QMargins(28, 16, 28, 16) : QMargins(22, 12, 22, 12);
}

QSize WebButton::sizeHint() const
{
    // Rows of buttons ask often, and every page shows the same few.
    static QHash<QString, QSize> known;
    // The padding needs no place in the key: 13.5, 15 and 16 each go with one padding. Kind and
    // full width are left out because measure() does not read them.
    const QString key
        = QString::number(labelSize()) + QLatin1Char('|') + m_icon + QLatin1Char('|') + text();
    if (const auto it = known.constFind(key); it != known.constEnd())
        return it.value();
    if (known.size() > 512)
        known.clear();
    return known[key] = measure();
}

QSize WebButton::measure() const
{
    // The fonts and the gap of 8 after the icon must match those in paintButton, or the label
    // would not fit its pill. A plain button with 80 px of text comes to 80 + 22 + 22 = 124 wide.
    QFont font = W::display(labelSize(), 700, 0);
    font.setLetterSpacing(QFont::AbsoluteSpacing, -0.1);
    const QFontMetricsF metrics(font);
    double width = metrics.horizontalAdvance(text());
    if (!m_icon.isEmpty())
        width += QFontMetricsF(W::body(labelSize() + 3)).horizontalAdvance(m_icon) + 8;
    const QMargins pad = padding();
    // Room for the lift and the glow.
    return {int(std::ceil(width)) + pad.left() + pad.right(),
            int(std::ceil(metrics.height())) + pad.top() + pad.bottom() + 4};
}

void WebButton::enterEvent(QEnterEvent *event)
{
    m_hovered = true;
    m_animation.stop();
    // Starts from the present lift, so a pointer that comes back while the button is still sinking
    // causes no jump.
    m_animation.setStartValue(m_lift);
    m_animation.setEndValue(0.06);
    m_animation.start();
    QAbstractButton::enterEvent(event);
}

void WebButton::leaveEvent(QEvent *event)
{
    m_hovered = false;
    m_animation.stop();
    m_animation.setStartValue(m_lift);
    m_animation.setEndValue(0.0);
    m_animation.start();
    QAbstractButton::leaveEvent(event);
}

void WebButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Both tests are needed: on entering, the hover colours apply while the lift is still 0, and
    // after leaving, the lift is still above 0 while the button sinks. Those frames are painted
    // directly, so passing states do not fill the cache. Whatever paintButton reads at rest has to
    // be in this key.
    if (m_lift == 0 && !m_hovered) {
        // At rest every page shows the same few buttons: each is drawn once.
        const QString key
            = QStringLiteral("webButton:%1:%2|%3|").arg(int(m_kind)).arg(labelSize()).arg(m_icon)
              + text();
        W::drawCached(painter, {}, size(), key, [this](QPainter &into) { paintButton(into); });
        return;
    }
    paintButton(painter);
}

void WebButton::paintButton(QPainter &painter) const
{
    painter.setRenderHint(QPainter::Antialiasing);
    // In a button 48 high the pill lies from 2 to 46 at rest, and its glow, 2 lower, reaches 48.
    // At the full lift of 0.06 it rises by a further 0.06 * 44 = 2.64 px.
    const QRectF pill
        = QRectF(rect()).adjusted(1, 3, -1, -1).translated(0, -m_lift * (height() - 4) - 1);
    const double radius = pill.height() / 2;
    QColor labelColor = Qt::white;
    switch (m_kind) {
    case WBtnKind::primary: {
        QColor glow = QColor::fromRgba(W::brandBlue);
        glow.setAlphaF(m_hovered ? 0.30 : 0.20);
        painter.setPen(Qt::NoPen);
        painter.setBrush(glow);
        painter.drawRoundedRect(pill.translated(0, 2), radius, radius);
        QLinearGradient fill(pill.topLeft(), pill.bottomRight());
        fill.setStops(W::brandStops());
        painter.setBrush(fill);
        painter.drawRoundedRect(pill, radius, radius);
        break;
    }
    case WBtnKind::dark:
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_hovered ? QColor(Qt::black) : QColor(0x1A, 0x1A, 0x1A));
        painter.drawRoundedRect(pill, radius, radius);
        break;
    case WBtnKind::outline: {
        const QColor edge = QColor::fromRgba(m_hovered ? W::brandBlue : W::line);
        painter.setPen(QPen(edge, 1.5));
        painter.setBrush(Qt::white);
        // Pulled in by half the pen's width, so the whole 1.5 px border falls inside the pill.
        painter.drawRoundedRect(pill.adjusted(0.75, 0.75, -0.75, -0.75), radius, radius);
        labelColor = QColor::fromRgba(m_hovered ? W::brandBlue : W::ink);
        break;
    }
    }
    QFont font = W::display(labelSize(), 700, 0);
    font.setLetterSpacing(QFont::AbsoluteSpacing, -0.1);
    const QFont iconFont = W::body(labelSize() + 3);
    const double textWidth = QFontMetricsF(font).horizontalAdvance(text());
    const double iconWidth
        = m_icon.isEmpty() ? 0 : QFontMetricsF(iconFont).horizontalAdvance(m_icon) + 8;
    // Icon, gap and label are centred as one block; the gap is already part of iconWidth.
    double x = pill.center().x() - (textWidth + iconWidth) / 2;
    painter.setPen(labelColor);
    if (!m_icon.isEmpty()) {
        painter.setFont(iconFont);
        painter.drawText(QRectF(x, pill.top(), iconWidth, pill.height()), Qt::AlignVCenter, m_icon);
        x += iconWidth;
    }
    painter.setFont(font);
    painter.drawText(QRectF(x, pill.top(), textWidth + 2, pill.height()), Qt::AlignVCenter, text());
}

// ---- Eyebrow

Eyebrow::Eyebrow(const QString &text, bool pulsingDot, QWidget *parent)
    : Eyebrow(
        text, QColor::fromRgba(W::brandBlue), QColor::fromRgba(0x14005DA9), pulsingDot, parent)
{}

// The text is put in capitals before it is stored, so the size hint, the painting and the
// accessible name all use the same letters.
Eyebrow::Eyebrow(
    const QString &text, QColor color, QColor background, bool pulsingDot, QWidget *parent)
    : QWidget(parent)
    , m_text(webUpper(text))
    , m_color(color)
    , m_background(background)
    , m_dot(pulsingDot)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAccessibleName(m_text);
    if (m_dot) {
        m_pulse = new QVariantAnimation(this);
        m_pulse->setDuration(2000);
        // The opacity goes from 1 to 0.6 and back; equal ends keep the endless loop from jumping
        // where it starts again. The animation is made only for an eyebrow with a dot and belongs
        // to this widget.
        m_pulse->setKeyValueAt(0, 1.0);
        m_pulse->setKeyValueAt(0.5, 0.6);
        m_pulse->setKeyValueAt(1, 1.0);
        m_pulse->setLoopCount(-1);
        connect(m_pulse, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
            m_dotOpacity = value.toDouble();
            update();
        });
        m_pulse->start();
    }
}

namespace {
QFont eyebrowFont()
{
    QFont font = W::display(13, 700, 0);
    // 2.34 px at 13 px type is a tracking of 0.18 em. sizeHint and paintEvent both take this font,
    // so measured and painted widths agree.
    font.setLetterSpacing(QFont::AbsoluteSpacing, 2.34);
    return font;
}
} // namespace

QSize Eyebrow::sizeHint() const
{
    const QFontMetricsF metrics(eyebrowFont());
    // 8 for the dot and 8 for the gap after it, the same 16 that paintEvent steps over. The 28
    // below is 14 on either side and the 4 is spare: 100 px of text with a dot makes 148.
    const double dot = m_dot ? 8 + 8 : 0;
    return {int(std::ceil(metrics.horizontalAdvance(m_text) + dot)) + 28 + 4,
            int(std::ceil(metrics.height())) + 16};
}

void Eyebrow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF pill = rect();
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_background);
    painter.drawRoundedRect(pill, pill.height() / 2, pill.height() / 2);
    double x = 14;
    if (m_dot) {
        QColor halo = QColor::fromRgba(W::green);
        halo.setAlphaF(0.15 * m_dotOpacity);
        painter.setBrush(halo);
        // The halo around the dot reaches from 10 to 26 and so uses half of the gap before the
        // text, which starts at 30.
        painter.drawEllipse(QPointF(x + 4, pill.center().y()), 8, 8);
        QColor dot = QColor::fromRgba(W::green);
        dot.setAlphaF(m_dotOpacity);
        painter.setBrush(dot);
        painter.drawEllipse(QPointF(x + 4, pill.center().y()), 4, 4);
        x += 16;
    }
    painter.setPen(m_color);
    painter.setFont(eyebrowFont());
    painter.drawText(QRectF(x, 0, width() - x, height()), Qt::AlignVCenter, m_text);
}

// ---- Blob

Blob::Blob(double diameter, QColor color, double blur, QWidget *parent)
    : QWidget(parent)
    , m_color(color)
    , m_blur(blur)
{
    // Clicks go through the disc to what lies beneath it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    const int side = int(std::ceil(diameter + 2 * blur));
    setFixedSize(side, side);
}

void Blob::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Takes the blur margin off again: diameter 300 with blur 60 makes a widget 420 wide, and 420
    // - 120 gives back 300.
    paintBlob(painter, QRectF(rect()).center(), width() - 2 * m_blur, m_color, m_blur);
}

void paintBlob(QPainter &painter, QPointF centre, double diameter, QColor color, double blur)
{
    // A radial fade wide enough to stand in for the blur. Clear from 70 % of
    // the radius on: only the tinted disc is drawn.
    const double radius = diameter / 2.0 + blur;
    // The picture covers just the visible disc. Diameter 300 with blur 60 has a radius of 210,
    // tinted up to 147 + 1, so the pixmap is 298 wide instead of 420; the extra pixels leave room
    // for the smoothed edge.
    const double tinted = radius * 0.7 + 1;
    const int side = int(std::ceil(2 * tinted)) + 2;
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatio() : 1.0;
    // A disc looks the same wherever it lies: its fade is computed once and
    // copied (the few discs of the site are kept for the program's life).
    static auto *discs = new QHash<QString, QPixmap>;
    const QString key
        = QStringLiteral("%1:%2:%3@%4").arg(diameter).arg(blur).arg(color.rgba(), 0, 16).arg(ratio);
    // The centre is not in the key, as it only decides where the finished picture is copied.
    // Clearing makes `it` invalid, but the insert below sets it anew before it is used.
    auto it = discs->find(key);
    if (it == discs->end()) {
        if (discs->size() > 64)
            discs->clear();
        QPixmap disc(QSize(side, side) * ratio);
        disc.setDevicePixelRatio(ratio);
        disc.fill(Qt::transparent);
        QPainter into(&disc);
        into.setRenderHint(QPainter::Antialiasing);
        const QPointF middle(side / 2.0, side / 2.0);
        QRadialGradient fill(middle, radius);
        QColor clear = color;
        clear.setAlphaF(0);
        fill.setColorAt(0, color);
        fill.setColorAt(0.7, clear);
        into.setPen(Qt::NoPen);
        into.setBrush(fill);
        into.drawEllipse(middle, tinted, tinted);
        into.end();
        it = discs->insert(key, disc);
    }
    // Half the side is taken off because drawPixmap places the top left corner.
    painter.drawPixmap(centre - QPointF(side / 2.0, side / 2.0), *it);
}

// ---- SectionHead

QList<GradientTitle::Part> titleParts(const QString &lead,
                                      const QString &highlight,
                                      const QString &tail,
                                      const QGradientStops &gradient)
{
    // The joining blanks go into the plain parts, so the gradient spans the highlight alone: "A",
    // "B", "C" become "A ", "B" and " C". An empty lead leaves a lone blank, which layoutFor drops
    // at the line start.
    QList<GradientTitle::Part> parts{{lead + QLatin1Char(' '), {}}, {highlight, gradient}};
    if (!tail.isEmpty())
        parts.append({QLatin1Char(' ') + tail, {}});
    return parts;
}

namespace {
// Lays `layout` out in lines `lineWidth` wide, a leading of `font` apart, as
// QPainter::drawText does; the height they take.
double layOutLines(QTextLayout &layout, int lineWidth, const QFont &font)
{
    // Text, font, formats and options must be set on the layout before this point, because the
    // lines are broken from them.
    const int leading = QFontMetrics(font).leading();
    double height = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // The width decides how much text the line takes, so it has to be set before the height is
        // read and the next line is made.
        line.setLineWidth(lineWidth);
        height = std::ceil(height + leading);
        line.setPosition({0, height});
        height += line.height();
    }
    layout.endLayout();
    return height;
}
} // namespace

// Plain text laid out at one width as QPainter::drawText lays it out.
struct WebLabel::Painted
{
    // Holds no colour, so labels that differ only in colour can share it.
    QTextLayout layout;
    double height = 0;
};

struct WebLabel::Measures
{
    // One entry serves all labels with the same font, text and layout settings; empty optionals
    // are filled on first demand.
    std::optional<QSize> hint;
    std::optional<QSize> minimum;
    QHash<int, int> heights;
    QHash<int, std::shared_ptr<const Painted>> painted;
};

// Gives the shared entry for the label's present state, or null when QLabel has to answer for
// itself. The pointer stays good while m_measures holds the entry, so callers fetch it anew on
// each call.
WebLabel::Measures *WebLabel::measures() const
{
    // A style sheet on the label or on a widget above it can change fonts and spacing in ways the
    // key does not see, so nothing is kept then.
    for (const QWidget *w = this; w; w = w->parentWidget()) {
        if (!w->styleSheet().isEmpty())
            return nullptr;
    }
    const QMargins m = contentsMargins();
    // The settings besides font and text that tell entries apart. A further setting that changes
    // the size or the line breaks has to be added here, or labels would share wrong measures.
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
    // Comparing the state kept from the last call saves building the long key when nothing has
    // changed, which is the usual case in a layout pass.
    if (m_measures && state == m_state && shown == m_text && font() == m_font
        && font().letterSpacing() == m_font.letterSpacing())
        return m_measures.get();
    m_state = state;
    m_text = shown;
    m_font = font();
    QString key = m_font.toString();
    for (int value : state)
        key += QLatin1Char('|') + QString::number(value);
    // The text goes last, so a separator inside it cannot be taken for one of the fields before
    // it.
    key += QLatin1Char('|') + shown;
    static QHash<QString, std::shared_ptr<Measures>> shared;
    std::shared_ptr<Measures> &slot = shared[key];
    if (!slot) {
        // Clearing destroys the entry that `slot` refers to, so this branch looks the key up again
        // and returns without touching `slot`. Labels that hold an older entry keep it alive.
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
    // Dragging a window edge asks for many widths; this keeps the table from growing with each of
    // them.
    if (kept->heights.size() > 64)
        kept->heights.clear();
    return kept->heights[width] = QLabel::heightForWidth(width);
}

void WebLabel::paintEvent(QPaintEvent *event)
{
    // The quick way serves unframed plain text without a buddy. The default indent of -1 passes
    // the test, since without a frame it adds nothing.
    Measures *kept = measures();
    // Right-aligned and justified lines keep the label's own painting.
    if (!kept || textFormat() != Qt::PlainText || buddy() || margin() != 0 || indent() > 0
        || frameWidth() != 0 || text().isEmpty()
        || (alignment() & (Qt::AlignRight | Qt::AlignJustify))) {
        QLabel::paintEvent(event);
        return;
    }
    const QRect box = contentsRect();
    // A null pointer means no layout for this width yet. The local pointer also keeps the layout
    // alive should the table be cleared.
    std::shared_ptr<const Painted> shownText = kept->painted.value(box.width());
    if (!shownText) {
        auto made = std::make_shared<Painted>();
        QTextLayout &layout = made->layout;
        QString shown = text();
        // Line breaks as QPainter::drawText takes them.
        shown.replace(QLatin1Char('\r'), QLatin1Char(' '));
        // QTextLayout starts a new line at a line separator, not at a newline character.
        shown.replace(QLatin1Char('\n'), QChar::LineSeparator);
        layout.setText(shown);
        layout.setFont(font());
        QTextOption option;
        option.setTextDirection(layoutDirection());
        if (!wordWrap())
            option.setFlags(QTextOption::IncludeTrailingSpaces);
        layout.setTextOption(option);
        // Keeps the shaped glyphs after the layout is done, so later paints need not shape the
        // text again.
        layout.setCacheEnabled(true);
        // Without word wrap the line is made so wide that only line separators end it.
        made->height
            = layOutLines(layout, wordWrap() ? std::max(0, box.width()) : 0x01000000, font());
        if (kept->painted.size() > 8)
            kept->painted.clear();
        kept->painted.insert(box.width(), made);
        shownText = std::move(made);
    }
    const Painted &laid = *shownText;
    const Qt::Alignment align = QStyle::visualAlignment(layoutDirection(), alignment());
    double top = box.top();
    // Text 24 high in a box of 40 starts 8 lower when centred. Text taller than the box gives a
    // negative offset, and the clip below cuts what sticks out.
    if (align & Qt::AlignBottom)
        top += box.height() - laid.height;
    else if (align & Qt::AlignVCenter)
        top += (box.height() - laid.height) / 2;
    QPainter painter(this);
    painter.setClipRect(box);
    // The colour is read from the palette at each paint, so a new colour or a disabled label needs
    // no new layout.
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Normal : QPalette::Disabled, foregroundRole()));
    for (int i = 0; i < laid.layout.lineCount(); ++i) {
        const QTextLine line = laid.layout.lineAt(i);
        double left = box.left();
        if (align & Qt::AlignHCenter)
            left += (box.width() - line.horizontalAdvance()) / 2;
        // The line adds its own height within the text to this point, so `top` stays the same for
        // all lines.
        line.draw(&painter, {left, top});
    }
}

QSize WebLabel::sizeHint() const
{
    Measures *kept = measures();
    if (!kept)
        return QLabel::sizeHint();
    // Asked once for all labels that share the entry; a changed text or font leads to another
    // entry, so this value never has to be reset.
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
    // The parent owns the label; without one the caller does.
    auto *label = new WebLabel(text, parent);
    QFont font = W::body(size);
    font.setWeight(QFont::Weight(weight));
    label->setFont(font);
    label->setWordWrap(true);
    // A palette, not a style sheet: hundreds of labels polish much faster.
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor::fromRgba(color));
    label->setPalette(palette);
    // Markup in the text is shown as written, and WebLabel can use its own painting, which takes
    // plain text only.
    label->setTextFormat(Qt::PlainText);
    return label;
}

QLabel *webRichText(const QString &html, double size, QRgb color, QWidget *parent, int weight)
{
    QLabel *label = webText(html, size, color, parent, weight);
    // The format is part of the label's state, so the same string as plain text has its own entry.
    // Measures are still shared, but the painting goes back to QLabel.
    label->setTextFormat(Qt::RichText);
    return label;
}

// ---- WebSpanText

struct WebSpanText::Laid
{
    // Span weights and colours are inside this layout; the base colour and the alignment are not,
    // as paintEvent applies them.
    QTextLayout layout;
    double height = 0;
};

struct WebSpanText::Measures
{
    // The hints depend on the runs and the font, the layouts also on the width they are stored
    // under.
    std::optional<QSize> hint;
    std::optional<QSize> minimum;
    QHash<int, std::shared_ptr<Laid>> laid;
};

WebSpanText::WebSpanText(QList<Span> spans, double size, QRgb color, QWidget *parent)
    : QWidget(parent)
    , m_color(QColor::fromRgba(color))
{
    // Has to come before the key, which starts with this font. The key is built once here, so the
    // runs and the font have to stay as they are afterwards.
    setFont(W::body(size));
    QString key = font().toString();
    for (const Span &span : spans) {
        // A run in the base look gets no format and takes the font and pen of the whole text.
        if (span.weight != 400 || span.color != 0) {
            QTextCharFormat format;
            if (span.weight != 400)
                format.setFontWeight(span.weight);
            if (span.color != 0)
                format.setForeground(QColor::fromRgba(span.color));
            // The start is the length of the text so far, so this must happen before the run is
            // appended: after "Hello " a bold "world" gets start 6 and length 5.
            m_formats.append({int(m_text.size()), int(span.text.size()), format});
        }
        // Span colours belong in the key because they are stored in the shared layout. The base
        // colour is left out, so texts differing only in it share their layouts.
        key += QStringLiteral("|%1:%2:").arg(span.weight).arg(span.color, 0, 16) + span.text;
        m_text += span.text;
    }
    static QHash<QString, std::shared_ptr<Measures>> shared;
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
    // The lines are shifted while painting, so the shared layouts stay as they are and other texts
    // using them are not affected.
    m_alignment = alignment;
    update();
}

// Finds or makes the layout for one width. The reference holds until the table is cleared, which a
// later call for a new width may do, also from another text with the same runs; finish with it
// before asking for another width.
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
    made->height = layOutLines(layout, width, font());
    return **laid.insert(width, std::move(made));
}

int WebSpanText::heightForWidth(int width) const
{
    return int(std::ceil(laidAt(width).height));
}

QSize WebSpanText::sizeHint() const
{
    if (!m_measures->hint) {
        // A width no text reaches puts everything on one line, whose natural width is the
        // preferred one.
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
        // At a width of 1 no two words share a line, so each line's natural width is that of one
        // word: 30, 72 and 41 give 72.
        double widest = 0;
        for (int i = 0; i < words.layout.lineCount(); ++i)
            widest = std::max(widest, words.layout.lineAt(i).naturalTextWidth());
        const int width = int(std::ceil(widest));
        // May clear the table and with it `words`, so it comes after the loop that reads the
        // lines.
        m_measures->minimum = QSize(width, heightForWidth(width));
    }
    return *m_measures->minimum;
}

void WebSpanText::paintEvent(QPaintEvent *)
{
    const Laid &laid = laidAt(width());
    QPainter painter(this);
    // The pen colours the runs without a colour of their own; a run's format overrides it.
    painter.setPen(m_color);
    for (int i = 0; i < laid.layout.lineCount(); ++i) {
        const QTextLine line = laid.layout.lineAt(i);
        double left = 0;
        if (m_alignment & Qt::AlignHCenter)
            left = (width() - line.naturalTextWidth()) / 2;
        else if (m_alignment & Qt::AlignRight)
            left = width() - line.naturalTextWidth();
        line.draw(&painter, {left, 0});
    }
}

SectionHead::SectionHead(Texts texts, QWidget *parent)
    : QWidget(parent)
    , m_title(new GradientTitle(titleParts(texts.lead, texts.highlight, texts.tail), this))
{
    setObjectName(QStringLiteral("sectionHead"));
    // Keeps the head to a readable column on wide windows, whatever width the page offers.
    setMaximumWidth(760);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(new Eyebrow(texts.eyebrow, false, this), 0, Qt::AlignHCenter);
    column->addSpacing(18);
    m_title->setLineHeight(1.15);
    column->addWidget(m_title);
    // Without a subtitle the gap above it is left out too, so the head ends at the title.
    if (!texts.subtitle.isEmpty()) {
        column->addSpacing(14);
        QLabel *subtitle = webText(texts.subtitle, 18, W::bodyGrey, this);
        subtitle->setAlignment(Qt::AlignHCenter);
        column->addWidget(subtitle);
    }
    applyWidth();
}

void SectionHead::applyWidth()
{
    // The size is 4 percent of the window width: 28 up to 700, 40 at 1000, and 46 from 1150 on. It
    // follows the window, not the head, whose own width stops at 760.
    m_title->setTitleFont(W::display(W::clampFont(this, 28, 4, 46)));
}

void SectionHead::resizeEvent(QResizeEvent *event)
{
    // At an unchanged window width setTitleFont returns at once, which keeps this from setting off
    // one resize after another.
    applyWidth();
    QWidget::resizeEvent(event);
}

bool SectionHead::event(QEvent *event)
{
    // The head can be built before it is placed in its window, so the width is read again when it
    // is shown.
    if (event->type() == QEvent::Show)
        applyWidth();
    return QWidget::event(event);
}
