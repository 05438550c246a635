/*
 * Draws a whole navigation bar inside one widget, with no child widgets for its buttons. The
 * constructor fills m_targets once, in a fixed order, and from then on a target is known by its
 * index. applyWidth() picks which targets are shown and sets their boxes; painting, hit testing,
 * key handling and the accessible interfaces all read that result. Mouse, keyboard and assistive
 * tools start an action through run(). Hover, press and focus are held as indexes too, with -1 for
 * none.
 */
#include "web_chrome.h"

#include "web_chrome_internal.h"
#include "web_tokens.h"

#include "widgets/responsive/widget_breakpoints.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QHash>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QToolTip>

using WebChrome::detail::HoverButton;
using WebChrome::detail::loginCtaLook;
using WebChrome::detail::paintLogo;
using WebChrome::detail::rgba;

// One painted button of the bar. Label, size, painter, action and look are set in the constructor,
// while shown and box belong to applyWidth(). The member order matters, because the constructor
// fills the struct by position.
struct WebNavBar::Target
{
    QString label;
    QString toolTip;
    QSize size;
    HoverButton::Painter paint;
    std::function<void()> action;
    // Names the look for the picture cache (with the lit state added).
    QString look;
    bool shown = true;
    QRect box;
};

namespace {
// Positions in m_targets that follow from the push order in the constructor. The links run from
// kNavFirstLink up to the last entry but one; the last entry is the login button, reached with
// back().
constexpr int kNavBurger = 0;
constexpr int kNavBrand = 1;
constexpr int kNavFirstLink = 2;
} // namespace

// What assistive tools see of one target: a button with its label that
// presses like a click.
class WebNavBarTargetAccessible : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    WebNavBarTargetAccessible(WebNavBar *bar, int index)
        : m_bar(bar)
        , m_index(index)
    {}

    // m_bar is a QPointer and turns null when the bar is destroyed, so an assistive tool that
    // still holds this interface gets empty answers.
    bool isValid() const override { return m_bar; }
    // A target has no QObject of its own, which is why WebNavBarAccessible registers these
    // interfaces by id and deletes them itself.
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_bar ? m_bar->window()->windowHandle() : nullptr; }
    QAccessibleInterface *parent() const override
    {
        return m_bar ? QAccessible::queryAccessibleInterface(m_bar.data()) : nullptr;
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text kind) const override
    {
        if (!m_bar)
            return {};
        // The index needs no range check here: m_targets keeps its length and order after the
        // constructor.
        const auto &target = m_bar->m_targets[size_t(m_index)];
        if (kind == QAccessible::Name)
            return target.label;
        if (kind == QAccessible::Description)
            return target.toolTip;
        return {};
    }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override
    {
        if (!m_bar)
            return {};
        const QRect box = m_bar->m_targets[size_t(m_index)].box;
        // The box is in bar coordinates, while accessibility expects screen coordinates.
        return QRect(m_bar->mapToGlobal(box.topLeft()), box.size());
    }
    QAccessible::Role role() const override { return QAccessible::Button; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!m_bar)
            return state;
        state.focusable = true;
        // A target can be hidden by the layout while the bar is visible, or hidden along with the
        // bar; both count as invisible.
        state.invisible = !m_bar->m_targets[size_t(m_index)].shown || !m_bar->isVisible();
        state.focused = m_bar->hasFocus() && m_bar->m_focused == m_index;
        state.hotTracked = m_bar->m_hovered == m_index;
        state.pressed = m_bar->m_pressed == m_index;
        return state;
    }
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface
                   ? static_cast<QAccessibleActionInterface *>(this)
                   : nullptr;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString &name) override
    {
        // Goes through run(), so a target that the current width hides does nothing here either.
        if (m_bar && name == pressAction())
            m_bar->run(m_index);
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    QPointer<WebNavBar> m_bar;
    int m_index;
};

// The bar as a tool bar whose children are its shown targets.
class WebNavBarAccessible : public QAccessibleWidget
{
public:
    explicit WebNavBarAccessible(WebNavBar *bar)
        : QAccessibleWidget(bar, QAccessible::ToolBar)
    {}
    ~WebNavBarAccessible() override
    {
        // The registered interfaces have no QObject whose end would remove them, so they are
        // deleted with their parent.
        for (QAccessible::Id id : std::as_const(m_ids))
            QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return int(shown().size()); }
    // The child index counts shown targets, but m_ids is keyed by the index in m_targets, so a
    // target keeps its interface when the width changes its position. In the wide layout the
    // burger is hidden and child 0 is target 1, the brand; in the narrow one child 0 is the burger
    // and child 1 the brand.
    QAccessibleInterface *child(int index) const override
    {
        const QList<int> targets = shown();
        if (index < 0 || index >= targets.size())
            return nullptr;
        const int target = targets[index];
        // A missing key is inserted with id 0, which stands for not registered yet; the interface
        // is then created on first request.
        QAccessible::Id &id = m_ids[target];
        if (!id)
            id = QAccessible::registerAccessibleInterface(
                new WebNavBarTargetAccessible(bar(), target));
        return QAccessible::accessibleInterface(id);
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        const QList<int> targets = shown();
        for (int i = 0; i < targets.size(); ++i) {
            // Looks up existing ids without creating interfaces: one that child() has not handed
            // out cannot be the one asked for.
            const auto it = m_ids.constFind(targets[i]);
            if (it != m_ids.constEnd() && QAccessible::accessibleInterface(*it) == child)
                return i;
        }
        return -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        // targetAt() finds shown targets alone, so the index it gives is always in the shown()
        // list.
        const int target = bar()->targetAt(bar()->mapFromGlobal(QPoint(x, y)));
        return target < 0 ? nullptr : child(int(shown().indexOf(target)));
    }

private:
    WebNavBar *bar() const { return static_cast<WebNavBar *>(widget()); }
    QList<int> shown() const
    {
        QList<int> targets;
        for (int i = 0; i < int(bar()->m_targets.size()); ++i)
            if (bar()->m_targets[size_t(i)].shown)
                targets.append(i);
        return targets;
    }
    // Mutable because child() is const in the Qt interface yet fills this on demand.
    mutable QHash<int, QAccessible::Id> m_ids;
};

namespace {
QAccessibleInterface *webNavBarAccessible(const QString &className, QObject *object)
{
    // The static_cast relies on this class name test. A null result leaves the object to other
    // factories.
    if (className == QLatin1String("WebNavBar") && object && object->isWidgetType())
        return new WebNavBarAccessible(static_cast<WebNavBar *>(object));
    return nullptr;
}
} // namespace

WebNavBar::WebNavBar(WNavHandler onNav, std::optional<WNav> active, QWidget *parent)
    : QWidget(parent)
    , m_onNav(std::move(onNav))
    , m_active(active)
{
    // A function-local static runs its initializer once per process, so further bars do not
    // install the factory again.
    static const bool accessible = [] {
        QAccessible::installFactory(webNavBarAccessible);
        return true;
    }();
    Q_UNUSED(accessible);
    setObjectName(QStringLiteral("webNavBar"));
    setFixedHeight(72);
    setAttribute(Qt::WA_StyledBackground, false);
    // Without tracking, move events would arrive only while a button is held and hovering would
    // not light a target.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);

    // Three entries besides the links: burger, brand and login. The push order below must agree
    // with the kNav constants.
    m_targets.reserve(3 + WebSiteData::navLabels().size());
    m_targets.push_back(
        {QStringLiteral("Menü"),
         QStringLiteral("Menü"),
         QSize(42, 42),
         [](QPainter &painter, const QRectF &box, bool) {
             painter.setPen(QPen(rgba(W::line), 1));
             painter.setBrush(Qt::white);
             // The half-pixel inset centres the 1 wide outline on pixels, so it stays sharp and
             // inside the box.
             painter.drawRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);
             painter.setPen(Qt::NoPen);
             painter.setBrush(rgba(W::ink));
             // Three strokes, 6 apart. In the 42 high box the centre is 21, so they start at 14,
             // 20 and 26 and are 2 high.
             for (int i = -1; i <= 1; ++i)
                 painter.drawRoundedRect(
                     QRectF(box.center().x() - 9, box.center().y() + i * 6 - 1, 18, 2), 1, 1);
         },
         [this] { Q_EMIT burgerClicked(); },
         QStringLiteral("navBar:burger")});
    m_targets.push_back(
        {QStringLiteral("Nuvela"),
         {},
         QSize(160, 44),
         [](QPainter &painter, const QRectF &box, bool) {
             paintLogo(painter, QRectF(box.left(), box.center().y() - 20, 40, 40));
             const QFont font = W::display(21, 800);
             painter.setFont(font);
             const QRectF text(box.left() + 50, box.top(), box.width() - 50, box.height());
             painter.setPen(rgba(W::ink));
             painter.drawText(text, Qt::AlignVCenter, QStringLiteral("Nu"));
             // The word is drawn in two colours, so the second part starts where the first one
             // ends, at the measured advance of "Nu".
             const int first = QFontMetrics(font).horizontalAdvance(QStringLiteral("Nu"));
             painter.setPen(rgba(W::brandBlue));
             painter.drawText(
                 text.adjusted(first, 0, 0, 0), Qt::AlignVCenter, QStringLiteral("vela"));
         },
         [] { WebChrome::push(QStringLiteral("/anasayfa")); },
         QStringLiteral("navBar:brand")});

    const QFont linkFont = W::display(15, 600, 0);
    // The labels and their font never change: measured once.
    static const QList<int> linkWidths = [&linkFont] {
        const QFontMetrics metrics(linkFont);
        QList<int> widths;
        // The 28 leaves 14 on either side of the centred text: a label 60 wide gives a target 88
        // wide. The list follows the order of navLabels(), which the loop below relies on when it
        // counts link up.
        for (const WebSiteData::NavLabel &item : WebSiteData::navLabels())
            widths.append(metrics.horizontalAdvance(item.label) + 28);
        return widths;
    }();
    int link = 0;
    for (const WebSiteData::NavLabel &item : WebSiteData::navLabels()) {
        // Fixed for the life of the bar. An empty m_active equals no link, so none is drawn as
        // active.
        const bool isActive = m_active == item.nav;
        m_targets.push_back({item.label,
                             {},
                             QSize(linkWidths[link++], 38),
                             [linkFont, label = item.label, isActive](
                                 QPainter &painter, const QRectF &box, bool hovered) {
                                 const double r = box.height() / 2;
                                 painter.setPen(Qt::NoPen);
                                 // The active look wins over hovering, so an active link is
                                 // painted the same whether lit or not.
                                 if (isActive) {
                                     QLinearGradient fill(box.topLeft(), box.bottomRight());
                                     fill.setStops(W::brandStops());
                                     painter.setBrush(fill);
                                     painter.drawRoundedRect(box, r, r);
                                 } else if (hovered) {
                                     painter.setBrush(QColor(0, 0, 0, 13));
                                     painter.drawRoundedRect(box, r, r);
                                 }
                                 painter.setPen(isActive ? QColor(Qt::white)
                                                         : rgba(hovered ? W::ink : W::bodyGrey));
                                 painter.setFont(linkFont);
                                 painter.drawText(box, Qt::AlignCenter, label);
                             },
                             [this, nav = item.nav] { handleNav(nav); },
                             QStringLiteral("navBar:link:") + item.label
                                 + (isActive ? QStringLiteral(":active") : QString())});
    }
    // Kept in a variable so that the label and size can be copied before the painter is moved out.
    WebChrome::detail::PaintedTarget login = loginCtaLook(13.5);
    m_targets.push_back({login.label,
                         {},
                         login.size,
                         std::move(login.paint),
                         [] { WebChrome::push(QStringLiteral("/giris")); },
                         QStringLiteral("navBar:login")});
    // Must come after the last push, because the layout takes the login button from the end of
    // m_targets.
    applyWidth();
}

// Defined here because destroying m_targets needs the complete Target type.
WebNavBar::~WebNavBar() = default;

bool WebNavBar::showsSectionLinks() const
{
    return m_wide;
}

QStringList WebNavBar::shownLabels() const
{
    QStringList labels;
    for (const Target &target : m_targets)
        if (target.shown)
            labels.append(target.label);
    return labels;
}

QRect WebNavBar::targetRect(const QString &label) const
{
    for (const Target &target : m_targets)
        if (target.shown && target.label == label)
            return target.box;
    return {};
}

QString WebNavBar::focusedLabel() const
{
    // m_focused outlives the loss of keyboard focus, so hasFocus() has to be asked as well.
    return hasFocus() && m_focused >= 0 ? m_targets[size_t(m_focused)].label : QString();
}

void WebNavBar::handleNav(WNav nav)
{
    // Without a handler, any link leads to the home route, whichever section it names.
    if (m_onNav)
        m_onNav(nav);
    else
        WebChrome::push(QStringLiteral("/anasayfa"));
}

void WebNavBar::setScrolled(bool scrolled)
{
    if (m_scrolled == scrolled)
        return;
    m_scrolled = scrolled;
    update();
}

void WebNavBar::applyWidth()
{
    // Measured on the window, not on the bar, so a narrow bar in a wide window still gets the wide
    // layout.
    m_wide = AppBreakpoints::windowWidth(this) >= 1024;
    for (int i = 0; i < int(m_targets.size()); ++i) {
        const bool link = i >= kNavFirstLink && i < int(m_targets.size()) - 1;
        // The burger and the links exclude each other: narrow shows the burger, wide shows the
        // links. Brand and login are shown in both.
        m_targets[size_t(i)].shown = i == kNavBurger ? !m_wide : !link || m_wide;
    }
    // Laid out as a row 24 in from either side and at most 1240 wide,
    // centred: [burger] 10 brand ... links 16 login, each centred in height.
    const int room = std::max(0, width() - 48);
    const int contentWidth = std::min(1240, room);
    // A bar 1400 wide has room 1352 and content 1240, so left is 24 + 56 = 80. At 800 wide the
    // room of 752 is used in full and left is 24.
    const int left = 24 + (room - contentWidth) / 2;
    auto place = [this](Target &target, int x) {
        target.box = QRect(QPoint(x, (height() - target.size.height()) / 2), target.size);
        return x + target.size.width();
    };
    int x = left;
    if (m_targets[kNavBurger].shown)
        x = place(m_targets[kNavBurger], x);
    // The 10 is added with or without a burger, so in the wide layout the brand starts at left +
    // 10.
    x = place(m_targets[kNavBrand], x + 10);
    Target &login = m_targets.back();
    int linksWidth = 0;
    for (size_t i = kNavFirstLink; i + 1 < m_targets.size(); ++i)
        if (m_targets[i].shown)
            linksWidth += m_targets[i].size.width();
    // Pushes links and login to the right edge of the content. With left 80, content 1240, login
    // 120 and links 500 wide, the links start at 684 and login at 1200, ending at 1320 = 80 +
    // 1240. The max keeps them from sliding over the brand when space is short; the row then runs
    // past that edge instead.
    x = std::max(x, left + contentWidth - login.size.width() - 16 - linksWidth);
    for (size_t i = kNavFirstLink; i + 1 < m_targets.size(); ++i)
        if (m_targets[i].shown)
            x = place(m_targets[i], x);
    place(login, x + 16);
    if (m_hovered >= 0 && !m_targets[size_t(m_hovered)].shown)
        setHovered(-1);
    // Focus may not stay on a hidden target. It moves to the next shown one on the right: from a
    // link to login when the bar gets narrow, from the burger to the brand when it gets wide.
    if (m_focused >= 0 && !m_targets[size_t(m_focused)].shown)
        m_focused = nextShown(m_focused, 1) >= 0 ? nextShown(m_focused, 1) : nextShown(0, 1);
    update();
}

// The search includes from itself, so a caller that wants to move on passes the neighbouring
// index. A start outside the list gives -1.
int WebNavBar::nextShown(int from, int step) const
{
    for (int i = from; i >= 0 && i < int(m_targets.size()); i += step)
        if (m_targets[size_t(i)].shown)
            return i;
    return -1;
}

int WebNavBar::targetAt(const QPoint &point) const
{
    for (int i = 0; i < int(m_targets.size()); ++i)
        if (m_targets[size_t(i)].shown && m_targets[size_t(i)].box.contains(point))
            return i;
    return -1;
}

void WebNavBar::updateTarget(int index)
{
    if (index >= 0)
        update(m_targets[size_t(index)].box);
}

void WebNavBar::setHovered(int index)
{
    if (index == m_hovered)
        return;
    // Both the old and the new target are repainted; updateTarget() ignores -1.
    updateTarget(m_hovered);
    m_hovered = index;
    updateTarget(m_hovered);
    if (index >= 0)
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
}

void WebNavBar::setFocused(int index)
{
    if (index == m_focused)
        return;
    updateTarget(m_focused);
    m_focused = index;
    updateTarget(m_focused);
    if (index >= 0 && hasFocus() && QAccessible::isActive()) {
        QAccessibleEvent event(this, QAccessible::Focus);
        // The event counts children as WebNavBarAccessible does, among shown targets. The position
        // is found by label, so shown labels have to differ.
        event.setChild(int(shownLabels().indexOf(m_targets[size_t(index)].label)));
        QAccessible::updateAccessibility(&event);
    }
}

void WebNavBar::run(int index)
{
    if (index < 0 || !m_targets[size_t(index)].shown)
        return;
    // The action may close the page that owns the bar.
    const std::function<void()> action = m_targets[size_t(index)].action;
    action();
}

void WebNavBar::resizeEvent(QResizeEvent *event)
{
    applyWidth();
    QWidget::resizeEvent(event);
}

bool WebNavBar::event(QEvent *event)
{
    // The bar may have come into another window since it was built, so the layout is settled again
    // before it appears.
    if (event->type() == QEvent::Show)
        applyWidth();
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        const int index = targetAt(help->pos());
        // Passing the box lets Qt hide the tip once the pointer leaves the target. Targets without
        // a tip hide one still on view.
        if (index >= 0 && !m_targets[size_t(index)].toolTip.isEmpty())
            QToolTip::showText(help->globalPos(),
                               m_targets[size_t(index)].toolTip,
                               this,
                               m_targets[size_t(index)].box);
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(event);
}

void WebNavBar::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    if (m_scrolled) {
        painter.fillRect(rect(), QColor(255, 255, 255, 245));
        painter.fillRect(QRect(0, height() - 1, width(), 1), rgba(W::line));
    } else {
        QColor background = rgba(W::pageBackground);
        background.setAlphaF(0.92);
        painter.fillRect(rect(), background);
    }
    for (int i = 0; i < int(m_targets.size()); ++i) {
        const Target &target = m_targets[size_t(i)];
        // Pairs with updateTarget(): a hover change repaints the targets that touch the changed
        // area and skips the rest.
        if (!target.shown || !event->rect().intersects(target.box))
            continue;
        // Focus lights a target only after keyboard movement, as m_focusShown is cleared by a
        // click.
        const bool lit = m_hovered == i || (m_focusShown && m_focused == i && hasFocus());
        // Every web page shows the same targets: each look is drawn once.
        W::drawCached(painter,
                      target.box.topLeft(),
                      target.size,
                      target.look + (lit ? QStringLiteral(":lit") : QString()),
                      [&target, lit](QPainter &into) {
                          // Painted at the origin, since the cached picture is placed at the
                          // target's corner. Whatever changes a picture must therefore be part of
                          // its look name, as ":active" and ":lit" are.
                          into.setRenderHint(QPainter::Antialiasing);
                          target.paint(into, QRectF(QPointF(), target.size), lit);
                      });
    }
}

void WebNavBar::mouseMoveEvent(QMouseEvent *event)
{
    setHovered(targetAt(event->position().toPoint()));
    QWidget::mouseMoveEvent(event);
}

void WebNavBar::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    m_pressed = targetAt(event->position().toPoint());
    if (m_pressed < 0) {
        // A press between targets is passed on to the parent widget.
        event->ignore();
        return;
    }
    m_focusShown = false;
    setFocused(m_pressed);
}

void WebNavBar::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || m_pressed < 0) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    // Reset before run(), because the action may destroy the bar. Releasing on a different spot
    // than the pressed target cancels the click.
    const int pressed = std::exchange(m_pressed, -1);
    if (targetAt(event->position().toPoint()) == pressed)
        run(pressed);
}

void WebNavBar::leaveEvent(QEvent *event)
{
    setHovered(-1);
    QWidget::leaveEvent(event);
}

void WebNavBar::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
    case Qt::Key_Select:
        if (m_focused >= 0 && event->modifiers() == Qt::NoModifier) {
            run(m_focused);
            return;
        }
        break;
    default:
        break;
    }
    QWidget::keyPressEvent(event);
}

void WebNavBar::focusInEvent(QFocusEvent *event)
{
    const Qt::FocusReason reason = event->reason();
    // Arriving by Tab or Backtab shows the focus highlight; other reasons, such as a click, do
    // not.
    m_focusShown = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason;
    // Backtab enters at the last shown target and Tab at the first. For other reasons the earlier
    // target is kept if it is still shown.
    if (reason == Qt::BacktabFocusReason)
        m_focused = nextShown(int(m_targets.size()) - 1, -1);
    else if (reason == Qt::TabFocusReason || m_focused < 0 || !m_targets[size_t(m_focused)].shown)
        m_focused = nextShown(0, 1);
    updateTarget(m_focused);
    // setFocused() returns early on an unchanged index, so m_focused is set to -1 first; otherwise
    // assistive tools would hear nothing when focus returns to the same target.
    const int focused = std::exchange(m_focused, -1);
    setFocused(focused);
    QWidget::focusInEvent(event);
}

void WebNavBar::focusOutEvent(QFocusEvent *event)
{
    // Repaints without the highlight but keeps m_focused, so that focusInEvent() can go back to
    // it.
    updateTarget(m_focused);
    QWidget::focusOutEvent(event);
}

bool WebNavBar::focusNextPrevChild(bool next)
{
    if (hasFocus() && m_focused >= 0) {
        // Tab walks through the shown targets inside the bar. In the narrow layout it goes from
        // the brand straight to login; past either end nextShown() gives -1 and QWidget moves the
        // focus out of the bar.
        const int target = nextShown(m_focused + (next ? 1 : -1), next ? 1 : -1);
        if (target >= 0) {
            m_focusShown = true;
            setFocused(target);
            return true;
        }
    }
    return QWidget::focusNextPrevChild(next);
}
