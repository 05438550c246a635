/*
 * Draws a whole list of posts as cards in one widget, with no child widget per card. geometryAt()
 * turns the width into card sizes, and the height, the card rectangles, the hit test and the
 * painting all build on it, so a change to the arrangement must be made in each of them alike. Row
 * 0 may be a featured card across the full width, with the grid starting at row 1. Mouse moves set
 * the hovered row, a timer moves the hover values, and a click emits activated() with the row.
 */
#include "blog_post_grid.h"

#include "blog_post_list_model.h"
#include "core/navigation/ui_animations.h"
#include "widgets/network_image_cache.h"

#include <QEasingCurve>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

BlogPostGrid::BlogPostGrid(BlogPostListModel *model, Spec spec, QWidget *parent)
    : QWidget(parent)
    , m_model(model)
    , m_spec(spec)
    , m_delegate(spec.grid, this)
{
    setObjectName(QStringLiteral("blogPostGrid"));
    // Without tracking, moves arrive only while a button is held and hover would not work.
    setMouseTracking(true);
    setAttribute(Qt::WA_Hover);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    connect(m_model, &QAbstractItemModel::modelReset, this, &BlogPostGrid::relayout);
    connect(m_model, &QAbstractItemModel::rowsInserted, this, &BlogPostGrid::relayout);
    connect(&NetworkImageCache::instance(),
            &NetworkImageCache::finished,
            this,
            [this](const QString &url) {
                if (m_model->showsImage(url))
                    update();
            });
    m_hoverTimer.setInterval(16);
    connect(&m_hoverTimer, &QTimer::timeout, this, &BlogPostGrid::stepHover);
}

void BlogPostGrid::setSpec(Spec spec)
{
    m_spec = spec;
    relayout();
}

void BlogPostGrid::relayout()
{
    // Hover values are kept by row number, and after a model change a row may be another post. A
    // running timer finds nothing left to move and stops itself.
    m_hover.clear();
    m_hovered = -1;
    // The minimum height makes a surrounding scroll area give the grid its full height.
    setMinimumHeight(heightForWidth(width()));
    updateGeometry();
    update();
}

void BlogPostGrid::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const int wanted = heightForWidth(width());
    // Set only on a real change, as a new minimum height makes the parent lay out again and can
    // lead back here.
    if (minimumHeight() != wanted)
        setMinimumHeight(wanted);
}

BlogPostGrid::Geometry BlogPostGrid::geometryAt(int width) const
{
    Geometry g;
    const int columns = qMax(1, m_spec.columns);
    // The gaps are taken off first and the rest is shared: 376 wide with 2 columns and spacing 12
    // gives 182. A remainder stays free at the right, and a very narrow widget still gets 1 pixel.
    g.cardWidth = qMax(1, (width - (columns - 1) * m_spec.spacing) / columns);
    g.cardHeight = BlogCardDelegate::cardHeight(m_spec.grid, g.cardWidth, m_spec.aspect);
    if (m_spec.featured && !m_model->isEmpty())
        g.featuredHeight
            = BlogCardDelegate::cardHeight(*m_spec.featured, width, 0, &m_model->post(0));
    return g;
}

// Example with 6 posts, a featured card 300 high, 2 columns, cards 200 high and spacing 12: five
// grid posts need (5 + 1) / 2 = 3 rows, so 300 + 12 + 600 + 24 + 8 = 944.
int BlogPostGrid::heightForWidth(int width) const
{
    const int count = int(m_model->size());
    if (count == 0 || width <= 0)
        return 0;
    const Geometry g = geometryAt(width);
    const int gridCount = m_spec.featured ? count - 1 : count;
    int height = m_spec.featured ? g.featuredHeight : 0;
    if (gridCount > 0) {
        const int rows = (gridCount + m_spec.columns - 1) / qMax(1, m_spec.columns);
        if (m_spec.featured)
            height += m_spec.spacing;
        height += rows * g.cardHeight + (rows - 1) * m_spec.spacing;
    }
    return height + 8; // room for the hovered card's shadow
}

QSize BlogPostGrid::sizeHint() const
{
    // Before the first layout there is no width, and a height for 0 would be 0.
    const int w = width() > 0 ? width() : 600;
    return {w, heightForWidth(w)};
}

QRect BlogPostGrid::cardRect(int row) const
{
    if (row < 0 || row >= m_model->size())
        return {};
    const Geometry g = geometryAt(width());
    if (m_spec.featured) {
        if (row == 0)
            return {0, 0, width(), g.featuredHeight};
        --row;
    }
    const int top = m_spec.featured ? g.featuredHeight + m_spec.spacing : 0;
    const int columns = qMax(1, m_spec.columns);
    const int r = row / columns;
    const int c = row % columns;
    return {c * (g.cardWidth + m_spec.spacing),
            top + r * (g.cardHeight + m_spec.spacing),
            g.cardWidth,
            g.cardHeight};
}

int BlogPostGrid::rowAt(const QPoint &point) const
{
    const int count = int(m_model->size());
    if (count == 0)
        return -1;
    const Geometry g = geometryAt(width());
    int first = 0;
    int y = point.y();
    if (m_spec.featured) {
        if (y < g.featuredHeight)
            return 0;
        y -= g.featuredHeight + m_spec.spacing;
        first = 1;
    }
    if (y < 0)
        return -1;
    const int columns = qMax(1, m_spec.columns);
    const int r = y / (g.cardHeight + m_spec.spacing);
    const int c = point.x() / (g.cardWidth + m_spec.spacing);
    if (c >= columns)
        return -1;
    const int row = first + r * columns + c;
    // The division counts the gap as part of the card before it: with cards 182 wide and spacing
    // 12, x = 188 gives column 0 although that card ends at 181. The rectangle test turns such
    // points into -1, as does the row limit for the free places in the last line.
    return row < count && cardRect(row).contains(point) ? row : -1;
}

void BlogPostGrid::paintEvent(QPaintEvent *event)
{
    QPainter p(this);
    const int count = int(m_model->size());
    m_lastPainted = 0;
    if (count == 0)
        return;
    // Widened because a hovered card is drawn beyond its rectangle, so a neighbour just outside
    // the exposed strip can reach into it.
    const QRect exposed = event->rect().adjusted(0, -12, 0, 12);
    const Geometry g = geometryAt(width());
    const int columns = qMax(1, m_spec.columns);
    const int top = m_spec.featured ? g.featuredHeight + m_spec.spacing : 0;
    const int first = m_spec.featured ? 1 : 0;
    QList<int> rows;
    if (m_spec.featured && exposed.top() < g.featuredHeight)
        rows.append(0);
    const int step = g.cardHeight + m_spec.spacing;
    const int firstLine = qMax(0, (exposed.top() - top) / qMax(1, step));
    const int lastLine = qMax(0, (exposed.bottom() - top) / qMax(1, step));
    for (int line = firstLine; line <= lastLine; ++line) {
        for (int c = 0; c < columns; ++c) {
            const int row = first + line * columns + c;
            if (row >= first && row < count)
                rows.append(row);
        }
    }
    static const QEasingCurve ease(QEasingCurve::OutCubic);
    // The hovered card last, so that it lies over its neighbours.
    std::stable_sort(rows.begin(), rows.end(), [this](int a, int b) {
        // Rows without an entry count as 0, and the stable sort keeps them in list order.
        return m_hover.value(a) < m_hover.value(b);
    });
    for (int row : std::as_const(rows)) {
        const QRect r = cardRect(row);
        if (!r.intersects(exposed))
            continue;
        const bool featured = m_spec.featured && row == 0;
        BlogCardDelegate::paintCard(p,
                                    QRectF(r),
                                    m_model->post(row),
                                    featured ? *m_spec.featured : m_spec.grid,
                                    ease.valueForProgress(m_hover.value(row)));
        ++m_lastPainted;
    }
}

void BlogPostGrid::setHovered(int row)
{
    if (row == m_hovered)
        return;
    m_hovered = row;
    setCursor(row >= 0 ? Qt::PointingHandCursor : Qt::ArrowCursor);
    // With animations off the card takes its final state at once and the timer is not used.
    if (!UiAnimations::enabled()) {
        m_hover.clear();
        if (row >= 0)
            m_hover.insert(row, 1);
        update();
        return;
    }
    // A card still fading out keeps its value and rises again from there. The card just left stays
    // in the map so that stepHover() can fade it.
    if (row >= 0 && !m_hover.contains(row))
        m_hover.insert(row, 0);
    m_hoverTimer.start();
}

void BlogPostGrid::stepHover()
{
    // One tick's share of a 200 ms fade: 0.08, so a full fade takes 13 ticks, the last one cut off
    // at the limit.
    const double delta = 16.0 / 200;
    bool moving = false;
    for (auto it = m_hover.begin(); it != m_hover.end();) {
        const double target = it.key() == m_hovered ? 1 : 0;
        const double before = it.value();
        it.value() = target > before ? qMin(1.0, before + delta) : qMax(0.0, before - delta);
        // Only the card and a border around it are repainted, enough for its growth and shadow.
        update(cardRect(it.key()).adjusted(-24, -24, 24, 24));
        moving = moving || it.value() != target;
        // Faded cards leave the map; erase() returns the next entry, so the loop must not advance
        // as well.
        if (it.value() == 0 && target == 0)
            it = m_hover.erase(it);
        else
            ++it;
    }
    if (!moving)
        m_hoverTimer.stop();
}

void BlogPostGrid::mouseMoveEvent(QMouseEvent *event)
{
    setHovered(rowAt(event->position().toPoint()));
    QWidget::mouseMoveEvent(event);
}

void BlogPostGrid::leaveEvent(QEvent *event)
{
    setHovered(-1);
    QWidget::leaveEvent(event);
}

void BlogPostGrid::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        const int row = rowAt(event->position().toPoint());
        // A release in a gap or past the last card gives -1 and opens nothing.
        if (row >= 0)
            Q_EMIT activated(row);
    }
    QWidget::mouseReleaseEvent(event);
}
