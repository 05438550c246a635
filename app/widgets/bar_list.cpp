/*
 * Draws labelled bars as rows or columns and animates them when the data changes. setBars stores
 * the bars and starts m_grow, whose ticks move m_grown from 0 to 1 and ask for a repaint.
 * paintEvent takes its rectangles from rowBar or columnBar, which scale a bar's length by shown().
 * barRect uses the same two helpers at growth 1, so it gives the final place even mid-animation.
 * setTransition has to come before the setBars call whose old shares should be kept.
 */
#include "bar_list.h"

#include "core/navigation/ui_animations.h"
#include "theme/app_theme.h"

#include <QHelpEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>

#include <algorithm>
#include <cmath>

namespace {
constexpr int kBarRowGap = 6;
constexpr int kBarValueWidth = 84;
constexpr int kBarColumnLabel = 22;
constexpr int kBarTopValue = 18; // room over the tallest column for its value
constexpr int kBarPairGap = 2;

void fillBar(QPainter &p, const QRectF &r, const QColor &c)
{
    if (r.width() <= 0 || r.height() <= 0)
        return;
    // Half the shorter side caps the radius so that neighbouring corners can't overlap: a bar 3 px
    // wide gets 1.5 instead of 4.
    const double radius = std::min({4.0, r.width() / 2, r.height() / 2});
    QPainterPath path;
    path.addRoundedRect(r, radius, radius);
    p.fillPath(path, c);
}
// Rounded at the top only, the colour fading to 60 % towards the top.
void fillTopRounded(QPainter &p, const QRectF &r, const QColor &c)
{
    if (r.width() <= 0 || r.height() <= 0)
        return;
    // Only the top corners are round, so the radius may use the full height: a bar 32 wide and 3
    // high gets 3, where fillBar would take 1.5.
    const double radius = std::min({4.0, r.width() / 2, r.height()});
    QPainterPath path;
    path.moveTo(r.bottomLeft());
    path.lineTo(r.left(), r.top() + radius);
    path.quadTo(r.topLeft(), QPointF(r.left() + radius, r.top()));
    path.lineTo(r.right() - radius, r.top());
    path.quadTo(r.topRight(), QPointF(r.right(), r.top() + radius));
    path.lineTo(r.bottomRight());
    path.closeSubpath();
    QLinearGradient g(r.bottomLeft(), r.topLeft());
    QColor top = c;
    // Scales the colour's own alpha, so a colour at 0.5 ends at 0.3 instead of turning more
    // opaque.
    top.setAlphaF(c.alphaF() * 0.6f);
    g.setColorAt(0, c);
    g.setColorAt(1, top);
    p.fillPath(path, g);
}
} // namespace

BarList::BarList(Direction direction, QWidget *parent)
    : QWidget(parent)
    , m_direction(direction)
    , m_extent(direction == Direction::rows ? 26 : 180)
{
    setObjectName(QStringLiteral("barList"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_grow.setStartValue(0.0);
    m_grow.setEndValue(1.0);
    m_grow.setEasingCurve(QEasingCurve::OutCubic);
    connect(&m_grow, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) {
        m_grown = v.toDouble();
        update();
    });
}

void BarList::setBars(QList<Bar> bars)
{
    // The shares on screen are read before m_bars and m_from are replaced, since shown() works
    // from both. A change in mid-animation thus goes on from where the bars stand.
    QList<std::pair<double, double>> from;
    if (m_transition > 0) {
        for (int i = 0; i < m_bars.size(); ++i)
            from.append({shown(i, 0, m_grown), shown(i, 1, m_grown)});
    }
    m_bars = std::move(bars);
    m_from = std::move(from);
    // start() does nothing on a running animation, so it is stopped first to begin again from 0.
    m_grow.stop();
    if (UiAnimations::enabled() && !m_bars.isEmpty()) {
        m_grown = 0;
        m_grow.setDuration(UiAnimations::duration(m_transition > 0 ? m_transition : 450));
        m_grow.start();
    } else {
        m_grown = 1;
    }
    updateGeometry();
    update();
}

void BarList::setColors(const QColor &first, const QColor &second)
{
    m_first = first;
    m_second = second;
    update();
}

// The second series counts in reference() while shown, so switching it can rescale the first
// series' bars.
void BarList::setSecondSeries(bool shown)
{
    m_secondSeries = shown;
    update();
}

void BarList::setReference(double reference)
{
    // NaN, infinity and negative numbers become 0, which hands the scale back to the largest
    // value.
    m_reference = std::isfinite(reference) ? std::max(0.0, reference) : 0;
    update();
}

void BarList::setBarExtent(int px)
{
    m_extent = std::max(4, px);
    updateGeometry();
    update();
}

void BarList::setLabelWidth(int px)
{
    m_labelWidth = std::max(0, px);
    update();
}

void BarList::setBarWidth(int px)
{
    m_barWidth = std::max(0, px);
    update();
}

void BarList::setFadeToTop(bool on)
{
    m_fadeToTop = on;
    update();
}

void BarList::setValuesOnTop(bool on)
{
    m_valuesOnTop = on;
    update();
}

void BarList::setTransition(int ms)
{
    m_transition = std::max(0, ms);
}

double BarList::shown(int index, int series, double grown) const
{
    if (index < 0 || index >= m_bars.size())
        return 0;
    const Bar &b = m_bars.at(index);
    const double to = fraction(series == 0 ? b.value : b.second);
    if (m_transition <= 0)
        return to * grown;
    // Old and new bars are paired by index, not by label; one beyond the old count grows from 0.
    // Going from 0.8 to 0.4, a bar shows 0.6 at growth 0.5.
    const double from = index < m_from.size() ? (series == 0 ? m_from[index].first : m_from[index].second) : 0.0;
    return from + (to - from) * grown;
}

double BarList::reference() const
{
    if (m_reference > 0)
        return m_reference;
    double top = 0;
    for (const Bar &b : m_bars) {
        if (std::isfinite(b.value))
            top = std::max(top, b.value);
        if (m_secondSeries && std::isfinite(b.second))
            top = std::max(top, b.second);
    }
    return top;
}

double BarList::fraction(double value) const
{
    const double ref = reference();
    // Avoids dividing by zero when no value is positive. Otherwise, with a reference of 200, 50
    // gives 0.25, 300 is cut to 1 and -10 to 0.
    if (!(ref > 0) || !std::isfinite(value))
        return 0;
    return std::clamp(value / ref, 0.0, 1.0);
}

int BarList::bandWidth() const
{
    // Whole pixels: 7 bars in 300 px get 42 each, and the 6 left over stay free at the right.
    return m_bars.isEmpty() ? 0 : width() / int(m_bars.size());
}

QRectF BarList::rowBar(int index, int series, double grown) const
{
    const double top = index * (m_extent + kBarRowGap);
    const double left = m_labelWidth + 8;
    // The 16 is 8 px on both sides of the bar. A width of 400 with labels of 110 starts the bar at
    // 118 and leaves it 190 px.
    const double room = std::max(0, width() - m_labelWidth - 16 - kBarValueWidth);
    // A pair shares the row: 26 px gives two bars of 12 with the gap of 2 between them. A single
    // bar takes half the height, 13 px, and is centred.
    const double thick = m_secondSeries ? (m_extent - kBarPairGap) / 2.0 : m_extent * 0.5;
    const double y = m_secondSeries ? top + series * (thick + kBarPairGap)
                                    : top + (m_extent - thick) / 2;
    const double f = shown(index, series, grown);
    return f > 0 ? QRectF(left, y, room * f, thick) : QRectF();
}

QRectF BarList::columnBar(int index, int series, double grown) const
{
    const int band = bandWidth();
    // Bars keep a readable width on a wide page instead of filling their band.
    const double widest = m_secondSeries ? 2 * 26 + kBarPairGap : 32;
    // A set bar width is used as it is, whatever the band. Otherwise a band of 30 px gives 18, and
    // one of 100 px is held at 32, or at 54 for a pair (26 per bar).
    const double inner = m_barWidth > 0 ? (m_secondSeries ? 2 * m_barWidth + kBarPairGap : m_barWidth)
                                        : std::clamp(band * 0.6, 2.0, std::max(2.0, widest));
    const double each = m_secondSeries ? (inner - kBarPairGap) / 2 : inner;
    const double x = index * band + (band - inner) / 2
                     + (m_secondSeries ? series * (each + kBarPairGap) : 0);
    // Bars stand on the line y = m_extent and grow upwards. With values on top, 180 px leaves 162
    // for them, so a full bar starts at 18, below its text.
    const double area = m_valuesOnTop ? std::max(0, m_extent - kBarTopValue) : m_extent;
    const double h = area * shown(index, series, grown);
    return h > 0 ? QRectF(x, m_extent - h, each, h) : QRectF();
}

QRectF BarList::barRect(int index, int series) const
{
    if (index < 0 || index >= m_bars.size() || (series == 1 && !m_secondSeries))
        return {};
    return m_direction == Direction::rows ? rowBar(index, series, 1) : columnBar(index, series, 1);
}

int BarList::heightForWidth(int) const
{
    // The width plays no part, which is why the size hints can pass 0. Three rows of 26 px need 78
    // + 12 = 90, as the last has no gap below it.
    if (m_direction == Direction::columns)
        return m_extent + kBarColumnLabel;
    const int n = int(m_bars.size());
    return n == 0 ? 0 : n * m_extent + (n - 1) * kBarRowGap;
}

QSize BarList::sizeHint() const
{
    return {m_direction == Direction::rows ? 320 : std::max(240, int(m_bars.size()) * 28),
            heightForWidth(0)};
}

QSize BarList::minimumSizeHint() const
{
    return {m_direction == Direction::rows ? 200 : int(m_bars.size()) * 10, heightForWidth(0)};
}

void BarList::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QFont small = font();
    small.setPixelSize(12);
    const QFontMetrics fm(small);
    for (int i = 0; i < m_bars.size(); ++i) {
        const Bar &b = m_bars.at(i);
        const QColor first = b.color.isValid()   ? b.color
                             : m_first.isValid() ? m_first
                                                 : AppTheme::primary();
        const QColor second = m_second.isValid() ? m_second : first.lighter(150);
        if (m_direction == Direction::rows) {
            const QRectF row(0, i * (m_extent + kBarRowGap), width(), m_extent);
            p.setFont(small);
            p.setPen(AppTheme::textGray());
            p.drawText(QRectF(row.left(), row.top(), m_labelWidth, row.height()),
                       Qt::AlignVCenter | Qt::AlignLeft,
                       fm.elidedText(b.label, Qt::ElideRight, m_labelWidth));
            // The track under the bar, a light tint of its colour.
            QColor track = first;
            track.setAlphaF(0.15f);
            // Taken at growth 1, so the track keeps still while the bar grows over it. A bar
            // without length has no rectangle to copy and gets a track of 6 px in the middle of
            // the row.
            const QRectF full = rowBar(i, 0, 1);
            const double room = std::max(0, width() - m_labelWidth - 16 - kBarValueWidth);
            fillBar(p, QRectF(m_labelWidth + 8, full.isEmpty() ? row.center().y() - 3 : full.top(),
                                  room, full.isEmpty() ? 6 : full.height()),
                        track);
            fillBar(p, rowBar(i, 0, m_grown), first);
            if (m_secondSeries)
                fillBar(p, rowBar(i, 1, m_grown), second);
            QFont bold = small;
            bold.setBold(true);
            p.setFont(bold);
            p.setPen(AppTheme::textDark());
            p.drawText(QRectF(width() - kBarValueWidth, row.top(), kBarValueWidth, row.height()),
                       Qt::AlignVCenter | Qt::AlignRight,
                       QFontMetrics(bold).elidedText(b.valueText, Qt::ElideLeft, kBarValueWidth));
        } else {
            const auto column = [&](int series, const QColor &c) {
                const QRectF r = columnBar(i, series, m_grown);
                if (!m_fadeToTop)
                    return fillBar(p, r, c);
                fillTopRounded(p, r, c);
            };
            column(0, first);
            if (m_secondSeries)
                column(1, second);
            p.setFont(small);
            p.setPen(AppTheme::textGray());
            const int band = bandWidth();
            if (m_valuesOnTop) {
                const QRectF bar = columnBar(i, 0, m_grown);
                // The text rides on the first series' bar as it grows, and sits just over the base
                // line when there is no bar.
                const double top = bar.isEmpty() ? m_extent : bar.top();
                p.drawText(QRectF(i * band, top - kBarTopValue, band, kBarTopValue - 2),
                           Qt::AlignHCenter | Qt::AlignBottom, fm.elidedText(b.valueText, Qt::ElideRight, band));
            }
            p.drawText(QRectF(i * band, m_extent + 4, band, kBarColumnLabel - 4),
                       Qt::AlignHCenter | Qt::AlignTop,
                       fm.elidedText(b.label, Qt::ElideRight, band));
        }
    }
}

bool BarList::event(QEvent *e)
{
    if (e->type() == QEvent::ToolTip) {
        const auto *help = static_cast<QHelpEvent *>(e);
        for (int i = 0; i < m_bars.size(); ++i) {
            // The whole row or band answers, not just the bar, so short and empty bars are easy to
            // hit; the gap between rows does not.
            const bool inRow = m_direction == Direction::rows
                                   ? QRectF(0, i * (m_extent + kBarRowGap), width(), m_extent)
                                         .contains(help->pos())
                                   : QRectF(i * bandWidth(), 0, bandWidth(), height())
                                         .contains(help->pos());
            if (inRow && !m_bars.at(i).valueText.isEmpty()) {
                QToolTip::showText(help->globalPos(),
                                   m_bars.at(i).label + QStringLiteral(": ")
                                       + m_bars.at(i).valueText,
                                   this);
                return true;
            }
        }
        // No bar with a value text is under the pointer: a tip still open is closed, and the
        // ignored event can go on to the parent.
        QToolTip::hideText();
        e->ignore();
        return true;
    }
    return QWidget::event(e);
}
