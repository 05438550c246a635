/*
 * Builds a vertical menu from configured rows, in an expanded form with labels or a collapsed one
 * with icons alone, and keeps its marks current. The constructor picks the form once, wraps the
 * tap handlers for drawers and groups, and creates one item per row it shows. After that, the tab
 * index drives which items are selected and the badge signals drive the counters; both paths only
 * set values on the items, which repaint when a value differs. Rows and items are matched by
 * position, so building and badge updates must skip the same rows.
 */
#include "role_sidebar.h"

#include "core/home/home_tab_state.h"
#include "core/navigation/ui_animations.h"
#include "theme/app_theme.h"
#include "theme/app_typography.h"
#include "widgets/plain_scroll_area.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QVariantAnimation>

#include <memory>

namespace {
// Height of the rounded box in a row. The item is 4 px taller, 46 px in all, which leaves 2 px
// free above and below the box.
constexpr int kRowHeight = 42;

// The colour is written into the style sheet once, so a line keeps the palette of the moment it
// was made.
QFrame *divider(QWidget *parent)
{
    auto *line = new QFrame(parent);
    line->setFixedHeight(1);
    line->setStyleSheet(
        QStringLiteral("background: %1;").arg(AppTheme::css(AppTheme::colors().divider)));
    return line;
}
} // namespace

// Needs the items in place before the subscriptions and the first updates at the end, since those
// walk m_items. A configured header or footer replaces the built-in brand header or bottom row.
RoleSidebar::RoleSidebar(Config config, bool expanded, QWidget *parent)
    : QWidget(parent)
    , m_config(std::move(config))
    , m_expanded(expanded)
{
    setObjectName(QStringLiteral("roleSidebar"));
    setFixedWidth(expanded ? kExpandedWidth : kCollapsedWidth);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_config.header ? m_config.header(expanded) : brandHeader());
    column->addWidget(divider(this));

    auto *scroll = plainScrollArea(this);
    scroll->setObjectName(QStringLiteral("sidebarList"));
    // The rail has no width to spare for a scroll bar; the list can still be scrolled by wheel.
    if (!expanded)
        scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *list = new QWidget;
    list->setAutoFillBackground(false);
    auto *rows = new QVBoxLayout(list);
    rows->setContentsMargins(0, 8, 0, 8);
    rows->setSpacing(0);
    bool first = true;
    // In a drawer an ordinary tap closes the drawer first and then runs the row's action. A group
    // row loses its own action there, because its tap has to leave the drawer open to show the
    // sub-items.
    const auto inDrawer = [close = m_config.closeDrawer](Row &row) {
        if (!close)
            return;
        if (row.group)
            row.onTap = {};
        else if (row.onTap)
            row.onTap = [close, tap = std::move(row.onTap)] {
                close();
                tap();
            };
    };
    // The sub-items of the open group row, hidden until it is tapped.
    std::shared_ptr<QList<QPointer<QWidget>>> groupItems;
    // Each row is a copy, so the handlers wrapped below leave m_config.rows as it was given.
    for (Row row : std::as_const(m_config.rows)) {
        // Sub-items appear only in the expanded form. updateBadges repeats this test to stay in
        // step with m_items.
        if (row.subItem && !expanded)
            continue;
        // Must come before the group handler is set below; run afterwards it would clear the
        // toggle of a group row in a drawer.
        inDrawer(row);
        // A group ends at the next row that is not a sub-item. Sub-items following an ordinary row
        // therefore belong to no group and stay visible.
        if (!row.subItem)
            groupItems.reset();
        if (row.group && expanded) {
            // The list is still empty when the handler captures it. Sharing it lets the handler
            // see the sub-items appended in later rounds and keeps it alive after the constructor
            // returns.
            groupItems = std::make_shared<QList<QPointer<QWidget>>>();
            row.onTap = [items = groupItems, action = std::move(row.onTap)] {
                for (const QPointer<QWidget> &item : std::as_const(*items)) {
                    // isHidden reads the item's own flag, so the toggle does not depend on whether
                    // the sidebar itself is on screen.
                    if (item)
                        item->setVisible(item->isHidden());
                }
                if (action)
                    action();
            };
        }
        if (!row.section.isEmpty()) {
            if (expanded) {
                // The very first row gets no separator; a later section is set off by 8 + 1 + 8 =
                // 17 px.
                if (!first) {
                    rows->addSpacing(8);
                    auto *line = divider(list);
                    line->setContentsMargins(16, 0, 16, 0);
                    rows->addWidget(line);
                    rows->addSpacing(8);
                }
                auto *title = new QLabel(row.section, list);
                title->setObjectName(QStringLiteral("sidebarSection"));
                QFont font = AppTypography::font(10, 700, 1.2);
                title->setFont(font);
                title->setStyleSheet(QStringLiteral("color: %1; padding: 6px 24px 4px 24px;")
                                         .arg(AppTheme::css(AppTheme::colors().textHint)));
                rows->addWidget(title);
                m_sections.append(title);
            } else if (row.collapsedGap > 0) {
                rows->addSpacing(row.collapsedGap);
            }
        }
        first = false;
        auto *item = new SidebarItem(row, expanded, list);
        item->setSelection(m_config.selection);
        rows->addWidget(item);
        m_items.append(item);
        // Hidden only inside a group, where a tap on the group row can bring the item back.
        if (row.subItem && groupItems) {
            item->setVisible(false);
            groupItems->append(item);
        }
    }
    // Takes up the spare height, so a short list stays at the top instead of spreading out.
    rows->addStretch(1);
    scroll->setWidget(list);
    column->addWidget(scroll, 1);

    column->addWidget(divider(this));
    if (m_config.footer) {
        column->addWidget(m_config.footer(expanded));
    } else {
        Row last = m_config.bottom;
        inDrawer(last);
        auto *bottom = new SidebarItem(last, expanded, this);
        column->addSpacing(8);
        column->addWidget(bottom);
        column->addSpacing(12);
        // Being last in m_items, the bottom row takes part in selection and lookup without
        // shifting the positions that updateBadges counts.
        m_items.append(bottom);
    }

    if (m_config.tabs)
        m_config.tabs->currentIndex.subscribe(this, [this] { updateSelection(); });
    for (const RxSignal *signal : std::as_const(m_config.badgeSignals))
        connect(signal, &RxSignal::changed, this, &RoleSidebar::updateBadges);
    // The signals report later changes only, so the starting state is set here.
    updateSelection();
    updateBadges();
}

// Slides from the given width to the width of the current form, whose contents are already laid
// out. With animations off or equal widths, the width set by the constructor stands.
void RoleSidebar::animateFrom(int width)
{
    const int target = m_expanded ? kExpandedWidth : kCollapsedWidth;
    if (!UiAnimations::enabled() || width == target)
        return;
    auto *animation = new QVariantAnimation(this);
    animation->setDuration(250);
    animation->setEasingCurve(QEasingCurve::OutCubic);
    animation->setStartValue(width);
    animation->setEndValue(target);
    connect(animation, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) {
        setFixedWidth(v.toInt());
    });
    // Puts the sidebar at the old width before the animation starts, so it does not first appear
    // at its final width.
    setFixedWidth(width);
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

// Reads m_expanded and m_config, which the constructor has initialised before calling it.
QWidget *RoleSidebar::brandHeader()
{
    auto *header = new QWidget(this);
    header->setFixedHeight(68);
    auto *row = new QHBoxLayout(header);
    row->setContentsMargins(m_expanded ? 20 : 20, 0, 12, 0);
    row->setSpacing(12);
    auto *tile = new QLabel(QStringLiteral("N+"), header);
    tile->setFixedSize(38, 38);
    tile->setAlignment(Qt::AlignCenter);
    tile->setFont(AppTypography::font(14, 800));
    tile->setStyleSheet(QStringLiteral(
        "color: white; border-radius: 10px; background: qlineargradient(x1:0, y1:0, x2:1, y2:0, "
        "stop:0 #005DA9, stop:1 #00AEEF);"));
    row->addWidget(tile);
    if (m_expanded) {
        auto *texts = new QVBoxLayout;
        texts->setSpacing(0);
        auto *title = new QLabel(m_config.brandTitle, header);
        title->setFont(AppTypography::font(17, 800));
        title->setStyleSheet(
            QStringLiteral("color: %1;").arg(AppTheme::css(AppTheme::colors().textPrimary)));
        auto *subtitle = new QLabel(m_config.brandSubtitle, header);
        subtitle->setFont(AppTypography::font(11, 500));
        subtitle->setStyleSheet(
            QStringLiteral("color: %1;").arg(AppTheme::css(AppTheme::colors().textMuted)));
        texts->addWidget(title);
        texts->addWidget(subtitle);
        row->addLayout(texts, 1);
    } else {
        // Equal margins centre the tile: 20 + 38 + 20 takes 78 px.
        row->setContentsMargins(20, 0, 20, 0);
    }
    return header;
}

// With duplicate labels the first row built wins. Returns nullptr for an unknown label, and for a
// sub-item while collapsed, as it has no item then.
SidebarItem *RoleSidebar::item(const QString &label) const
{
    for (SidebarItem *item : m_items) {
        if (item->label() == label)
            return item;
    }
    return nullptr;
}

// Empty while collapsed, because title labels are made only in the expanded form. The cast relies
// on m_sections holding nothing but those labels.
QStringList RoleSidebar::sectionTitles() const
{
    QStringList titles;
    for (QWidget *section : m_sections)
        titles.append(static_cast<QLabel *>(section)->text());
    return titles;
}

// Sub-items are never marked, nor are rows with a negative selectedOn. Without a tab state nothing
// is selected; that test stands before the call through the pointer.
void RoleSidebar::updateSelection()
{
    // A row names its page as the wide layout numbers it; the index is the
    // layout's own number (the narrow bar counts its slots).
    const HomeTabState *tabs = m_config.tabs;
    const int index = tabs ? tabs->currentIndex() : -1;
    for (SidebarItem *item : std::as_const(m_items))
        item->setSelected(!item->isSubItem() && item->selectedOn() >= 0 && tabs
                          && tabs->indexOfPage(item->selectedOn()) == index);
}

// The position advances only for rows that have an item. With rows A, sub-item B and C, collapsed,
// C is item 1 and not 2.
void RoleSidebar::updateBadges()
{
    int position = 0;
    for (const Row &row : std::as_const(m_config.rows)) {
        if (row.subItem && !m_expanded)
            continue;
        // Collapsed rows show no counter.
        m_items.at(position)->setBadge(row.badge && m_expanded ? row.badge() : QString());
        ++position;
    }
}

void RoleSidebar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const AppColors &colors = AppTheme::colors();
    painter.fillRect(rect(), colors.sidebar);
    // Drawn after the background, which would otherwise cover this one-pixel edge on the right.
    painter.fillRect(QRect(width() - 1, 0, 1, height()), colors.divider);
}

SidebarItem::SidebarItem(const RoleSidebar::Row &row, bool expanded, QWidget *parent)
    : TapTarget(parent)
    , m_row(row)
    , m_expanded(expanded)
{
    setObjectName(QStringLiteral("sidebarItem"));
    setAccessibleName(row.label);
    setFixedHeight(kRowHeight + 4);
    // The collapsed form paints no label, so the tooltip carries it.
    if (!expanded)
        setToolTip(row.label);
}

void SidebarItem::setSelection(const RoleSidebar::Selection &selection)
{
    m_selection = selection;
    update();
}

void SidebarItem::setSelected(bool selected)
{
    if (m_selected == selected)
        return;
    m_selected = selected;
    update();
}

void SidebarItem::setBadge(const QString &badge)
{
    if (m_badge == badge)
        return;
    m_badge = badge;
    update();
}

// A row without a handler ignores the tap.
void SidebarItem::onTap()
{
    if (m_row.onTap)
        m_row.onTap();
}

QSize SidebarItem::sizeHint() const
{
    return {m_expanded ? RoleSidebar::kExpandedWidth : RoleSidebar::kCollapsedWidth,
            kRowHeight + 4};
}

// Paints from the back forwards: box, border, accent bar, icon, badge, label. The badge comes
// before the label because its width decides where the label must end.
void SidebarItem::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const AppColors &colors = AppTheme::colors();
    // An expanded sub-item is indented by 20 px more than an ordinary row, and its icon and label
    // follow because they are placed from the box.
    const int left = m_expanded ? (m_row.subItem ? 32 : 12) : 10;
    const int right = m_expanded ? 12 : 10;
    const QRectF box(left, 2, width() - left - right, height() - 4);

    // The role's selection colours, else the palette's.
    const QColor marked = m_selection.accent;
    QColor background = Qt::transparent;
    if (m_selected) {
        // The role's fill counts only together with a valid accent; an accent alone gives a tint
        // of itself at 8 percent.
        background = !marked.isValid()           ? colors.sidebarSelected
                     : m_selection.fill.isValid() ? m_selection.fill
                                                  : withOpacity(marked, 0.08);
    } else if (isHovered() || hasFocus()) {
        // Keyboard focus gets the hover background too, while the text colour below reacts to the
        // pointer only.
        background = colors.sidebarHover;
    }
    QPainterPath path;
    path.addRoundedRect(box, 10, 10);
    painter.fillPath(path, background);
    if (m_selected && m_selection.border.isValid()) {
        painter.setPen(QPen(m_selection.border, 1));
        painter.drawPath(path);
    }

    // The bar prefers the row's own accent over the role's, unlike the icon of a selected row,
    // which takes the role's accent or the palette's.
    const QColor accent = m_row.accent.isValid() ? m_row.accent
                          : marked.isValid()     ? marked
                                                 : AppTheme::primary();
    if (m_selected && m_expanded)
        painter.fillRect(QRectF(box.left(), box.center().y() - 9, 3, 18), accent);

    QColor foreground = m_row.accent.isValid() ? m_row.accent : colors.sidebarItem;
    QColor labelColor;
    if (m_selected) {
        foreground = marked.isValid() ? marked : colors.sidebarAccent;
        labelColor = m_selection.label;
    } else if (isHovered()) {
        foreground = colors.textPrimary;
    } else if (m_row.accentOnIcon) {
        // Keeps the row's accent on the icon alone while the row is neither selected nor hovered.
        labelColor = colors.sidebarItem;
    }
    // A label colour left unset, including a selection without one, falls back to the icon's
    // colour.
    if (!labelColor.isValid())
        labelColor = foreground;

    if (!m_expanded) {
        Icons::paint(painter, box, m_row.icon, foreground, 16);
        return;
    }
    const QRectF iconBox(box.left() + 12, box.top(), 20, box.height());
    Icons::paint(painter, iconBox, m_row.icon, foreground, m_row.subItem ? 13 : 16);
    double textRight = box.right() - 10;
    if (!m_badge.isEmpty()) {
        QFont badgeFont = AppTypography::font(10, 700);
        // At least 20 px wide: text of 6 px gives 18 and is raised to 20, text of 15 px gives 27.
        const double w = qMax(20.0, QFontMetricsF(badgeFont).horizontalAdvance(m_badge) + 12);
        const QRectF pill(box.right() - 10 - w, box.center().y() - 9, w, 18);
        QPainterPath pillPath;
        pillPath.addRoundedRect(pill, 9, 9);
        painter.fillPath(pillPath, colors.error);
        painter.setFont(badgeFont);
        painter.setPen(Qt::white);
        painter.drawText(pill, Qt::AlignCenter, m_badge);
        // The label stops 6 px before the pill; without a badge it runs to 10 px from the box's
        // edge.
        textRight = pill.left() - 6;
    }
    QFont font = AppTypography::font(m_row.subItem ? 12 : 13, m_selected ? 700 : 500);
    painter.setFont(font);
    painter.setPen(labelColor);
    // In an ordinary row the box starts at 12, the icon spans 24 to 44 and the label starts at 56.
    // A label too long for the rest is cut with an ellipsis.
    const QRectF textBox(
        iconBox.right() + 12, box.top(), textRight - iconBox.right() - 12, box.height());
    painter.drawText(textBox,
                     Qt::AlignVCenter | Qt::AlignLeft,
                     QFontMetricsF(font).elidedText(m_row.label, Qt::ElideRight, textBox.width()));
}
