/*
 * Builds the widgets and small actions the blog pages share. Spinner, empty view, failure banner
 * and picture card come back without a parent, so the caller has to put them in a layout, whose
 * widget then owns them. Texts that change are tied to signals with the banner or label as
 * context, so the link ends with that widget. Taps on a card and activated grid rows both end in
 * openPost.
 */
#include "blog_widgets.h"
#include "blog_post_list_model.h"

#include "core/navigation/app_navigator.h"
#include "services/blog_post.h"
#include "theme/app_theme.h"
#include "theme/app_typography.h"
#include "widgets/blog_image.h"
#include "widgets/decorated_box.h"
#include "widgets/empty_state.h"
#include "widgets/hover_card.h"
#include "widgets/icons/icon_label.h"
#include "widgets/progress_spinner.h"
#include "widgets/themed_label.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedLayout>
#include <QVBoxLayout>
#include <QVariantMap>

void BlogWidgets::openPost(qint64 id)
{
    // Without an active navigator nothing happens. The key "yaziId" is the one
    // BlogYaziDetayState::idFromArguments reads, so the two must change together.
    if (auto *navigator = AppNavigator::active())
        navigator->push(QStringLiteral("/blog/yazi-detay"),
                        QVariantMap{{QStringLiteral("yaziId"), id}});
}

void BlogWidgets::back()
{
    if (auto *navigator = AppNavigator::active())
        navigator->back();
}

void BlogWidgets::setTextColor(QWidget *label, QColor color)
{
    // Changes a copy of the palette, so the label's other roles keep their colours.
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
}

QWidget *BlogWidgets::busy(int size)
{
    auto *box = new QWidget;
    auto *layout = new QVBoxLayout(box);
    layout->addStretch(1);
    layout->addWidget(new ProgressSpinner(size, {}, box), 0, Qt::AlignHCenter);
    layout->addStretch(1);
    return box;
}

QWidget *BlogWidgets::retryButton(std::function<void()> retry)
{
    return EmptyState::retryButton(std::move(retry));
}

QWidget *BlogWidgets::emptyView(std::function<QString()> message,
                                const RxSignal *changed,
                                std::function<void()> retry,
                                const QString &objectName)
{
    auto *box = new QWidget;
    box->setObjectName(objectName);
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(24, 48, 24, 48);
    column->setSpacing(12);
    column->addStretch(1);
    column->addWidget(
        new IconLabel(Fa::newspaper, 44, AppTheme::textLight(), box), 0, Qt::AlignHCenter);
    auto *text = new ThemedLabel(
        message(), AppTypography::font(15), [] { return AppTheme::textGray(); }, box);
    text->setObjectName(QStringLiteral("emptyMessage"));
    text->setAlignment(Qt::AlignHCenter);
    column->addWidget(text);
    // The text was read once above; with a null `changed` it stays as it is.
    if (changed)
        QObject::connect(
            changed, &RxSignal::changed, text, [text, message] { text->setText(message()); });
    column->addWidget(retryButton(std::move(retry)), 0, Qt::AlignHCenter);
    column->addStretch(1);
    return box;
}

QWidget *BlogWidgets::failureBanner(const Rx<QString> &failure, std::function<void()> retry)
{
    const QColor red = AppTheme::colors().error;
    auto *banner
        = new DecoratedBox(BoxDecoration{withOpacity(red, 0.08), 12, withOpacity(red, 0.3), 1, {}});
    banner->setObjectName(QStringLiteral("blogFailure"));
    auto *row = new QHBoxLayout(banner);
    row->setContentsMargins(14, 6, 8, 6);
    row->setSpacing(10);
    row->addWidget(new IconLabel(Fa::circleExclamation, 16, red, banner));
    auto *text = new ThemedLabel(
        failure(), AppTypography::font(14), [] { return AppTheme::textDark(); }, banner);
    text->setObjectName(QStringLiteral("failureText"));
    row->addWidget(text, 1);
    row->addWidget(retryButton(std::move(retry)));
    banner->setVisible(!failure().isEmpty());
    // The lambda keeps a reference to `failure`, so pass a member of a state that outlives the
    // banner, not a temporary.
    failure.subscribe(banner, [banner, text, &failure] {
        text->setText(failure());
        banner->setVisible(!failure().isEmpty());
    });
    return banner;
}

QWidget *
BlogWidgets::imageCard(const BlogPost &post, int cacheWidth, double radius, QWidget *overlay)
{
    auto *holder = new QWidget;
    auto *stack = new QStackedLayout(holder);
    stack->setStackingMode(QStackedLayout::StackAll);
    auto *image = new BlogImage({post.imageUrl, -1, -1, cacheWidth, nullptr, radius});
    // Picture and overlay let the mouse through, so hover and taps reach the card around them.
    image->setAttribute(Qt::WA_TransparentForMouseEvents);
    if (overlay) {
        overlay->setAttribute(Qt::WA_TransparentForMouseEvents);
        // The first widget added becomes the stack's current one, which StackAll keeps on top; the
        // picture added next goes beneath.
        stack->addWidget(overlay);
    }
    stack->addWidget(image);
    if (overlay)
        overlay->raise();
    HoverCard::Config config;
    config.borderRadius = radius;
    config.elevation = 2;
    config.hoverElevation = 12;
    config.hoverScale = 1.03;
    // Copies the id, as a tap can come long after the `post` reference has ended.
    const qint64 id = post.id;
    config.onTap = [id] {
        openPost(id);
    };
    auto *card = new HoverCard(holder, config);
    card->setObjectName(QStringLiteral("postImageCard"));
    card->setToolTip(post.title);
    card->setAccessibleName(post.title);
    return card;
}

std::pair<BlogPostGrid *, QWidget *> BlogWidgets::addPagedGrid(QBoxLayout *column,
                                                               BlogPostListModel *posts,
                                                               const BlogPostGrid::Spec &spec,
                                                               QWidget *parent)
{
    auto *grid = new BlogPostGrid(posts, spec, parent);
    // The row is turned into a post id at the moment of activation, so it fits the list as it is
    // then. `posts` is held as a bare pointer and must outlive the grid.
    QObject::connect(
        grid, &BlogPostGrid::activated, grid, [posts](int row) { openPost(posts->post(row).id); });
    column->addWidget(grid);
    QWidget *more = busy(24);
    more->setFixedHeight(48);
    column->addWidget(more);
    return {grid, more};
}

void BlogWidgets::watchScroll(QScrollArea *scroll,
                              QObject *context,
                              std::function<void(int, int)> listener)
{
    QScrollBar *bar = scroll->verticalScrollBar();
    // Copied into both connections below, so a listener that counts or remembers should do so
    // through a pointer or reference: by-value captures would exist twice.
    const auto notify = [bar, listener = std::move(listener)] {
        listener(bar->value(), bar->maximum());
    };
    QObject::connect(bar, &QScrollBar::valueChanged, context, notify);
    // New content can change the range without moving the bar. While a page is too short to
    // scroll, value and maximum stay 0 and valueChanged is silent; once the range grows, this
    // connection reports it.
    QObject::connect(bar, &QScrollBar::rangeChanged, context, notify);
}
