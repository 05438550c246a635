/*
 * Builds the blog page for wide windows: three bands on top and below them a stack with a busy
 * view and the scrolling page. Changes in the state arrive through subscriptions that run the
 * matching rebuild or update method; user actions go the other way, as calls on the state. The
 * scrolling page is made by buildBody() on the first updateBody() that finds loading finished, so
 * methods that touch its widgets check for them first. Widths of the centred content are set in
 * fitWidths().
 */
#include "blog_wide_layout.h"

#include "blog_carousel.h"
#include "blog_headline_card.h"
#include "blog_kategoriler_state.h"
#include "blog_post_grid.h"
#include "blog_text.h"
#include "blog_ticker.h"
#include "blog_widgets.h"
#include "core/clock.h"
#include "core/settings_keys.h"
#include "theme/app_theme.h"
#include "theme/app_typography.h"
#include "widgets/adaptive_scrollbar.h"
#include "widgets/decorated_box.h"
#include "widgets/icon_plate_button.h"
#include "widgets/layout_items.h"
#include "widgets/responsive/widget_breakpoints.h"
#include "widgets/rounded_image.h"
#include "widgets/themed_label.h"

#include <QAction>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {
const QColor kWideNavy = QColor::fromRgba(BlogWidgets::kNavy);
const QColor kCyan = QColor::fromRgba(BlogWidgets::kCyan);

// A band across the whole width whose content is centred and capped.
class Band : public QWidget
{
public:
    Band(QWidget *content,
         std::function<void(QPainter &, const QRect &)> paint,
         QWidget *parent = nullptr)
        : QWidget(parent)
        , m_paint(std::move(paint))
    {
        auto *row = new QHBoxLayout(this);
        row->setContentsMargins(16, 0, 16, 0);
        // The alignment stops the row from stretching the content, which therefore needs a width
        // of its own, while paintEvent() colours the band from edge to edge.
        row->addWidget(content, 0, Qt::AlignHCenter);
        m_content = content;
    }
    QWidget *content() const { return m_content; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        m_paint(p, rect());
    }

private:
    std::function<void(QPainter &, const QRect &)> m_paint;
    QWidget *m_content;
};

// A category in the navy menu: light text, cyan with a cyan underline when
// selected, a light wash under the pointer. Painted here: a style sheet of
// its own would polish each item again.
class BlogMenuButton : public QAbstractButton
{
public:
    BlogMenuButton(const QString &text, bool selected)
        : m_selected(selected)
    {
        // Doubling the ampersand keeps it visible in a name such as "A & B"; a single one would be
        // taken as a shortcut mark by the button and by the mnemonic drawing below.
        setText(QString(text).replace(QLatin1Char('&'), QStringLiteral("&&")));
        setFont(AppTypography::font(14, 600));
        setCursor(Qt::PointingHandCursor);
        // Makes Qt repaint the button when the pointer enters or leaves, which the underMouse()
        // test in paintEvent() relies on.
        setAttribute(Qt::WA_Hover);
        setFocusPolicy(Qt::TabFocus);
        setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    }
    QSize sizeHint() const override
    {
        const QSize label = fontMetrics().size(Qt::TextShowMnemonic, text());
        // A label of 60 by 17 px gives 60 + 28 = 88 by 40 + 3 = 43 px. With the 3 px strip at the
        // top of the menu that fills the band's 46 px, so these heights have to change together.
        return {label.width() + 2 * kPadding, qMax(label.height(), kLabelHeight) + kUnderline};
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        if (underMouse())
            p.fillRect(rect(), QColor(255, 255, 255, 20));
        p.setFont(font());
        p.setPen(m_selected ? kCyan : QColor(255, 255, 255, 216));
        p.drawText(rect().adjusted(kPadding, 0, -kPadding, -kUnderline),
                   Qt::AlignCenter | Qt::TextShowMnemonic,
                   text());
        if (m_selected)
            p.fillRect(QRect(0, height() - kUnderline, width(), kUnderline), kCyan);
        // Drawn last: on a selected item the light line lies over the lowest pixel row of the cyan
        // underline, so keyboard focus still shows.
        if (hasFocus())
            p.fillRect(QRect(0, height() - 1, width(), 1), QColor(255, 255, 255, 216));
    }

private:
    static constexpr int kPadding = 14;
    static constexpr int kLabelHeight = 40;
    static constexpr int kUnderline = 3;
    bool m_selected;
};

QWidget *bar(const QColor &color, int w, int h, QWidget *parent)
{
    auto *b = new DecoratedBox(BoxDecoration{color, 2, {}, 0, {}}, parent);
    b->setFixedSize(w, h);
    return b;
}
} // namespace

int BlogWideLayout::contentMaxWidth(int windowWidth)
{
    return AppBreakpoints::isDesktop(windowWidth) ? 1340 : 1020;
}

BlogWideLayout::BlogWideLayout(BlogKategorilerState *state, QWidget *parent)
    : QWidget(parent)
    , m_state(state)
{
    setObjectName(QStringLiteral("blogWideLayout"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(topBar());
    column->addWidget(header());
    column->addWidget(menu());

    m_body = new QStackedWidget(this);
    // The busy view has to go in first: updateBody() switches by index, 0 for this view and 1 for
    // the scroll area that buildBody() adds later.
    m_body->addWidget(BlogWidgets::busy());
    column->addWidget(m_body, 1);

    // The subscriptions follow the three bands because rebuildMenu() and updateClock() use m_menu
    // and m_clock without a check.
    state->categories.subscribe(this, [this] { rebuildMenu(); });
    state->selectedCategoryId.subscribe(this, [this] { rebuildMenu(); });
    state->selectedCategoryName.subscribe(this, [this] { updateHeading(); });
    state->stickyPosts.subscribe(this, [this] { rebuildSticky(); });
    state->headlinePosts.subscribe(this, [this] { rebuildHeadlines(); });
    state->loading.subscribe(this, [this] { updateBody(); });
    state->loadingMore.subscribe(this, [this] { updateBody(); });
    // The clock text is set again with each change of the ticker index, so it needs no timer of
    // its own.
    state->tickerIndex.subscribe(this, [this] { updateClock(); });
    connect(&state->posts, &QAbstractItemModel::modelReset, this, &BlogWideLayout::updateBody);
    // Appended rows change just the count in the heading, while a reset can turn the page empty or
    // filled and so runs all of updateBody().
    connect(&state->posts, &QAbstractItemModel::rowsInserted, this, &BlogWideLayout::updateHeading);
    rebuildMenu();
    updateBody();
    updateClock();
}

void BlogWideLayout::buildBody()
{
    BlogKategorilerState *state = m_state;
    m_scroll = new QScrollArea(m_body);
    m_scroll->setObjectName(QStringLiteral("blogScroll"));
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    AdaptiveScrollbar::attach(m_scroll);
    auto *scrolled = new QWidget;
    auto *outer = new QVBoxLayout(scrolled);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    m_content = new QWidget(scrolled);
    auto *content = new QVBoxLayout(m_content);
    content->setContentsMargins(0, 20, 0, 28);
    content->setSpacing(18);
    content->addWidget(BlogWidgets::failureBanner(state->failure, [state] { state->retry(); }));
    m_ticker = new BlogTicker(state, m_content);
    content->addWidget(m_ticker);
    // Sticky posts and headlines each get an empty layout as a fixed place in the column, so a
    // rebuild puts them back in the same position.
    m_stickySlot = new QVBoxLayout;
    content->addLayout(m_stickySlot);
    m_headlineSlot = new QVBoxLayout;
    content->addLayout(m_headlineSlot);

    auto *heading = new QWidget(m_content);
    auto *headingRow = new QHBoxLayout(heading);
    headingRow->setContentsMargins(0, 6, 0, 0);
    headingRow->setSpacing(10);
    headingRow->addWidget(bar(AppTheme::primary(), 4, 22, heading));
    m_heading = new ThemedLabel(
        QString(), AppTypography::font(20, 800), [] { return AppTheme::textDark(); }, heading);
    m_heading->setObjectName(QStringLiteral("listHeading"));
    m_heading->setWordWrap(false);
    headingRow->addWidget(m_heading);
    headingRow->addStretch(1);
    m_count = new ThemedLabel(
        QString(), AppTypography::font(13), [] { return AppTheme::textGray(); }, heading);
    m_count->setObjectName(QStringLiteral("listCount"));
    m_count->setWordWrap(false);
    headingRow->addWidget(m_count);
    content->addWidget(heading);

    m_empty = BlogWidgets::emptyView(
        [state] {
            // The failure text comes first, but just while neverLoaded() holds. After that an
            // empty list is explained by the search text: with none there are no posts yet, with
            // one the search found nothing.
            if (state->neverLoaded() && !state->failure().isEmpty())
                return state->failure();
            return state->searchText().isEmpty()
                       ? QStringLiteral("Henüz yazı yok")
                       : QStringLiteral("Aramanıza uygun yazı bulunamadı");
        },
        state->loading.notifier(),
        [state] { state->yukle(); });
    content->addWidget(m_empty);
    // The two results are kept apart because updateBody() shows them on different conditions: the
    // grid when there are posts, m_more while a further page is loading.
    std::tie(m_grid, m_more) = BlogWidgets::addPagedGrid(
        content,
        &state->posts,
        {BlogCardDelegate::Kind::wideFeatured, BlogCardDelegate::Kind::wideGrid, 3, 14, 0},
        m_content);
    outer->addWidget(m_content, 0, Qt::AlignHCenter);
    // Takes up the spare height, so the footer sits at the bottom of the view when the page is
    // shorter than it.
    outer->addStretch(1);

    m_footer = new QLabel;
    m_footer->setObjectName(QStringLiteral("blogFooter"));
    m_footer->setAlignment(Qt::AlignCenter);
    m_footer->setFont(AppTypography::font(13));
    BlogWidgets::setTextColor(m_footer, QColor(255, 255, 255, 204));
    m_footer->setMinimumHeight(56);
    outer->addWidget(new Band(
        m_footer, [](QPainter &p, const QRect &r) { p.fillRect(r, kWideNavy); }, scrolled));
    m_scroll->setWidget(scrolled);
    m_body->addWidget(m_scroll);

    BlogWidgets::watchScroll(
        m_scroll, this, [state](int value, int maximum) { state->scrollDinle(value, maximum); });

    // Changes that arrived before the slots, the footer and m_content existed were passed over, so
    // all four are brought up to date here.
    rebuildSticky();
    rebuildHeadlines();
    updateClock();
    fitWidths();
}

QWidget *BlogWideLayout::topBar()
{
    auto *content = new QWidget;
    auto *row = new QHBoxLayout(content);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(18);
    for (const QString &text : {QStringLiteral("Blog"), QStringLiteral("İletişim")}) {
        auto *link = new QLabel(text, content);
        link->setCursor(Qt::PointingHandCursor);
        link->setFont(AppTypography::font(12, 500));
        BlogWidgets::setTextColor(link, QColor(255, 255, 255, 216));
        row->addWidget(link);
    }
    row->addStretch(1);
    m_clock = new QLabel(content);
    m_clock->setObjectName(QStringLiteral("blogClock"));
    m_clock->setFont(AppTypography::font(12));
    BlogWidgets::setTextColor(m_clock, QColor(255, 255, 255, 216));
    row->addWidget(m_clock);
    // Adding the content to this list is what lets fitWidths() size it; left out, it would shrink
    // to its size hint inside the Band.
    m_centred.append(content);
    auto *band = new Band(
        content, [](QPainter &p, const QRect &r) { p.fillRect(r, kWideNavy); }, this);
    band->setFixedHeight(35);
    return band;
}

QWidget *BlogWideLayout::header()
{
    auto *content = new QWidget;
    auto *row = new QHBoxLayout(content);
    row->setContentsMargins(0, 12, 0, 12);
    row->setSpacing(14);
    IconPlateButton::Style back;
    back.side = 40;
    back.radius = 10;
    back.iconSize = 16;
    back.plate = kWideNavy;
    auto *backButton = new IconPlateButton(Fa::arrowLeft, back, QStringLiteral("Geri"), content);
    backButton->setObjectName(QStringLiteral("blogBack"));
    connect(backButton, &QAbstractButton::clicked, this, [] { BlogWidgets::back(); });
    row->addWidget(backButton);
    auto *logo = new RoundedImage(
        RoundedImage::asset(QStringLiteral("assets/images/logo.png")), 10, {}, content);
    logo->setFixedSize(48, 48);
    row->addWidget(logo);
    auto *brand = new ThemedLabel(
        QStringLiteral("Nuvela"),
        AppTypography::font(24, 800),
        [] { return AppTheme::isDark() ? QColor(Qt::white) : kWideNavy; },
        content);
    brand->setObjectName(QStringLiteral("blogBrand"));
    brand->setWordWrap(false);
    row->addWidget(brand);
    row->addStretch(1);
    IconPlateButton::Style plain;
    plain.side = 36;
    plain.plate = withOpacity(AppTheme::textGray(), 0.12);
    plain.icon = AppTheme::textDark();
    auto *refresh = new IconPlateButton(Fa::arrowsRotate, plain, QStringLiteral("Yenile"), content);
    refresh->setObjectName(QStringLiteral("blogRefresh"));
    connect(refresh, &QAbstractButton::clicked, this, [this] { m_state->yukle(); });
    row->addWidget(refresh);
    m_search = new QLineEdit(content);
    m_search->setObjectName(QStringLiteral("blogSearch"));
    m_search->setPlaceholderText(QStringLiteral("Bir şeyler arayın ..."));
    m_search->setFixedSize(280, 40);
    m_search->setProperty("compact", true);
    QAction *go = m_search->addAction(Icons::icon(Fa::magnifyingGlass, AppTheme::textGray()),
                                      QLineEdit::TrailingPosition);
    go->setObjectName(QStringLiteral("blogSearchButton"));
    go->setToolTip(QStringLiteral("Ara"));
    connect(go, &QAction::triggered, this, [this] { m_state->aramaYap(m_search->text()); });
    connect(
        m_search, &QLineEdit::returnPressed, this, [this] { m_state->aramaYap(m_search->text()); });
    row->addWidget(m_search);
    m_centred.append(content);
    return new Band(
        content,
        [](QPainter &p, const QRect &r) { p.fillRect(r, AppTheme::surfaceColor()); },
        this);
}

QWidget *BlogWideLayout::menu()
{
    auto *content = new QWidget;
    m_menu = new QHBoxLayout(content);
    // The top margin keeps the buttons clear of the 3 px cyan strip that the band paints along its
    // upper edge.
    m_menu->setContentsMargins(0, 3, 0, 0);
    m_menu->setSpacing(0);
    m_centred.append(content);
    auto *band = new Band(
        content,
        [](QPainter &p, const QRect &r) {
            p.fillRect(r, kWideNavy);
            p.fillRect(QRect(r.left(), r.top(), r.width(), 3), kCyan);
        },
        this);
    band->setObjectName(QStringLiteral("blogMenu"));
    band->setFixedHeight(46);
    return band;
}

// Makes all buttons anew for a changed selection as well as for new categories, since a
// BlogMenuButton takes its selected state at construction only.
void BlogWideLayout::rebuildMenu()
{
    LayoutItems::clear(m_menu);
    // Id 0 is the home entry and goes before the state's categories: with categories 5 and 8 the
    // menu holds the ids 0, 5 and 8.
    QList<QPair<qint64, QString>> items{{0, QStringLiteral("Anasayfa")}};
    for (const BlogCategory &category : m_state->categories())
        items.append({category.id, category.name});
    for (const auto &[id, name] : items) {
        const bool selected = id == m_state->selectedCategoryId();
        auto *item = new BlogMenuButton(name, selected);
        item->setObjectName(QStringLiteral("menuItem"));
        item->setProperty("categoryId", id);
        // The id and name are captured by value, since the list they come from is gone by the time
        // of a click.
        connect(item, &QAbstractButton::clicked, this, [this, id, name] {
            m_state->kategoriDegistir(id, name);
        });
        m_menu->addWidget(item);
    }
    m_menu->addStretch(1);
}

void BlogWideLayout::rebuildSticky()
{
    if (!m_stickySlot)
        return;
    // Clearing before the empty check lets the old banner disappear when the new list has no
    // sticky posts.
    LayoutItems::clear(m_stickySlot);
    const QList<BlogPost> &sticky = m_state->stickyPosts();
    if (sticky.isEmpty())
        return;
    // The function holds its own copy of the list, so cards can still be built after the state's
    // list has been replaced.
    auto *carousel = new BlogCarousel(
        int(sticky.size()),
        [sticky](int i) { return BlogWidgets::imageCard(sticky.at(i), 1400, 16); },
        {1, 0, 5000, 800});
    carousel->setObjectName(QStringLiteral("bannerCarousel"));
    carousel->setFixedHeight(220);
    m_stickySlot->addWidget(carousel);
    auto *dots = new QWidget;
    dots->setObjectName(QStringLiteral("bannerDots"));
    auto *row = new QHBoxLayout(dots);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    row->addStretch(1);
    QList<DecoratedBox *> marks;
    for (int i = 0; i < sticky.size(); ++i) {
        auto *dot = new DecoratedBox(BoxDecoration{}, dots);
        dot->setFixedSize(8, 8);
        row->addWidget(dot);
        marks.append(dot);
    }
    row->addStretch(1);
    const auto paintDots = [this, marks] {
        for (int i = 0; i < marks.size(); ++i)
            marks[i]->setDecoration(BoxDecoration{
                i == m_state->bannerIndex() ? kWideNavy : withOpacity(AppTheme::textLight(), 0.8),
                4,
                {},
                0,
                {}});
    };
    connect(carousel, &BlogCarousel::currentChanged, this, [this](int index) {
        m_state->bannerIndex = index;
    });
    // Tied to `dots` and not to this, because the marks being painted are children of `dots` and
    // are deleted along with it.
    m_state->bannerIndex.subscribe(dots, paintDots);
    // A new carousel begins with its first banner selected. The direct call after it paints the
    // dots even if the index was 0 already and the assignment changes nothing.
    m_state->bannerIndex = 0;
    paintDots();
    m_stickySlot->addWidget(dots);
}

void BlogWideLayout::rebuildHeadlines()
{
    if (!m_headlineSlot)
        return;
    LayoutItems::clear(m_headlineSlot);
    const QList<BlogPost> &headlines = m_state->headlinePosts();
    // The heading is built together with the carousel, so without headline posts neither of them
    // takes up room.
    if (headlines.isEmpty())
        return;
    auto *heading = new QWidget;
    auto *row = new QHBoxLayout(heading);
    row->setContentsMargins(0, 4, 0, 0);
    row->setSpacing(10);
    row->addWidget(bar(AppTheme::primary(), 4, 22, heading));
    row->addWidget(new ThemedLabel(
        QStringLiteral("MANŞET"),
        AppTypography::font(20, 800),
        [] { return AppTheme::textDark(); },
        heading));
    row->addStretch(1);
    m_headlineSlot->addWidget(heading);
    auto *carousel = new BlogCarousel(
        int(headlines.size()),
        [headlines](int i) { return new BlogHeadlineCard(headlines.at(i), true); },
        {0.48, 0.3, 4000, 800});
    carousel->setObjectName(QStringLiteral("headlineCarousel"));
    carousel->setFixedHeight(300);
    m_headlineSlot->addWidget(carousel);
}

void BlogWideLayout::updateHeading()
{
    if (!m_heading)
        return;
    const QString name = m_state->selectedCategoryName();
    m_heading->setText(name == BlogKategorilerState::kAll ? QStringLiteral("TÜM YAZILAR")
                                                          : BlogText::neutralUpper(name));
    // Counts the posts loaded so far, so the number grows as pages are appended; with none the
    // label is left blank.
    const qsizetype count = m_state->posts.size();
    m_count->setText(count > 0 ? QString::number(count) + QStringLiteral(" yazı gösteriliyor")
                               : QString());
}

void BlogWideLayout::updateBody()
{
    // The list's part of the page is built once there is something to show.
    if (!m_scroll && m_state->loading())
        return;
    if (!m_scroll)
        buildBody();
    // A reload of a built page only covers it with the busy view. The scroll area stays in the
    // stack, and the visibilities below are still updated behind it.
    m_body->setCurrentIndex(m_state->loading() ? 0 : 1);
    const bool empty = m_state->posts.isEmpty();
    m_ticker->setVisible(!empty);
    m_empty->setVisible(empty);
    m_grid->setVisible(!empty);
    m_more->setVisible(m_state->loadingMore());
    updateHeading();
}

void BlogWideLayout::updateClock()
{
    const QDateTime now = Clock::now();
    const QLocale turkish(QLocale::Turkish, QLocale::Turkey);
    m_clock->setText(turkish.toString(now, QStringLiteral("d MMMM yyyy, HH:mm")));
    // The footer belongs to the part built later, so calls before that end here with just the
    // clock set.
    if (!m_footer)
        return;
    // The setting is read on every call and the placeholder filled with the current year: in 2030
    // "{yil} Blog" becomes "2030 Blog". A changed setting or year thus shows at the next update.
    QString footer = SettingsKeys::blogFooterText.value();
    footer.replace(QStringLiteral("{yil}"), QString::number(now.date().year()));
    m_footer->setText(footer);
}

void BlogWideLayout::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    fitWidths();
}

void BlogWideLayout::fitWidths()
{
    // The cap depends on the width of the window, the room on the width of this widget; the
    // smaller one wins.
    const int max = contentMaxWidth(AppBreakpoints::windowWidth(this));
    // 32 is the two 16 px side margins of a Band, and the page content below gives up 12 px more.
    // With a cap of 1340 and a width of 1200 the bands' content gets 1168 px and the page 1156; at
    // 1600 both get 1340.
    const int available = qMax(0, width() - 32);
    const int w = qMin(max, available);
    for (QWidget *content : std::as_const(m_centred))
        content->setFixedWidth(w);
    // The scroll bar takes its width beside the content.
    if (m_content)
        m_content->setFixedWidth(qMin(max, qMax(0, width() - 32 - 12)));
}
