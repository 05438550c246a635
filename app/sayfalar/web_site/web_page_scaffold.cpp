/*
 * Assembles web pages from shared parts: a frame with nav bar, scroll area, drawer and footer,
 * plus a hero, a closing band, a chip grid and side links. A page hands its sections to
 * setSections, which stacks them in the content widget that the scroll area sizes and scrolls.
 * Hero and band adapt in the same way: onWindowWidth calls their applyWidth with the width of the
 * window. Navigation ends in WebChrome::push unless the page passed its own handlers. FlowRow
 * places its children without a layout, so measuring and placing run through the same code.
 */
#include "web_page_scaffold.h"

#include "web_sections.h"

#include "widgets/responsive/widget_breakpoints.h"
#include "widgets/wrap_label.h"

#include <QBoxLayout>
#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>

#include <algorithm>

namespace {
// Watches one widget and reports the width of its window, not its own, when that differs from the
// last report. A resize that leaves the window width alone, such as a growing height, costs only
// the comparison.
class WidthFilter : public QObject
{
public:
    // Parented to the widget, so the filter and its callback go away with it and the callback may
    // capture the widget.
    WidthFilter(QWidget *widget, std::function<void(int)> apply)
        : QObject(widget)
        , m_widget(widget)
        , m_apply(std::move(apply))
    {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_widget
            && (event->type() == QEvent::Resize || event->type() == QEvent::Show)) {
            const int width = AppBreakpoints::windowWidth(m_widget);
            if (width != m_last) {
                // Stored before the call: apply changes margins and fonts, which can resize the
                // widget and lead back here, and that second visit must find the width already
                // known.
                m_last = width;
                m_apply(width);
            }
        }
        // The event is only observed; the widget still handles it.
        return false;
    }

private:
    QWidget *m_widget;
    std::function<void(int)> m_apply;
    // No real width is negative, so the first resize or show reports.
    int m_last = -1;
};

// The column of a page's sections. The scroll area gives it its width and
// the height it needs at that width; its own size hints would be asked on
// every resize and layout pass and measure every section, so they are none.
class PageContent : public QWidget
{
public:
    using QWidget::QWidget;
    // A default QSize is (-1, -1), which Qt reads as no preference. The height comes from
    // heightForWidth, which still asks the column.
    QSize sizeHint() const override { return {}; }
    QSize minimumSizeHint() const override { return {}; }
};
} // namespace

void onWindowWidth(QWidget *widget, std::function<void(int)> apply)
{
    // The constructor makes the widget the owner, so the pointer is not kept. Nothing is applied
    // yet: the first call waits for a resize or show.
    new WidthFilter(widget, std::move(apply));
}

// The widget owns the layout handed back through `layout`, so the caller only adds to it. The
// pointer is written unconditionally and must not be null.
QWidget *webColumn(int spacing, QVBoxLayout **layout, QWidget *parent)
{
    auto *widget = new QWidget(parent);
    *layout = new QVBoxLayout(widget);
    (*layout)->setContentsMargins(0, 0, 0, 0);
    (*layout)->setSpacing(spacing);
    return widget;
}

// The block has no parent yet and belongs to whoever places it. The column's own spacing is 0, so
// `gap` is the whole distance between head and body.
QWidget *headed(const SectionHead::Texts &texts, QWidget *body, int gap)
{
    QVBoxLayout *layout = nullptr;
    QWidget *block = webColumn(0, &layout);
    layout->addWidget(centeredRow(new SectionHead(texts), 760, block));
    layout->addSpacing(gap);
    body->setParent(block);
    layout->addWidget(body);
    return block;
}

WebButton *routeButton(const QString &label,
                       const QString &route,
                       WBtnKind kind,
                       WebButton::Flags flags,
                       const QString &icon)
{
    // The route is copied into the click handler, so the caller's string need not outlive this
    // call.
    return new WebButton(
        label, [route] { WebChrome::push(route); }, kind, flags, icon);
}

// ---- WebPageScaffold

WebPageScaffold::WebPageScaffold(std::optional<WNav> active,
                                 WNavHandler onNav,
                                 std::function<void()> onHome,
                                 QWidget *parent)
    : QWidget(parent)
    , m_active(active)
    , m_handler(std::move(onNav))
{
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor::fromRgba(W::pageBackground));
    setPalette(palette);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Clicks in the bar and in the drawer both go through onNav, so the handler and the active
    // section count the same for either.
    m_navBar = new WebNavBar([this](WNav nav) { this->onNav(nav); }, active, this);
    layout->addWidget(m_navBar);
    m_scroll = new WebScrollArea(this);
    layout->addWidget(m_scroll, 1);
    m_content = new PageContent;
    auto *column = new QVBoxLayout(m_content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // Set while empty: the sections are polished once, when the page shows.
    m_scroll->setContent(m_content);
    // The bar is told it is scrolled from 13 pixels on; an offset of 12 still counts as the top.
    connect(m_scroll->verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int offset) {
        m_navBar->setScrolled(offset > 12);
    });
    // Settled here because drawer() passes m_onHome on when it makes the drawer, which can only
    // happen later.
    if (!onHome)
        onHome = [] {
            WebChrome::push(QStringLiteral("/anasayfa"));
        };
    m_onHome = std::move(onHome);
    connect(m_navBar, &WebNavBar::burgerClicked, this, [this] { drawer()->open(); });
    // Made last and kept out of the layout, so it floats: later siblings stack above earlier ones,
    // here the bar and the scroll area.
    new WhatsAppFab(this);
}

WebDrawer *WebPageScaffold::drawer()
{
    // Made on first use: most visits never open it.
    if (!m_drawer)
        m_drawer = new WebDrawer([this](WNav nav) { onNav(nav); }, m_onHome, m_active, this);
    return m_drawer;
}

// Meant to be called once per page: each call appends its sections, another footer and another
// stretch. The content owns the sections afterwards.
void WebPageScaffold::setSections(const QList<QWidget *> &sections)
{
    QWidget *content = m_content;
    // The constructor gave the content a QVBoxLayout, which makes this cast valid.
    auto *column = static_cast<QVBoxLayout *>(content->layout());
    for (QWidget *section : sections)
        column->addWidget(section);
    // The footer is lazy too and holds estimated room until it is made: 970 up to a width of 500,
    // falling to 340 at 900 and staying there. At 700 that is 970 + (340 - 970) * 200 / 400 = 655.
    // The fixed key lets all pages share the heights measured for it.
    column->addWidget(new LazySection([] { return new WebFooter; },
                                      QStringLiteral("footer"),
                                      LazySection::measuredAt(970, 340, 340),
                                      content));
    // Room the sections do not take yet (a window taller than the page, a
    // height not settled) stays below them: no section is stretched.
    column->addStretch(1);
}

void WebPageScaffold::onNav(WNav nav)
{
    // A handler from the page takes over completely, even for the active section.
    if (m_handler) {
        m_handler(nav);
        return;
    }
    // An empty optional equals no section, so a page without an active one pushes every route.
    if (m_active == nav)
        return;
    WebChrome::push(routeFor(nav));
}

QString WebPageScaffold::routeFor(WNav nav)
{
    // There is no default case, so a compiler can warn when a value is added to WNav but not here.
    switch (nav) {
    case WNav::ozellikler:
        return QStringLiteral("/web/ozellikler");
    case WNav::roller:
        return QStringLiteral("/web/roller");
    case WNav::kurum:
        return QStringLiteral("/web/kurum");
    case WNav::fiyat:
        return QStringLiteral("/web/fiyat");
    case WNav::sss:
        return QStringLiteral("/web/sss");
    case WNav::iletisim:
        break;
    }
    return QStringLiteral("/anasayfa");
}

// ---- PageHero

PageHero::PageHero(Texts texts, const QList<QWidget *> &actions, bool compact, QWidget *parent)
    : QWidget(parent)
    , m_compact(compact)
    , m_title(new GradientTitle(
          titleParts(texts.lead,
                     texts.highlight,
                     {},
                     {{0, QColor::fromRgba(W::brandBlue)}, {1, QColor::fromRgba(W::brightCyan)}})))
    , m_layout(new QVBoxLayout(this))
{
    setObjectName(QStringLiteral("pageHero"));
    QVBoxLayout *inner = nullptr;
    QWidget *content = webColumn(0, &inner);
    inner->addWidget(new Eyebrow(texts.eyebrow, false, content), 0, Qt::AlignHCenter);
    inner->addSpacing(18);
    // Made in the initialiser list without a parent, before the content existed; the content owns
    // it from here on.
    m_title->setParent(content);
    m_title->setLineHeight(1.06);
    inner->addWidget(m_title);
    inner->addSpacing(16);
    QLabel *subtitle = webText(texts.subtitle, 18, W::bodyGrey, content);
    subtitle->setAlignment(Qt::AlignHCenter);
    subtitle->setObjectName(QStringLiteral("heroSubtitle"));
    inner->addWidget(centeredRow(subtitle, 660, content));
    // Without actions neither the row nor the gap above it is made, and m_actions stays null,
    // which is what hasActionRow reports.
    if (!actions.isEmpty()) {
        inner->addSpacing(28);
        m_actions = new FlowRow(actions, 12, Qt::AlignHCenter, content);
        inner->addWidget(m_actions);
    }
    // The content is capped at 820 and the subtitle inside it at 660, so the title may run wider
    // than the text under it.
    m_layout->addWidget(centeredRow(content, 820, this));
    onWindowWidth(this, [this](int w) { applyWidth(w); });
}

// Margins follow two switches, compact and the 760 breakpoint: a compact hero in an 800 wide
// window gets 120 above and 70 below, a full one at 700 gets 104 and 56.
void PageHero::applyWidth(int w)
{
    const bool wide = w >= 760;
    const int top = m_compact ? (wide ? 120 : 90) : (wide ? 130 : 104);
    const int bottom = m_compact ? (wide ? 70 : 48) : (wide ? 80 : 56);
    m_layout->setContentsMargins(24, top, 24, bottom);
    // Unlike the margins, the title size is worked out from the window width itself and not just
    // from the breakpoint.
    QFont font = m_compact ? W::display(W::clampFont(w, 30, 4.4, 52), 800, -0.025)
                           : W::display(W::clampFont(w, 34, 5, 58), 800, -0.025);
    m_title->setTitleFont(font);
}

void PageHero::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QLinearGradient wash(0, 0, 0, height());
    wash.setColorAt(0, QColor::fromRgba(0xFFEEF6FD));
    wash.setColorAt(1, QColor::fromRgba(W::pageBackground));
    painter.fillRect(rect(), wash);
    // Each point is an edge offset combined with half the blob's size, so the blobs keep to their
    // corners at any width: for a 1000 wide hero they lie at (910, 130) and (40, 80).
    paintBlob(painter, {width() + 120 - 210.0, -80 + 210.0}, 420, QColor(48, 169, 224, 51), 90);
    paintBlob(painter, {-140 + 180.0, -100 + 180.0}, 360, QColor(245, 130, 32, 41), 90);
}

// ---- FlowRow

FlowRow::FlowRow(const QList<QWidget *> &items,
                 int spacing,
                 Qt::Alignment alignment,
                 QWidget *parent)
    : QWidget(parent)
    , m_items(items)
    , m_spacing(spacing)
    , m_alignment(alignment)
{
    // The row becomes the parent of its items. m_items keeps plain pointers to them, so an item
    // must not be deleted while the row is in use.
    for (QWidget *item : items)
        item->setParent(this);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

void FlowRow::setRowAlignment(Qt::Alignment alignment)
{
    m_alignment = alignment;
    // Alignment moves items sideways only and cannot change the height, so placing them again is
    // enough and no layout pass is asked for.
    place(width(), true);
}

// Breaks the items into rows for `width` and returns the height they need; with `apply` it also
// moves them there. Three items of 100 x 40 with spacing 12 in a width of 220: two fit (212), the
// third would reach 324 and starts a new row, and the height is 40 + 12 + 40 = 92.
int FlowRow::place(int width, bool apply) const
{
    int y = 0;
    int index = 0;
    while (index < m_items.size()) {
        int rowWidth = 0;
        int rowHeight = 0;
        int end = index;
        while (end < m_items.size()) {
            const QSize hint = m_items[end]->sizeHint();
            const int next = rowWidth + (end > index ? m_spacing : 0) + hint.width();
            // The first item of a row is taken even when it is too wide. Otherwise `end` would
            // stay at `index` and the outer loop would never finish.
            if (end > index && next > width)
                break;
            rowWidth = next;
            rowHeight = std::max(rowHeight, hint.height());
            ++end;
        }
        if (apply) {
            // Any alignment other than centre or right starts at the left edge. The lower bound of
            // 0 keeps a row holding one item that is too wide from starting outside the widget.
            int x = 0;
            if (m_alignment & Qt::AlignHCenter)
                x = std::max(0, (width - rowWidth) / 2);
            else if (m_alignment & Qt::AlignRight)
                x = std::max(0, width - rowWidth);
            for (int i = index; i < end; ++i) {
                const QSize hint = m_items[i]->sizeHint();
                // Lower items are centred on the tallest of their row, and an item wider than the
                // whole row is cut to its width.
                m_items[i]->setGeometry(x,
                                        y + (rowHeight - hint.height()) / 2,
                                        std::min(hint.width(), width),
                                        hint.height());
                x += hint.width() + m_spacing;
            }
        }
        y += rowHeight + m_spacing;
        index = end;
    }
    // The last row added a spacing that nothing follows. With no items y is 0, and the bound turns
    // the negative result into 0.
    return std::max(0, y - m_spacing);
}

int FlowRow::heightForWidth(int width) const
{
    return place(width, false);
}

// The width that holds all items in a single row. It equals the sum place() builds up, so
// measuring at it gives one row.
QSize FlowRow::sizeHint() const
{
    int width = 0;
    for (QWidget *item : m_items)
        width += item->sizeHint().width() + m_spacing;
    width = std::max(0, width - m_spacing);
    return {width, place(width, false)};
}

// As narrow as the widest item but never more than 240, with the height the items take when
// wrapped at that width.
QSize FlowRow::minimumSizeHint() const
{
    int width = 0;
    for (QWidget *item : m_items)
        width = std::max(width, item->sizeHint().width());
    return {std::min(width, 240), place(std::min(width, 240), false)};
}

void FlowRow::resizeEvent(QResizeEvent *event)
{
    // The row has no layout, so this is where a new size reaches the items.
    place(width(), true);
    QWidget::resizeEvent(event);
}

// ---- PriceCtaBand

PriceCtaBand::PriceCtaBand(const QString &title,
                           const QString &text,
                           const QList<QWidget *> &actions,
                           QWidget *parent,
                           bool centred)
    : QWidget(parent)
    , m_row(new QBoxLayout(QBoxLayout::LeftToRight, this))
    , m_centred(centred)
{
    setObjectName(QStringLiteral("priceCtaBand"));
    QVBoxLayout *texts = nullptr;
    m_texts = webColumn(8, &texts, this);
    QLabel *heading = webText(title, 26, 0xFFFFFFFF, m_texts, 800);
    heading->setFont(W::display(26, 800));
    QLabel *body = webText(text, 15, 0xE0FFFFFF, m_texts);
    texts->addWidget(heading);
    texts->addWidget(body);
    // Kept so that applyWidth can realign both in one loop. It casts them back to QLabel, so only
    // labels belong in this list.
    m_labels = {heading, body};
    m_actions = new FlowRow(actions, 12, Qt::AlignRight, this);
    // Side by side, the texts and the actions share the width 14 to 10.
    m_row->addWidget(m_texts, 14);
    m_row->addWidget(m_actions, 10);
    onWindowWidth(this, [this](int w) { applyWidth(w); });
}

// The padding depends on the window alone, the direction also on m_centred: a centred band in a
// 1000 wide window has the wide padding of 44 but stays stacked.
void PriceCtaBand::applyWidth(int w)
{
    const bool wide = w >= 760 && !m_centred;
    const int pad = w >= 760 ? 44 : 30;
    // Keeps 12 pixels free above the band; paintEvent leaves the same strip unpainted, so the two
    // values must change together.
    setContentsMargins(0, 12, 0, 0);
    m_row->setContentsMargins(pad, pad, pad, pad);
    m_row->setDirection(wide ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    m_row->setSpacing(wide ? 24 : 22);
    for (QWidget *label : m_labels)
        static_cast<QLabel *>(label)->setAlignment(wide ? Qt::AlignLeft : Qt::AlignHCenter);
    m_actions->setRowAlignment(wide ? Qt::AlignRight : Qt::AlignHCenter);
    // Stacked, the alignment is cleared so that the row of actions gets the full width and centres
    // its own items.
    m_row->setAlignment(m_actions, wide ? Qt::AlignVCenter : Qt::Alignment());
}

void PriceCtaBand::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect()).adjusted(0, 12, 0, 0);
    QLinearGradient fill(box.topLeft(), box.bottomRight());
    fill.setColorAt(0, QColor::fromRgba(W::brandBlue));
    fill.setColorAt(1, QColor::fromRgba(0xFF004A86));
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(box, 28, 28);
    // The clip keeps the blob inside the rounded corners. It is set after the fill, which draws
    // its own smooth edge.
    QPainterPath clip;
    clip.addRoundedRect(box, 28, 28);
    painter.setClipPath(clip);
    // Reads the padding applyWidth set, so the blob follows the content box: in a 1000 wide band
    // with padding 44 its point is (956 - 60, 56 + 40) = (896, 96).
    const double pad = m_row->contentsMargins().left();
    const QRectF content = box.adjusted(pad, pad, -pad, -pad);
    paintBlob(painter,
              {content.right() + 80 - 140, content.top() - 100 + 140},
              280,
              QColor(48, 169, 224, 128),
              60);
}

// ---- chip grid

QWidget *featureGrid(const QStringList &texts, QWidget *parent)
{
    QList<QWidget *> chips;
    for (const QString &text : texts) {
        // The chip is rich text because of the coloured check mark, so the text is escaped: an &
        // or < in it shows as written.
        auto *chip = new WrapLabel(
            QStringLiteral("<span style=\"color:#34A853; font-weight:900\">✓ </span>%1")
                .arg(text.toHtmlEscaped()));
        chip->setTextFormat(Qt::RichText);
        chip->setObjectName(QStringLiteral("featureChip"));
        QFont font = W::body(13.5);
        font.setWeight(QFont::DemiBold);
        chip->setFont(font);
        chip->setStyleSheet(QStringLiteral("QLabel { color: %1; background: %2; border-radius: "
                                           "10px; padding: 10px 12px; }")
                                .arg(W::css(W::ink), W::css(W::paleBlue)));
        chips.append(chip);
    }
    // The chips were made without a parent; the grid takes them over and regroups them as the
    // width changes.
    auto *grid = new RowsGrid(chips, {2, 2, 1}, 10, parent);
    grid->setObjectName(QStringLiteral("featureGrid"));
    return grid;
}

// The last match in list order wins, not the lowest on screen, so `sections` must run from top to
// bottom. With tops at -300, 200 and 900 and a line of 500, the second id is returned.
QString lastSectionAbove(const QList<std::pair<QString, QWidget *>> &sections,
                         int line,
                         const QString &fallback)
{
    QString candidate = fallback;
    for (const auto &[id, widget] : sections) {
        if (!widget || !widget->isVisible())
            continue;
        // A top exactly on the line does not count yet. Sections scrolled out above have a
        // negative y and still do.
        if (widget->mapTo(widget->window(), QPoint(0, 0)).y() < line)
            candidate = id;
    }
    return candidate;
}

SideNavLink::SideNavLink(const QString &html, std::function<void()> action, QWidget *parent)
    : QLabel(html, parent)
    , m_action(std::move(action))
{
    setWordWrap(true);
    setCursor(Qt::PointingHandCursor);
    setTextFormat(Qt::RichText);
    // Gives the link its resting font and colours, which are set nowhere else.
    setActive(false);
}

// Both styles share padding and corner radius, so the row keeps its frame when the state changes
// and only weight and colours differ.
void SideNavLink::setActive(bool active)
{
    m_active = active;
    QFont font = W::body(13.5);
    font.setWeight(active ? QFont::Bold : QFont::Medium);
    setFont(font);
    setStyleSheet(active ? QStringLiteral("QLabel { color: #005DA9; background: rgba(0,93,169,20); "
                                          "border-radius: 10px; padding: 8px 10px; }")
                         : QStringLiteral("QLabel { color: #4A4B4B; background: transparent; "
                                          "border-radius: 10px; padding: 8px 10px; }"));
}

void SideNavLink::mouseReleaseEvent(QMouseEvent *event)
{
    QLabel::mouseReleaseEvent(event);
    // Runs last, after QLabel has dealt with the release, so no member is used once the action
    // returns.
    if (m_action)
        m_action();
}
