/*
 * Builds the narrow blog page as a fixed chip row above a stack of three pages: busy, empty and
 * the scrolling list. The state object holds all data; this widget subscribes to its values and
 * rebuilds the part concerned, and user actions go back as calls on the state. The empty and list
 * pages are made by buildBody() on the first updateBody() that finds loading over, so the slot,
 * grid and scroll pointers are null until then. The rebuild methods therefore have to cope with a
 * missing slot.
 */
#include "blog_narrow_layout.h"

#include "blog_carousel.h"
#include "blog_headline_card.h"
#include "blog_kategoriler_state.h"
#include "blog_post_grid.h"
#include "blog_widgets.h"
#include "theme/app_theme.h"
#include "theme/app_typography.h"
#include "widgets/adaptive_scrollbar.h"
#include "widgets/app_shell.h"
#include "widgets/decorated_box.h"
#include "widgets/icon_plate_button.h"
#include "widgets/layout_items.h"
#include "widgets/themed_label.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {
// The look is fixed when the chip is made, so a change of selection needs new chips; see
// rebuildChips().
QPushButton *chip(const QString &text, bool selected)
{
    // A button reads a single & as a shortcut mark and hides it, so it is doubled: "A & B" is
    // passed as "A && B" and shown as written.
    auto *button = new QPushButton(QString(text).replace(QLatin1Char('&'), QStringLiteral("&&")));
    button->setObjectName(QStringLiteral("categoryChip"));
    button->setCursor(Qt::PointingHandCursor);
    button->setCheckable(true);
    button->setChecked(selected);
    const QString navy = AppTheme::css(QColor::fromRgba(BlogWidgets::kNavy));
    button->setStyleSheet(
        selected
            ? QStringLiteral("QPushButton { background: %1; color: white; border: 1px solid %1;"
                             " border-radius: 16px; padding: 6px 14px; font-size: 13px;"
                             " font-weight: 600; }")
                  .arg(navy)
            : QStringLiteral(
                  "QPushButton { background: transparent; color: %1; border: 1px solid %2;"
                  " border-radius: 16px; padding: 6px 14px; font-size: 13px;"
                  " font-weight: 400; } QPushButton:hover { background: %3; }")
                  .arg(AppTheme::css(AppTheme::textBody()),
                       AppTheme::css(AppTheme::colors().borderStrong),
                       AppTheme::css(AppTheme::colors().hoverOverlay)));
    return button;
}

// A short coloured bar beside the heading text; the stretch at the end keeps both at the left.
QWidget *sectionHeading(const QString &text, QWidget *parent)
{
    auto *row = new QWidget(parent);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    auto *bar
        = new DecoratedBox(BoxDecoration{QColor::fromRgba(BlogWidgets::kCyan), 2, {}, 0, {}}, row);
    bar->setFixedSize(4, 18);
    layout->addWidget(bar);
    layout->addWidget(new ThemedLabel(
        text, AppTypography::font(16, 800), [] { return AppTheme::textDark(); }, row));
    layout->addStretch(1);
    return row;
}
} // namespace

BlogNarrowLayout::BlogNarrowLayout(BlogKategorilerState *state, QWidget *parent)
    : QWidget(parent)
    , m_state(state)
{
    setObjectName(QStringLiteral("blogNarrowLayout"));
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto *chipScroll = new QScrollArea(body);
    chipScroll->setObjectName(QStringLiteral("categoryChips"));
    // The row keeps its height whatever the number of chips; with both scroll bars off, more chips
    // than fit are reached by scrolling without a bar.
    chipScroll->setFixedHeight(48);
    chipScroll->setFrameShape(QFrame::NoFrame);
    chipScroll->setWidgetResizable(true);
    chipScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    chipScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *chips = new QWidget;
    m_chips = new QHBoxLayout(chips);
    m_chips->setContentsMargins(12, 6, 12, 6);
    m_chips->setSpacing(8);
    chipScroll->setWidget(chips);
    column->addWidget(chipScroll);
    auto *divider = new QFrame(body);
    divider->setFrameShape(QFrame::HLine);
    column->addWidget(divider);

    m_body = new QStackedWidget(body);
    // Has to be the first page added: updateBody() selects the busy page by index 0.
    m_body->addWidget(BlogWidgets::busy());
    column->addWidget(m_body, 1);

    IconPlateButton::Style style;
    auto *refresh = new IconPlateButton(Fa::arrowsRotate, style, QStringLiteral("Yenile"));
    refresh->setObjectName(QStringLiteral("blogRefresh"));
    connect(refresh, &QAbstractButton::clicked, this, [state] { state->yukle(); });

    AppShell::Config frame;
    frame.title = QStringLiteral("Blog");
    frame.breadcrumb = {QStringLiteral("Keşfet")};
    frame.role = UserRole::ogrenci;
    frame.body = body;
    frame.actions = {refresh};
    AppShell::fill(this, frame);

    // Subscribed only after the chip row and the stack exist, since the handlers use both.
    state->categories.subscribe(this, [this] { rebuildChips(); });
    state->selectedCategoryId.subscribe(this, [this] { rebuildChips(); });
    state->stickyPosts.subscribe(this, [this] { rebuildSticky(); });
    state->headlinePosts.subscribe(this, [this] { rebuildHeadlines(); });
    state->loading.subscribe(this, [this] { updateBody(); });
    state->loadingMore.subscribe(this, [this] { updateBody(); });
    state->failure.subscribe(this, [this] { updateBody(); });
    connect(&state->posts, &QAbstractItemModel::modelReset, this, &BlogNarrowLayout::updateBody);
    // The state may already hold categories and posts, as when the page changes from the wide
    // layout to this one, so the present values are shown without waiting for a change.
    rebuildChips();
    updateBody();
}

// Runs once, from updateBody(), which takes a set m_scroll as the sign that it is done.
void BlogNarrowLayout::buildBody()
{
    BlogKategorilerState *state = m_state;
    m_empty = BlogWidgets::emptyView(
        [state] {
            if (state->neverLoaded() && !state->failure().isEmpty())
                return state->failure();
            return state->searchText().isEmpty()
                       ? QStringLiteral("Henüz yazı yok")
                       : QStringLiteral("Aramanıza uygun yazı bulunamadı");
        },
        state->loading.notifier(),
        [state] { state->yukle(); });
    m_body->addWidget(m_empty);

    m_scroll = new QScrollArea(m_body);
    m_scroll->setObjectName(QStringLiteral("blogScroll"));
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    AdaptiveScrollbar::attach(m_scroll);
    m_list = new QWidget;
    auto *listColumn = new QVBoxLayout(m_list);
    listColumn->setContentsMargins(12, 12, 12, 24);
    listColumn->setSpacing(16);
    // Sits inside the scrolling list, so a failed refresh or next page is told above the posts
    // that are still shown.
    listColumn->addWidget(BlogWidgets::failureBanner(state->failure, [state] { state->retry(); }));
    // The two slots hold the places of the carousel and the headlines above the grid, so either
    // can be emptied and filled again without disturbing the order.
    m_stickySlot = new QVBoxLayout;
    m_stickySlot->setContentsMargins(0, 0, 0, 0);
    listColumn->addLayout(m_stickySlot);
    m_headlineSlot = new QVBoxLayout;
    m_headlineSlot->setContentsMargins(0, 0, 0, 0);
    listColumn->addLayout(m_headlineSlot);
    // No featured post, and two columns 12 pixels apart. On a 400 pixel wide page the side margins
    // leave 376, so a card is (376 - 12) / 2 = 182 wide.
    std::tie(m_grid, m_more)
        = BlogWidgets::addPagedGrid(listColumn,
                                    &state->posts,
                                    {std::nullopt, BlogCardDelegate::Kind::narrowGrid, 2, 12, 0.68},
                                    m_list);
    listColumn->addStretch(1);
    m_scroll->setWidget(m_list);
    m_body->addWidget(m_scroll);
    // Scrolling is only reported here; scrollDinle() decides whether the next page is due.
    BlogWidgets::watchScroll(
        m_scroll, this, [state](int value, int maximum) { state->scrollDinle(value, maximum); });

    // Sticky and headline posts that arrived before the slots existed were passed over by their
    // subscriptions, so they are filled in now.
    rebuildSticky();
    rebuildHeadlines();
}

// Replaces all chips. Id 0 stands for all posts and comes first, so the row has one chip even
// before the categories arrive.
void BlogNarrowLayout::rebuildChips()
{
    LayoutItems::clear(m_chips);
    QList<QPair<qint64, QString>> items{{0, BlogKategorilerState::kAll}};
    for (const BlogCategory &category : m_state->categories())
        items.append({category.id, category.name});
    for (const auto &[id, name] : items) {
        QPushButton *button = chip(name, id == m_state->selectedCategoryId());
        button->setProperty("categoryId", id);
        connect(button, &QPushButton::clicked, this, [this, id, name] {
            m_state->kategoriDegistir(id, name);
            // A click toggles a checkable button by itself. On the chip already selected
            // kategoriDegistir() returns without a change, so no subscription fires, and this
            // rebuild is what checks the chip again.
            rebuildChips();
        });
        m_chips->addWidget(button);
    }
    m_chips->addStretch(1);
}

void BlogNarrowLayout::rebuildSticky()
{
    // No slot before buildBody(), which calls this method itself once the slot is there.
    if (!m_stickySlot)
        return;
    LayoutItems::clear(m_stickySlot);
    const QList<BlogPost> &sticky = m_state->stickyPosts();
    // The old carousel is gone by now, so an empty list leaves no gap of banner height.
    if (sticky.isEmpty())
        return;
    // The builder function holds its own copy of the list: the carousel may ask for a card later,
    // when the reference into the state would show other posts.
    auto *carousel = new BlogCarousel(
        int(sticky.size()),
        [sticky](int i) { return BlogWidgets::imageCard(sticky.at(i), 800, 14); },
        {1, 0, 5000, 800});
    carousel->setObjectName(QStringLiteral("bannerCarousel"));
    carousel->setFixedHeight(150);
    m_stickySlot->addWidget(carousel);
}

void BlogNarrowLayout::rebuildHeadlines()
{
    if (!m_headlineSlot)
        return;
    LayoutItems::clear(m_headlineSlot);
    const QList<BlogPost> &headlines = m_state->headlinePosts();
    // Returns before the section is made, so the heading never stands without cards.
    if (headlines.isEmpty())
        return;
    auto *section = new QWidget;
    section->setObjectName(QStringLiteral("headlineStrip"));
    auto *column = new QVBoxLayout(section);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    column->addWidget(sectionHeading(QStringLiteral("MANŞET"), section));
    auto *strip = new QScrollArea(section);
    // Fits the row exactly: cards of 188 plus the bottom margin of 8 make 196.
    strip->setFixedHeight(180 + 16);
    strip->setFrameShape(QFrame::NoFrame);
    strip->setWidgetResizable(true);
    strip->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    AdaptiveScrollbar::attach(strip);
    auto *cards = new QWidget;
    auto *row = new QHBoxLayout(cards);
    row->setContentsMargins(0, 0, 0, 8);
    row->setSpacing(4);
    for (const BlogPost &post : headlines) {
        auto *card = new BlogHeadlineCard(post, false, cards);
        // The card insets its picture by 4 pixels on each side for the hover growth, so 228 by 188
        // gives a picture of 220 by 180.
        card->setFixedSize(220 + 8, 180 + 8);
        row->addWidget(card);
    }
    row->addStretch(1);
    strip->setWidget(cards);
    column->addWidget(strip);
    m_headlineSlot->addWidget(section);
}

// Chooses the stack page from the state and may be called at any time and repeatedly. Loading wins
// over the list's content, because switchList() clears the posts while it waits and the empty page
// would otherwise flash up.
void BlogNarrowLayout::updateBody()
{
    // The list's part of the page is built once there is something to show.
    if (!m_scroll && m_state->loading())
        return;
    if (!m_scroll)
        buildBody();
    if (m_state->loading())
        m_body->setCurrentIndex(0);
    else if (m_state->posts.isEmpty())
        m_body->setCurrentWidget(m_empty);
    else
        m_body->setCurrentWidget(m_scroll);
    // Set by buildBody(), which has run whenever this line is reached. The row shows only while a
    // next page is loading, under the posts already there.
    m_more->setVisible(m_state->loadingMore());
}
