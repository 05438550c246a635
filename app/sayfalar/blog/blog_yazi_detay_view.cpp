/*
 * Shows one blog post inside the app shell. The constructor takes the post id from the current
 * route, creates the state, subscribes to it and starts the load. From then on rebuild() replaces
 * the whole page below the shell whenever `loading` or `post` changes or the window enters another
 * width class: a spinner, an error with a retry button, or the post itself. Sizes are fixed when a
 * page is built, so a new width class needs a new page rather than an adjustment.
 */
#include "blog_yazi_detay_view.h"

#include "blog_content_browser.h"
#include "blog_text.h"
#include "blog_widgets.h"
#include "blog_yazi_detay_state.h"
#include "core/navigation/app_navigator.h"
#include "platform/share_service.h"
#include "theme/app_theme.h"
#include "theme/app_typography.h"
#include "widgets/adaptive_scrollbar.h"
#include "widgets/app_shell.h"
#include "widgets/blog_image.h"
#include "widgets/decorated_box.h"
#include "widgets/icon_plate_button.h"
#include "widgets/icons/icon_label.h"
#include "widgets/responsive/widget_breakpoints.h"
#include "widgets/themed_label.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace {
const QColor kDetayNavy = QColor::fromRgba(BlogWidgets::kNavy);

// Darkens the picture from 20 % at the top to 55 % at the bottom.
class Shade : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        QLinearGradient g(0, 0, 0, height());
        // Alpha 51 of 255 is 20 %, and 140 of 255 is 55 %.
        g.setColorAt(0, QColor(0, 0, 0, 51));
        g.setColorAt(1, QColor(0, 0, 0, 140));
        p.fillRect(rect(), g);
    }
};

IconPlateButton *darkButton(const IconGlyph &glyph, const QString &tip, QWidget *parent)
{
    IconPlateButton::Style style;
    style.side = 40;
    style.radius = 10;
    style.iconSize = 16;
    // Alpha 90 of 255 is about 35 % black, so the picture stays visible through the plate.
    style.plate = QColor(0, 0, 0, 90);
    return new IconPlateButton(glyph, style, tip, parent);
}
} // namespace

// The values are filled in by position, so they must follow the field order of Metrics. The first
// row, for desktop, reads: body at most 960 wide, title 30, content 17, side padding 48, vertical
// padding 36, and so on to a 360 high picture header.
BlogYaziDetayView::Metrics BlogYaziDetayView::metricsFor(int windowWidth)
{
    if (AppBreakpoints::isDesktop(windowWidth))
        return {960, 30, 17, 48, 36, 20, 32, 14, 360};
    if (!AppBreakpoints::isMobile(windowWidth))
        return {800, 26, 16.5, 32, 24, 16, 24, 13, 280};
    // QWIDGETSIZE_MAX is Qt's "no limit", so on mobile the body fills the width between its
    // paddings.
    return {QWIDGETSIZE_MAX, 24, 16, 16, 24, 16, 24, 13, 280};
}

BlogYaziDetayView::BlogYaziDetayView(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("blogYaziDetayView"));
    // The arguments are those of the route that is current now, so the view has to be created
    // while its own route is active. Without a navigator the id becomes 0.
    auto *navigator = AppNavigator::active();
    m_state = new BlogYaziDetayState(
        BlogYaziDetayState::idFromArguments(navigator ? navigator->currentArguments() : QVariant()),
        this);

    auto *body = new QWidget;
    m_column = new QVBoxLayout(body);
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(0);
    AppShell::Config frame;
    frame.title = QStringLiteral("Yazı Detayı");
    frame.breadcrumb = {QStringLiteral("Blog")};
    frame.role = UserRole::ogrenci;
    frame.body = body;
    AppShell::fill(this, frame);

    // `message` has no subscription: yaziYukle sets it before it clears `loading`, and that change
    // brings the error page up.
    m_state->loading.subscribe(this, [this] { rebuild(); });
    m_state->post.subscribe(this, [this] { rebuild(); });
    // `loading` starts out true, so this first page is the spinner.
    rebuild();
    m_state->yaziYukle();
}

void BlogYaziDetayView::share()
{
    // Does nothing while no post is there, as before the first load ends or after a failed one.
    if (const auto &post = m_state->post())
        ShareService::current().share({}, BlogYaziDetayState::shareText(*post));
}

// The navy band for the spinner and error pages, which lack the post page's own back button.
// Returns null below desktop width, so the caller must check before adding it.
QWidget *BlogYaziDetayView::simpleHeader()
{
    if (!AppBreakpoints::isDesktop(AppBreakpoints::windowWidth(this)))
        return nullptr;
    BoxDecoration d;
    d.fill = kDetayNavy;
    d.radius = 24;
    d.roundedCorners = BoxDecoration::bottomLeft | BoxDecoration::bottomRight;
    auto *band = new DecoratedBox(d);
    band->setObjectName(QStringLiteral("simpleHeader"));
    auto *row = new QHBoxLayout(band);
    row->setContentsMargins(24, 14, 24, 16);
    row->setSpacing(12);
    auto *back = new IconPlateButton(Fa::arrowLeft, {}, QStringLiteral("Geri"), band);
    connect(back, &QAbstractButton::clicked, this, [] { BlogWidgets::back(); });
    row->addWidget(back);
    auto *title = new QLabel(QStringLiteral("Yazı Detayı"), band);
    title->setFont(AppTypography::font(18, 700));
    BlogWidgets::setTextColor(title, QColor(Qt::white));
    row->addWidget(title, 1);
    return band;
}

void BlogYaziDetayView::rebuild()
{
    const int window = AppBreakpoints::windowWidth(this);
    // Remembered for resizeEvent, which rebuilds when the class differs from this one.
    m_builtClass = int(AppBreakpoints::of(window));
    // Deleted later, not at once: the retry button sits on the old page, and its click leads
    // through yaziYukle and `loading` back here, while the button is still handling that click.
    if (m_current)
        m_current->deleteLater();
    // The old browser goes with its page. content() is null until postView() makes a new one, so
    // callers must allow for null on the spinner and error pages.
    m_content = nullptr;
    auto *page = new QWidget;
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // `loading` is tested first, so a retry shows the spinner whatever message the last attempt
    // left.
    if (m_state->loading() || !m_state->message().isEmpty()) {
        if (QWidget *header = simpleHeader())
            column->addWidget(header);
        if (m_state->loading()) {
            column->addWidget(BlogWidgets::busy(), 1);
        } else {
            auto *error = new QWidget(page);
            error->setObjectName(QStringLiteral("detailError"));
            auto *errorColumn = new QVBoxLayout(error);
            errorColumn->addStretch(1);
            errorColumn->addWidget(
                new IconLabel(Fa::circleExclamation, 44, AppTheme::colors().error, error),
                0,
                Qt::AlignHCenter);
            auto *text = new ThemedLabel(
                m_state->message(),
                AppTypography::font(15),
                [] { return AppTheme::textGray(); },
                error);
            text->setObjectName(QStringLiteral("detailMessage"));
            text->setAlignment(Qt::AlignHCenter);
            errorColumn->addWidget(text);
            errorColumn->addWidget(
                BlogWidgets::retryButton([this] { m_state->yaziYukle(); }), 0, Qt::AlignHCenter);
            errorColumn->addStretch(1);
            column->addWidget(error, 1);
        }
    } else {
        column->addWidget(postView(), 1);
    }
    m_current = page;
    m_column->addWidget(page);
}

QWidget *BlogYaziDetayView::postView()
{
    // A copy, and an empty post if there is none, so the code below needs no null checks.
    const BlogPost post = m_state->post().value_or(BlogPost{});
    const Metrics m = metricsFor(AppBreakpoints::windowWidth(this));
    const bool desktop = AppBreakpoints::isDesktop(AppBreakpoints::windowWidth(this));

    auto *scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("blogScroll"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    AdaptiveScrollbar::attach(scroll);
    auto *scrolled = new QWidget;
    auto *column = new QVBoxLayout(scrolled);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    // Header: the picture (navy when none or failed) with back and share.
    auto *header = new QWidget(scrolled);
    header->setObjectName(QStringLiteral("detailHeader"));
    const bool withImage = !post.imageUrl.isEmpty();
    // On desktop the header is 360 high with a picture and 120 without, where the navy background
    // alone carries the buttons.
    header->setFixedHeight(withImage ? m.headerWithImage : 120);
    header->setAutoFillBackground(true);
    QPalette palette = header->palette();
    palette.setColor(QPalette::Window, kDetayNavy);
    header->setPalette(palette);
    auto *stack = new QStackedLayout(header);
    stack->setStackingMode(QStackedLayout::StackAll);
    auto *controls = new QWidget(header);
    auto *row = new QHBoxLayout(controls);
    row->setContentsMargins(16, 12, 16, 12);
    auto *back = darkButton(Fa::arrowLeft, QStringLiteral("Geri"), controls);
    back->setObjectName(QStringLiteral("detailBack"));
    connect(back, &QAbstractButton::clicked, this, [] { BlogWidgets::back(); });
    auto *shareButton = darkButton(Fa::shareNodes, QStringLiteral("Paylaş"), controls);
    shareButton->setObjectName(QStringLiteral("detailShare"));
    connect(shareButton, &QAbstractButton::clicked, this, &BlogYaziDetayView::share);
    row->addWidget(back, 0, Qt::AlignTop);
    row->addStretch(1);
    row->addWidget(shareButton, 0, Qt::AlignTop);
    stack->addWidget(controls);
    if (withImage) {
        auto *navyBox = new QWidget;
        navyBox->setAutoFillBackground(true);
        navyBox->setPalette(palette);
        auto *image = new BlogImage({post.imageUrl, -1, -1, 1400, navyBox});
        image->setObjectName(QStringLiteral("detailImage"));
        stack->addWidget(image);
        stack->addWidget(new Shade);
    }
    // The buttons must lie above the picture layers to be seen and clicked.
    controls->raise();
    column->addWidget(header);

    // Body, centred within the width limit.
    auto *holder = new QWidget(scrolled);
    auto *holderRow = new QHBoxLayout(holder);
    holderRow->setContentsMargins(m.sidePadding, m.verticalPadding, m.sidePadding, 48);
    auto *bodyWidget = new QWidget(holder);
    // A box layout centres a lone widget that has reached its maximum width. A holder 1400 wide on
    // desktop leaves 1304 between the paddings of 48; the body takes 960 and 172 remain on each
    // side.
    bodyWidget->setMaximumWidth(m.maxWidth);
    auto *body = new QVBoxLayout(bodyWidget);
    body->setContentsMargins(0, 0, 0, 0);
    body->setSpacing(0);
    auto *title = new ThemedLabel(
        post.title,
        AppTypography::font(m.titleSize, 800, -0.3),
        [] { return AppTheme::textDark(); },
        bodyWidget);
    title->setObjectName(QStringLiteral("detailTitle"));
    body->addWidget(title);
    body->addSpacing(m.titleGap);

    auto *dateBox = new DecoratedBox(
        [] {
            return BoxDecoration{AppTheme::surfaceColor(), 10, AppTheme::dividerColor(), 1, {}};
        },
        bodyWidget);
    auto *dateRow = new QHBoxLayout(dateBox);
    dateRow->setContentsMargins(12, 8, 14, 8);
    dateRow->setSpacing(8);
    dateRow->addWidget(new IconLabel(Fa::clock, m.dateSize, AppTheme::textGray(), dateBox));
    auto *date = new ThemedLabel(
        BlogText::tarihFormat(post.date, QStringLiteral("d MMMM yyyy, HH:mm")),
        AppTypography::font(m.dateSize),
        [] { return AppTheme::textGray(); },
        dateBox);
    date->setObjectName(QStringLiteral("detailDate"));
    date->setWordWrap(false);
    dateRow->addWidget(date);
    if (!post.authorName.isEmpty()) {
        auto *rule = new QFrame(dateBox);
        rule->setFrameShape(QFrame::VLine);
        rule->setFixedHeight(16);
        dateRow->addWidget(rule);
        dateRow->addWidget(new IconLabel(Fa::user, m.dateSize, AppTheme::textGray(), dateBox));
        auto *author = new ThemedLabel(
            post.authorName,
            AppTypography::font(m.dateSize),
            [] { return AppTheme::textGray(); },
            dateBox);
        author->setObjectName(QStringLiteral("detailAuthor"));
        author->setWordWrap(false);
        dateRow->addWidget(author, 1);
    }
    // Left alignment keeps the box as wide as its contents instead of stretching it across the
    // body.
    body->addWidget(dateBox, 0, Qt::AlignLeft);
    body->addSpacing(m.dividerGap);
    auto *divider = new QFrame(bodyWidget);
    divider->setFrameShape(QFrame::HLine);
    body->addWidget(divider);
    body->addSpacing(m.dividerGap);
    m_content = new BlogContentBrowser(bodyWidget);
    // Width class and text size are handed over once, here; a later change reaches the content
    // through a rebuild.
    m_content->setPost(post.content, desktop, m.contentSize);
    body->addWidget(m_content);
    holderRow->addWidget(bodyWidget);
    column->addWidget(holder);
    // Takes the spare height, so a short post stays at the top.
    column->addStretch(1);
    scroll->setWidget(scrolled);
    return scroll;
}

void BlogYaziDetayView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Compares classes, not pixels. Each rebuild makes a new scroll area and so loses the reading
    // position; resizing within one class leaves the page alone.
    if (int(AppBreakpoints::of(AppBreakpoints::windowWidth(this))) != m_builtClass)
        rebuild();
}
