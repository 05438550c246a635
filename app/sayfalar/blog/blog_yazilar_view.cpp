#include "blog_yazilar_view.h"

#include "blog_post_grid.h"
#include "blog_widgets.h"
#include "blog_yazilar_state.h"
#include "core/navigation/app_navigator.h"
#include "theme/app_theme.h"
#include "theme/app_typography.h"
#include "widgets/adaptive_scrollbar.h"
#include "widgets/app_shell.h"
#include "widgets/decorated_box.h"
#include "widgets/icon_plate_button.h"
#include "widgets/icons/icon_label.h"
#include "widgets/responsive/widget_breakpoints.h"
#include "widgets/themed_label.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {
struct Columns
{
    int columns;
    int spacing;
    double aspect;
    int padding;
    int maxWidth;
};

Columns columnsFor(DeviceType device)
{
    switch (device) {
    case DeviceType::desktop:
    case DeviceType::largeDesktop:
        return {4, 16, 0.72, 32, 1340};
    case DeviceType::tablet:
        return {3, 14, 0.7, 24, QWIDGETSIZE_MAX};
    case DeviceType::mobile:
        break;
    }
    return {2, 10, 0.68, 12, QWIDGETSIZE_MAX};
}
} // namespace

BlogYazilarView::BlogYazilarView(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("blogYazilarView"));
    auto *navigator = AppNavigator::active();
    m_state = BlogYazilarState::fromArguments(
        navigator ? navigator->currentArguments() : QVariant(), this);
    BlogYazilarState *state = m_state;

    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    // Desktop header: back, cyan bar, the category name and its total.
    BoxDecoration band;
    band.fill = QColor::fromRgba(BlogWidgets::kNavy);
    band.radius = 24;
    band.roundedCorners = BoxDecoration::bottomLeft | BoxDecoration::bottomRight;
    auto *header = new DecoratedBox(band, body);
    header->setObjectName(QStringLiteral("blogListHeader"));
    auto *headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(32, 18, 32, 22);
    headerRow->setSpacing(14);
    auto *back = new IconPlateButton(Fa::arrowLeft, {}, QStringLiteral("Geri"), header);
    connect(back, &QAbstractButton::clicked, this, [] { BlogWidgets::back(); });
    headerRow->addWidget(back);
    auto *cyan = new DecoratedBox(BoxDecoration{QColor::fromRgba(BlogWidgets::kCyan), 2, {}, 0, {}},
                                  header);
    cyan->setFixedSize(4, 40);
    headerRow->addWidget(cyan);
    auto *names = new QVBoxLayout;
    names->setSpacing(2);
    auto *title = new QLabel(state->kategoriAdi(), header);
    title->setObjectName(QStringLiteral("blogListTitle"));
    title->setFont(AppTypography::font(24, 800));
    BlogWidgets::setTextColor(title, QColor(Qt::white));
    names->addWidget(title);
    m_total = new QLabel(header);
    m_total->setObjectName(QStringLiteral("blogListTotal"));
    m_total->setFont(AppTypography::font(13));
    BlogWidgets::setTextColor(m_total, QColor(255, 255, 255, 204));
    names->addWidget(m_total);
    headerRow->addLayout(names, 1);
    m_header = header;
    column->addWidget(header);

    m_body = new QStackedWidget(body);
    m_body->addWidget(BlogWidgets::busy());
    m_message = new QWidget;
    m_message->setObjectName(QStringLiteral("blogListMessage"));
    auto *messageColumn = new QVBoxLayout(m_message);
    messageColumn->addStretch(1);
    messageColumn->addWidget(
        new IconLabel(Fa::folderOpen, 44, AppTheme::textLight(), m_message), 0, Qt::AlignHCenter);
    auto *messageText = new ThemedLabel(
        QString(), AppTypography::font(15), [] { return AppTheme::textGray(); }, m_message);
    messageText->setObjectName(QStringLiteral("emptyMessage"));
    messageText->setAlignment(Qt::AlignHCenter);
    messageColumn->addWidget(messageText);
    messageColumn->addWidget(
        BlogWidgets::retryButton([state] { state->yazilariYukle(); }), 0, Qt::AlignHCenter);
    messageColumn->addStretch(1);
    state->message.subscribe(messageText,
                             [messageText, state] { messageText->setText(state->message()); });
    m_body->addWidget(m_message);

    m_scroll = new QScrollArea(m_body);
    m_scroll->setObjectName(QStringLiteral("blogScroll"));
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    AdaptiveScrollbar::attach(m_scroll);
    auto *scrolled = new QWidget;
    auto *outer = new QVBoxLayout(scrolled);
    outer->setContentsMargins(0, 16, 0, 24);
    m_content = new QWidget(scrolled);
    auto *content = new QVBoxLayout(m_content);
    content->setContentsMargins(0, 0, 0, 0);
    content->setSpacing(12);
    content->addWidget(BlogWidgets::failureBanner(state->pagingFailure, [state] {
        if (state->posts.isEmpty())
            state->yazilariYukle();
        else
            state->dahaFazlaYukle();
    }));
    std::tie(m_grid, m_more) = BlogWidgets::addPagedGrid(
        content,
        &state->posts,
        {BlogCardDelegate::Kind::listHeadline, BlogCardDelegate::Kind::listGrid, 2, 10, 0.68},
        m_content);
    outer->addWidget(m_content, 0, Qt::AlignHCenter);
    outer->addStretch(1);
    m_scroll->setWidget(scrolled);
    m_body->addWidget(m_scroll);
    column->addWidget(m_body, 1);

    BlogWidgets::watchScroll(
        m_scroll, this, [state](int value, int maximum) { state->scrollDinle(value, maximum); });
    auto *refresh = new QShortcut(QKeySequence::Refresh, this);
    connect(refresh, &QShortcut::activated, this, [state] { state->yazilariYukle(); });

    AppShell::Config frame;
    frame.title = state->kategoriAdi();
    frame.breadcrumb = {QStringLiteral("Blog")};
    frame.role = UserRole::ogrenci;
    frame.body = body;
    AppShell::fill(this, frame);

    state->loading.subscribe(this, [this] { updateBody(); });
    state->loadingMore.subscribe(this, [this] { updateBody(); });
    state->message.subscribe(this, [this] { updateBody(); });
    state->total.subscribe(this, [this] { updateBody(); });
    updateBody();
    applyWidth();
    state->yazilariYukle();
}

void BlogYazilarView::updateBody()
{
    if (m_state->loading())
        m_body->setCurrentIndex(0);
    else if (!m_state->message().isEmpty())
        m_body->setCurrentWidget(m_message);
    else
        m_body->setCurrentWidget(m_scroll);
    m_more->setVisible(m_state->loadingMore());
    const bool showTotal = !m_state->loading() && m_state->total() > 0;
    m_total->setText(showTotal ? QString::number(m_state->total()) + QStringLiteral(" yazı")
                               : QString());
    m_total->setVisible(showTotal);
}

void BlogYazilarView::applyWidth()
{
    const DeviceType device = AppBreakpoints::of(this);
    m_header->setVisible(AppBreakpoints::isDesktop(AppBreakpoints::windowWidth(this)));
    const Columns c = columnsFor(device);
    const BlogPostGrid::Spec spec{BlogCardDelegate::Kind::listHeadline,
                                  BlogCardDelegate::Kind::listGrid,
                                  c.columns,
                                  c.spacing,
                                  c.aspect};
    if (m_grid->spec().columns != spec.columns || m_grid->spec().aspect != spec.aspect)
        m_grid->setSpec(spec);
    m_content->setFixedWidth(
        qMin(c.maxWidth, qMax(0, m_scroll->viewport()->width() - 2 * c.padding)));
}

void BlogYazilarView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    applyWidth();
}
