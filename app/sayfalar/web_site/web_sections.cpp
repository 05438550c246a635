/*
 * Provides the building blocks of the web sections and the scroll area that makes them on demand.
 * A LazySection holds room with a remembered or estimated height until WebScrollArea has it built:
 * when it nears the view, in idle turns after the first frame, or on the way to a scroll target.
 * Building changes heights, so fitContent resizes the content, builds what came into view and puts
 * a held target back in place. SectionWrap and RowsGrid adapt to the window on show and on resize,
 * while cards, tiles and FAQ entries paint themselves.
 */
#include "web_sections.h"

#include "web_tokens.h"

#include "widgets/responsive/widget_breakpoints.h"

#include <QCoreApplication>
#include <QEnterEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>
#include <QVariantAnimation>

#include <utility>

#include <algorithm>
#include <cmath>

// Tags go first, then two entities are decoded; others stay as written. "<b>A&amp;B</b>&nbsp;"
// becomes "A&B". A tag leaves no space behind, so "a<br>b" becomes "ab".
QString stripHtml(const QString &html)
{
    static const QRegularExpression tag(QStringLiteral("<[^>]+>"));
    QString text = html;
    text.remove(tag);
    text.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    text.replace(QStringLiteral("&nbsp;"), QStringLiteral(" "));
    return text.trimmed();
}

// Caps the child at maxWidth and centres it. The child has the only stretch factor and takes all
// the width up to its maximum; what is left goes to the two spacers. A cap of 760 in a 1000 wide
// row leaves 120 on each side. The child's own maximum width and horizontal policy are
// overwritten.
QWidget *centeredRow(QWidget *child, int maxWidth, QWidget *parent)
{
    auto *row = new QWidget(parent);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    child->setParent(row);
    child->setMaximumWidth(maxWidth);
    child->setSizePolicy(QSizePolicy::Expanding, child->sizePolicy().verticalPolicy());
    layout->addStretch(0);
    layout->addWidget(child, 1);
    layout->addStretch(0);
    return row;
}

// ---- LazySection

namespace {
// Heights the sections had at each width, by section key: a page made again
// holds exactly the room it will take.
QHash<int, int> &lazySectionHeights(const QString &key)
{
    // Lives as long as the process. An unknown key gets an empty entry, and that insertion may
    // move the others, so a returned reference must not be kept across another call.
    static QHash<QString, QHash<int, int>> known;
    return known[key];
}
} // namespace

// m_build doubles as the state: while it is set the section is a placeholder, and ensureBuilt
// empties it for good.
LazySection::LazySection(std::function<QWidget *()> build,
                         QString key,
                         Estimate estimate,
                         QWidget *parent)
    : QWidget(parent)
    , m_build(std::move(build))
    , m_key(std::move(key))
    , m_estimate(std::move(estimate))
{
    // No layout until made: a layout item would ask the empty layout, not
    // this widget, for its height.
}

// Makes the section on the first call and returns the same widget on later ones. The build
// function must return a widget, as the result is used unchecked.
QWidget *LazySection::ensureBuilt()
{
    if (!m_build)
        return m_content;
    // Emptied before it runs, so a call that comes back here during the build does not build a
    // second time; it gets m_content as it stands.
    const auto build = std::exchange(m_build, {});
    m_content = build();
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_content);
    // A layout shows a child added to a visible widget only from the event loop, and skips it
    // while hidden. Showing it now lets the next layout pass count its height.
    if (isVisible())
        m_content->show();
    // The height now comes from the layout and no longer from the placeholder, so the parent has
    // to ask again.
    updateGeometry();
    return m_content;
}

// Straight lines between three measured heights, flat below 500 and above 1400. With 600, 400 and
// 300, a width of 700 gives 600 - 200 * 200 / 400 = 500 and 1150 gives 400 - 100 * 250 / 500 =
// 350. Multiplying before dividing keeps the integer steps fine.
LazySection::Estimate LazySection::measuredAt(int at500, int at900, int at1400)
{
    return [at500, at900, at1400](int width) {
        if (width <= 900)
            return at500 + (at900 - at500) * (std::max(width, 500) - 500) / 400;
        return at900 + (at1400 - at900) * (std::min(width, 1400) - 900) / 500;
    };
}

// A height measured at exactly this width wins over the estimate. Sections with the same key share
// their measurements, so a key must stand for one kind of content.
int LazySection::placeholderHeight(int width) const
{
    const QHash<int, int> &known = lazySectionHeights(m_key);
    if (const auto it = known.constFind(width); it != known.constEnd())
        return it.value();
    return std::max(0, m_estimate(width));
}

bool LazySection::hasHeightForWidth() const
{
    // The placeholder has no layout, and without one QWidget would answer false and the parent
    // would never ask for the height.
    return m_build ? true : QWidget::hasHeightForWidth();
}

int LazySection::heightForWidth(int width) const
{
    return m_build ? placeholderHeight(width) : QWidget::heightForWidth(width);
}

QSize LazySection::sizeHint() const
{
    // Width 0 keeps the placeholder from widening the page. The height is for the width it has
    // now.
    return m_build ? QSize(0, placeholderHeight(width())) : QWidget::sizeHint();
}

QSize LazySection::minimumSizeHint() const
{
    // Equal to the size hint, so a layout cannot squeeze the reserved room.
    return m_build ? QSize(0, placeholderHeight(width())) : QWidget::minimumSizeHint();
}

void LazySection::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Only the size of a built section is worth remembering; a placeholder would store its own
    // guess.
    if (m_build || width() <= 0)
        return;
    QHash<int, int> &known = lazySectionHeights(m_key);
    // Dragging the window edge brings a new width at every step. Once 65 widths are stored the
    // next new one empties the table, while a known width is just updated.
    if (known.size() > 64 && !known.contains(width()))
        known.clear();
    known.insert(width(), height());
}

// ---- WebScrollArea

WebScrollArea::WebScrollArea(QWidget *parent)
    : QScrollArea(parent)
{
    setObjectName(QStringLiteral("webScroll"));
    setFrameShape(QFrame::NoFrame);
    // fitContent sizes the content itself, from its height at the viewport's width.
    setWidgetResizable(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A bar that came and went with the content's height would change the viewport's width, and
    // with it the heights just measured.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { buildNearView(); });
    // Taking hold of the bar ends the hold on a scroll target, so the page does not pull back.
    connect(verticalScrollBar(), &QScrollBar::sliderPressed, this, [this] { m_target.clear(); });
}

// The filter matters as much as the widget: sections that join later, or change height, are
// noticed only through eventFilter.
void WebScrollArea::setContent(QWidget *content)
{
    setWidget(content);
    content->installEventFilter(this);
    m_lazyKnown = false;
    fitContent();
}

// Builds the lazy sections down to and including `last`, so that everything above it has its real
// height. If `last` is null or not one of them, all are built.
void WebScrollArea::buildSections(const QWidget *last)
{
    for (LazySection *section : lazySections()) {
        section->ensureBuilt();
        if (section == last)
            break;
    }
    if (QWidget *content = widget()) {
        // Positions are read right after: every pending layout runs now.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        if (content->layout())
            content->layout()->activate();
        fitContent();
    }
}

// Runs on every scroll step and after every fit. It does nothing while hidden, because the
// sections have no settled positions then.
void WebScrollArea::buildNearView()
{
    QWidget *content = widget();
    if (!content || lazySections().isEmpty() || !isVisible())
        return;
    if (content->layout())
        content->layout()->activate();
    // What is in view is made at once; once the first frame is shown, a
    // screen of room below it too, ahead of the scroll.
    const int ahead = m_settled ? 2 : 1;
    // With a scroll offset of 500 and a viewport 800 high the limit is 1300 before the first frame
    // and 2100 after it.
    const int bottom = verticalScrollBar()->value() + ahead * viewport()->height();
    bool made = false;
    for (LazySection *section : lazySections()) {
        if (section->isBuilt())
            continue;
        // Not placed by a layout pass yet, or placed before what is above it
        // took its sizes for the window on showing: positions are read on
        // the next pass.
        if (section->height() == 0 || !section->isVisible())
            break;
        // There is no upper limit: placeholders above the view are built too, so they cannot
        // change height later and shift what is on screen.
        if (section->y() < bottom) {
            section->ensureBuilt();
            made = true;
        }
    }
    // What was made takes its sizes for the window as it shows: its layouts
    // settle now, before the frame that shows it.
    if (made) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        content->layout()->activate();
        // Leads back into this function, since shorter sections may have let others into view. It
        // comes to an end because each round builds at least one section.
        fitContent();
    }
}

// Builds one remaining section and queues itself for the next. The chain ends when all are built
// or the area is hidden; in the second case the next showEvent starts it again.
void WebScrollArea::buildNextIdle()
{
    m_idleQueued = false;
    m_settled = true;
    const QList<LazySection *> &lazy = lazySections();
    const auto next = std::find_if(
        lazy.cbegin(), lazy.cend(), [](const LazySection *s) { return !s->isBuilt(); });
    // m_idleQueued is already false here, which is what allows showEvent to start a new chain.
    if (next == lazy.cend() || !isVisible())
        return;
    (*next)->ensureBuilt();
    m_idleQueued = true;
    // One section per turn: input and painting come in between.
    QTimer::singleShot(0, this, &WebScrollArea::buildNextIdle);
}

void WebScrollArea::showEvent(QShowEvent *event)
{
    QScrollArea::showEvent(event);
    // The flag keeps a second show from starting another chain beside one still running.
    if (!m_idleQueued && !lazySections().isEmpty()) {
        m_idleQueued = true;
        // After the first frame: the visible part is painted before the rest is made.
        QTimer::singleShot(30, this, &WebScrollArea::buildNextIdle);
    }
}

// Gives the content the viewport's width and the height it needs there, but at least the
// viewport's height: in a viewport of 1000 x 800, a need of 500 gives 1000 x 800 and a need of
// 3000 gives 1000 x 3000.
void WebScrollArea::fitContent()
{
    QWidget *content = widget();
    if (!content)
        return;
    if (!m_refitQueued) {
        // A section deeper down may still have a height queued: once the
        // event loop is idle, every height is current and read again.
        m_refitQueued = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                // Cleared first, so that the fitContent call below can queue another check. The
                // checks stop once the measured size matches the actual one.
                m_refitQueued = false;
                QWidget *shown = widget();
                if (!shown)
                    return;
                const int width = viewport()->width();
                const int height = shown->hasHeightForWidth() ? shown->heightForWidth(width)
                                                              : shown->sizeHint().height();
                if (shown->size() != QSize(width, std::max(height, viewport()->height())))
                    fitContent();
            },
            Qt::QueuedConnection);
    }
    const int width = viewport()->width();
    const int height = content->hasHeightForWidth() ? content->heightForWidth(width)
                                                    : content->sizeHint().height();
    content->resize(width, std::max(height, viewport()->height()));
    // Building comes before holding: new sections can move the target, and its offset is read
    // afterwards.
    buildNearView();
    holdTarget();
}

void WebScrollArea::resizeEvent(QResizeEvent *event)
{
    QScrollArea::resizeEvent(event);
    fitContent();
}

// The list is cached because buildNearView asks for it on every scroll step and findChildren walks
// the whole tree. Children come in the order they were added, not by position, so sections must be
// added from top to bottom.
const QList<LazySection *> &WebScrollArea::lazySections()
{
    if (!m_lazyKnown) {
        // Top to bottom: sections are made in the order they are laid out.
        m_lazy = widget() ? widget()->findChildren<LazySection *>() : QList<LazySection *>();
        m_lazyKnown = true;
    }
    return m_lazy;
}

// Wheel, press and touch mean the user has taken over, so the held target is dropped. The event
// itself still takes its normal way.
bool WebScrollArea::viewportEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::Wheel:
    case QEvent::MouseButtonPress:
    case QEvent::TouchBegin:
        m_target.clear();
        break;
    default:
        break;
    }
    return QScrollArea::viewportEvent(event);
}

void WebScrollArea::keyPressEvent(QKeyEvent *event)
{
    m_target.clear();
    QScrollArea::keyPressEvent(event);
}

bool WebScrollArea::eventFilter(QObject *watched, QEvent *event)
{
    // Only marks the list as stale. A child can announce itself while it is still being
    // constructed, when its type cannot be told yet, so the search waits for the next use.
    if (watched == widget() && event->type() == QEvent::ChildAdded)
        m_lazyKnown = false; // a section joined the content
    // Posted when something inside changed its size needs, such as a section just built or an
    // answer opened.
    if (watched == widget() && event->type() == QEvent::LayoutRequest)
        fitContent();
    return QScrollArea::eventFilter(watched, event);
}

int WebScrollArea::targetOffsetFor(const QWidget *section, double alignment) const
{
    const int top = section->mapTo(widget(), QPoint(0, 0)).y();
    const double free = viewport()->height() - section->height();
    const int target = int(std::lround(top - alignment * free));
    return std::clamp(target, verticalScrollBar()->minimum(), verticalScrollBar()->maximum());
}

// Scrolls to a section, at once for a duration of 0 or less, otherwise animated, and then holds it
// in place while the layout settles.
void WebScrollArea::scrollToSection(QWidget *section, int durationMs, double alignment)
{
    if (!section || !widget())
        return;
    // First of all, because the offset is right only when everything above the section has its
    // real height.
    buildSections(section);
    if (!m_scroll) {
        m_scroll = new QVariantAnimation(this);
        m_scroll->setEasingCurve(QEasingCurve::InOutCubic);
        connect(m_scroll, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
            verticalScrollBar()->setValue(value.toInt());
        });
    }
    // Ends an earlier scroll before the target changes; holdTarget would otherwise take it for the
    // current one and only move its end.
    m_scroll->stop();
    m_target = section;
    m_targetAlignment = alignment;
    // What the jump makes settles within a few frames; then the place is the user's.
    QTimer::singleShot(
        std::max(0, durationMs) + 800, this, [this, held = QPointer<QWidget>(section)] {
            // The timer of an earlier scroll must not release a target that has since moved to
            // another section. A 600 ms scroll is held for 1400 ms.
            if (m_target == held)
                m_target.clear();
        });
    const int target = targetOffsetFor(section, alignment);
    if (durationMs <= 0) {
        holdTarget();
        return;
    }
    m_scroll->setDuration(durationMs);
    m_scroll->setStartValue(verticalScrollBar()->value());
    m_scroll->setEndValue(target);
    m_scroll->start();
}

// Brings the target back to its offset after anything that may have moved it. While the animation
// runs only its end is moved, so the motion stays smooth.
void WebScrollArea::holdTarget()
{
    if (!m_target || !widget())
        return;
    // Scrolling makes what comes into view and may move what is above it.
    for (int pass = 0; pass < 4; ++pass) {
        if (widget()->layout())
            widget()->layout()->activate();
        const int target = targetOffsetFor(m_target, m_targetAlignment);
        if (m_scroll && m_scroll->state() == QAbstractAnimation::Running) {
            m_scroll->setEndValue(target);
            return;
        }
        if (verticalScrollBar()->value() == target)
            return;
        // Setting the bar calls buildNearView, which may build sections and shift the target. That
        // is why the offset is read again, at most four times so that it cannot go on without end.
        verticalScrollBar()->setValue(target);
    }
}

// Space above and below a section: 96 from the desktop breakpoint, 72 from the tablet one, 56
// below that.
int sectionVpad(double windowWidth)
{
    if (windowWidth >= WBreak::kDesktop)
        return 96;
    return windowWidth >= WBreak::kTablet ? 72 : 56;
}

// ---- SectionWrap

SectionWrap::SectionWrap(QWidget *child, Options options, QWidget *parent)
    : QWidget(parent)
    , m_child(child)
    , m_options(options)
    , m_layout(new QVBoxLayout(this))
{
    m_layout->addWidget(centeredRow(child, options.maxWidth, this));
    // A first value for early size hints. The window may not be the final one yet, so show and
    // resize repeat it.
    applyWidth();
}

int SectionWrap::topSpacing() const
{
    return m_layout->contentsMargins().top();
}

void SectionWrap::applyWidth()
{
    const int vpad = sectionVpad(AppBreakpoints::windowWidth(this));
    // A top or bottom given in the options wins, even when it is 0; one left out follows the
    // window. The sides are 24 at any width.
    m_layout->setContentsMargins(
        24, m_options.top.value_or(vpad), 24, m_options.bottom.value_or(vpad));
}

void SectionWrap::resizeEvent(QResizeEvent *event)
{
    applyWidth();
    QWidget::resizeEvent(event);
}

bool SectionWrap::event(QEvent *event)
{
    // On showing, the widget is in its real window, whose width may differ from the one seen in
    // the constructor even if no resize follows.
    if (event->type() == QEvent::Show)
        applyWidth();
    return QWidget::event(event);
}

void SectionWrap::paintEvent(QPaintEvent *)
{
    if (!m_options.tinted)
        return;
    QPainter painter(this);
    painter.fillRect(rect(), QColor::fromRgba(W::tintedBand));
}

// ---- RowsGrid

RowsGrid::RowsGrid(QList<QWidget *> cells, Columns columns, int gap, QWidget *parent)
    : QWidget(parent)
    , m_cells(std::move(cells))
    , m_columns(columns)
    , m_gap(gap)
    , m_grid(new QGridLayout(this))
{
    m_grid->setContentsMargins(0, 0, 0, 0);
    m_grid->setSpacing(gap);
    for (QWidget *cell : std::as_const(m_cells))
        cell->setParent(this);
    relayout();
}

// Spreads the cells row by row over the number of columns that suits the window. Resizes that keep
// the number return early and leave the layout alone.
void RowsGrid::relayout()
{
    // At least 1, because the number is used as a divisor below.
    const int columns
        = std::max(1, WBreak::cols(this, m_columns.desktop, m_columns.mobile, m_columns.tablet));
    if (columns == m_current)
        return;
    for (QWidget *cell : std::as_const(m_cells))
        m_grid->removeWidget(cell);
    // Covers old and new columns: going from 3 to 2, the third gets stretch 0, or it would keep a
    // share of the width while empty.
    for (int c = 0; c < std::max(m_current, columns); ++c)
        m_grid->setColumnStretch(c, c < columns ? 1 : 0);
    m_current = columns;
    // With 2 columns, cell 3 goes to row 1, column 1 and cell 4 to row 2, column 0.
    for (int i = 0; i < m_cells.size(); ++i)
        m_grid->addWidget(m_cells[i], i / columns, i % columns);
}

void RowsGrid::resizeEvent(QResizeEvent *event)
{
    relayout();
    QWidget::resizeEvent(event);
}

bool RowsGrid::event(QEvent *event)
{
    if (event->type() == QEvent::Show)
        relayout();
    return QWidget::event(event);
}

// ---- WebCard

WebCard::WebCard(Look look, QWidget *parent)
    : QWidget(parent)
    , m_look(look)
    , m_column(new QVBoxLayout(this))
{
    m_column->setContentsMargins(look.padding, look.padding, look.padding, look.padding);
    m_column->setSpacing(10);
}

WebCard::WebCard(QWidget *parent)
    : WebCard(Look{}, parent)
{}

// Lifts the content by moving space from the top margin to the bottom one. Their sum stays the
// same, so the card keeps its height and its neighbours do not move: a lift of 4 with padding 24
// gives 20 and 28.
void WebCard::enterEvent(QEnterEvent *event)
{
    m_hovered = true;
    const QMargins m = m_column->contentsMargins();
    const int lift = int(height() * m_look.lift);
    // Counted from the padding and not from the current margins, so repeated enter events do not
    // add up.
    m_column->setContentsMargins(m.left(), m_look.padding - lift, m.right(), m_look.padding + lift);
    update();
    QWidget::enterEvent(event);
}

void WebCard::leaveEvent(QEvent *event)
{
    m_hovered = false;
    const QMargins m = m_column->contentsMargins();
    m_column->setContentsMargins(m.left(), m_look.padding, m.right(), m_look.padding);
    update();
    QWidget::leaveEvent(event);
}

void WebCard::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // A soft shadow painted in layers (a graphics effect per card is far too slow).
    const QRectF card = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -4.5);
    if (m_hovered || m_look.shadowAtRest) {
        painter.setPen(Qt::NoPen);
        const int alpha = m_hovered ? 9 : 6;
        // Four faint layers, each one pixel lower, wider and rounder than the next. They overlap
        // most near the card, so the shadow is darkest there. The lowest ends at height - 4.5 + 4,
        // still inside the widget.
        for (int i = 4; i > 0; --i) {
            painter.setBrush(QColor(14, 23, 48, alpha));
            painter.drawRoundedRect(card.translated(0, i).adjusted(-i * 0.5, 0, i * 0.5, 0),
                                    m_look.radius + i,
                                    m_look.radius + i);
        }
    }
    const bool border = !(m_look.borderOnlyAtRest && m_hovered);
    // A hover border of 0 means none was given, and the normal border colour stays.
    const QRgb colour = m_hovered && m_look.hoverBorder ? m_look.hoverBorder : m_look.border;
    painter.setPen(border ? QPen(QColor::fromRgba(colour), 1) : QPen(Qt::NoPen));
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(card, m_look.radius, m_look.radius);
}

// ---- EmojiTile

EmojiTile::EmojiTile(const QString &emoji, int side, QRgb from, QRgb to, QWidget *parent)
    : QWidget(parent)
    , m_emoji(emoji)
    , m_from(from)
    , m_to(to)
{
    setFixedSize(side, side);
}

// Equal ends turn the gradient into a flat tint.
EmojiTile::EmojiTile(const QString &emoji, int side, QRgb tint, QWidget *parent)
    : EmojiTile(emoji, side, tint, tint, parent)
{}

// Draws into a painter the caller owns, hence save and restore. Radius and font scale with the
// box: a width of 50 gives a radius of 14 and a font size of 22.5.
void paintEmojiTile(QPainter &painter, const QRectF &box, const QString &emoji, QRgb from, QRgb to)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient fill(box.topLeft(), box.bottomRight());
    fill.setColorAt(0, QColor::fromRgba(from));
    fill.setColorAt(1, QColor::fromRgba(to));
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    const double radius = box.width() * 0.28;
    painter.drawRoundedRect(box, radius, radius);
    painter.setFont(W::body(box.width() * 0.45));
    // The fill switched the pen off, and text is drawn with the pen.
    painter.setPen(Qt::black);
    painter.drawText(box, Qt::AlignCenter, emoji);
    painter.restore();
}

void EmojiTile::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintEmojiTile(painter, rect(), m_emoji, m_from, m_to);
}

// ---- WebFaqTile

WebFaqTile::WebFaqTile(const QString &question,
                       const QString &answer,
                       bool startOpen,
                       QWidget *parent)
    : QWidget(parent)
    , m_open(startOpen)
    , m_head(new QWidget(this))
    , m_plus(new QLabel(QStringLiteral("+"), m_head))
    , m_answer(webText(stripHtml(answer), 15, W::bodyGrey, this))
{
    setObjectName(QStringLiteral("webFaqTile"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto *row = new QHBoxLayout(m_head);
    row->setContentsMargins(22, 18, 22, 18);
    QLabel *q = webText(question, 16, W::ink, m_head, 700);
    row->addWidget(q, 1);
    row->addSpacing(12);
    m_plus->setFixedSize(28, 28);
    m_plus->setAlignment(Qt::AlignCenter);
    QFont plusFont = W::display(18, 800, 0);
    m_plus->setFont(plusFont);
    // The radius is half of the fixed 28 pixels, which makes the label a circle.
    m_plus->setStyleSheet(QStringLiteral("color: %1; background: %2; border-radius: 14px;")
                              .arg(W::css(W::brandBlue), W::css(W::paleBlue)));
    row->addWidget(m_plus, 0, Qt::AlignTop);
    m_head->setCursor(Qt::PointingHandCursor);
    // The head is a plain QWidget without a click signal, so its mouse events are caught in
    // eventFilter.
    m_head->installEventFilter(this);
    column->addWidget(m_head);
    m_answer->setContentsMargins(22, 0, 22, 20);
    m_answer->setObjectName(QStringLiteral("faqAnswer"));
    column->addWidget(m_answer);
    m_answer->setVisible(m_open);
    m_plus->setText(m_open ? QStringLiteral("×") : QStringLiteral("+"));
}

QString WebFaqTile::answerText() const
{
    return m_answer->text();
}

// A hidden answer takes no room in the column, so the tile shrinks to its head and the page is
// fitted again.
void WebFaqTile::toggle()
{
    m_open = !m_open;
    m_answer->setVisible(m_open);
    m_plus->setText(m_open ? QStringLiteral("×") : QStringLiteral("+"));
}

bool WebFaqTile::eventFilter(QObject *watched, QEvent *event)
{
    // Only the head reacts to a left click. Releases over the answer do not close the tile.
    if (watched == m_head && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        toggle();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void WebFaqTile::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor::fromRgba(W::line), 1));
    painter.setBrush(Qt::white);
    // The half pixel inset puts the one pixel outline on whole pixels and keeps it inside the
    // widget.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 20, 20);
}
