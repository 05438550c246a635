/*
 * Shows one post title at a time in a painted strip between a red label and two arrow buttons. The
 * arrows only call the state; a changed index comes back through the subscription to refresh(),
 * which picks the post, starts the animation and repaints. Resets and insertions of the post list
 * take the same path. The title is no child widget: it is painted in titleRect(), which also
 * decides which clicks open the post.
 */
#include "blog_ticker.h"

#include "blog_kategoriler_state.h"
#include "blog_widgets.h"
#include "core/navigation/ui_animations.h"
#include "theme/app_theme.h"
#include "theme/app_typography.h"
#include "widgets/decorated_box.h"
#include "widgets/icon_plate_button.h"
#include "widgets/icons/icon_label.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

namespace {
const QColor kRed = QColor::fromRgb(0xFFD32F2F);
}

BlogTicker::BlogTicker(BlogKategorilerState *state, QWidget *parent)
    : QWidget(parent)
    , m_state(state)
{
    setObjectName(QStringLiteral("blogTicker"));
    setFixedHeight(44);
    setCursor(Qt::PointingHandCursor);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 6, 0);
    row->setSpacing(12);
    auto *label = new DecoratedBox(BoxDecoration{kRed, 8, {}, 0, {}}, this);
    label->setCursor(Qt::ArrowCursor);
    auto *labelRow = new QHBoxLayout(label);
    labelRow->setContentsMargins(12, 0, 14, 0);
    labelRow->setSpacing(6);
    labelRow->addWidget(new IconLabel(Fa::clock, 13, Qt::white, label));
    auto *text = new QLabel(QStringLiteral("SON DAKİKA"), label);
    text->setFont(AppTypography::font(13, 800));
    BlogWidgets::setTextColor(text, QColor(Qt::white));
    labelRow->addWidget(text);
    label->setFixedHeight(44);
    row->addWidget(label);
    m_label = label;
    row->addStretch(1);
    IconPlateButton::Style style;
    style.side = 30;
    style.radius = 8;
    style.iconSize = 12;
    style.plate = withOpacity(AppTheme::textGray(), 0.12);
    style.icon = AppTheme::textDark();
    auto *up = new IconPlateButton(Fa::arrowUp, style, QStringLiteral("Önceki"), this);
    up->setObjectName(QStringLiteral("tickerUp"));
    auto *down = new IconPlateButton(Fa::arrowDown, style, QStringLiteral("Sonraki"), this);
    down->setObjectName(QStringLiteral("tickerDown"));
    row->addWidget(up);
    row->addWidget(down);
    connect(up, &QAbstractButton::clicked, this, [this] { m_state->tickerUp(); });
    connect(down, &QAbstractButton::clicked, this, [this] { m_state->tickerDown(); });

    m_animation.setEasingCurve(QEasingCurve::OutCubic);
    connect(&m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) {
        m_progress = v.toDouble();
        update(titleRect());
    });
    m_state->tickerIndex.subscribe(this, [this] { refresh(); });
    connect(&m_state->posts, &QAbstractItemModel::modelReset, this, &BlogTicker::refresh);
    connect(&m_state->posts, &QAbstractItemModel::rowsInserted, this, &BlogTicker::refresh);
    refresh();
}

QRect BlogTicker::titleRect() const
{
    const int left = m_label->geometry().right() + 14;
    // The right edge repeats the numbers of the row layout: margin 6, two buttons of 30, two gaps
    // of 12. At width 800 it is 800 - 6 - 60 - 24 = 710. A new button size or spacing has to be
    // entered here too.
    const int right = width() - 6 - 2 * 30 - 2 * 12;
    return QRect(left, 0, qMax(0, right - left), height());
}

void BlogTicker::refresh()
{
    const auto &posts = m_state->posts;
    if (posts.isEmpty()) {
        m_title.clear();
        m_postId = 0;
        update();
        return;
    }
    // The modulo wraps an index past the end of a list that got shorter: index 7 with 5 posts
    // shows row 2. The empty list has returned above, so the divisor is not zero.
    const BlogPost &post = posts.post(int(m_state->tickerIndex() % posts.size()));
    // Appended pages lead here as well; without this check an unchanged title would fade in again.
    if (post.id == m_postId && post.title == m_title)
        return;
    m_title = post.title;
    m_postId = post.id;
    setToolTip(m_title);
    m_animation.stop();
    m_animation.setDuration(UiAnimations::duration(500));
    m_animation.setStartValue(0.0);
    m_animation.setEndValue(1.0);
    // With a duration of 0 nothing is started, so the end value is set by hand.
    if (m_animation.duration() == 0)
        m_progress = 1;
    else
        m_animation.start();
    update();
}

void BlogTicker::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(AppTheme::surfaceColor());
    p.drawRoundedRect(QRectF(rect()), 8, 8);
    const QRect area = titleRect();
    const QFont font = AppTypography::font(15, 600);
    const QFontMetrics fm(font);
    p.setClipRect(area);
    p.setOpacity(m_progress);
    p.setFont(font);
    p.setPen(AppTheme::textDark());
    // The title rises into place: at height 44 the shift is 22 px at progress 0, 11 px at 0.5 and
    // none at 1.
    const int shift = int((1 - m_progress) * area.height() / 2);
    p.drawText(area.translated(0, shift),
               Qt::AlignLeft | Qt::AlignVCenter,
               fm.elidedText(m_title, Qt::ElideRight, area.width()));
}

void BlogTicker::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && titleRect().contains(event->position().toPoint())
        && m_postId != 0)
        BlogWidgets::openPost(m_postId);
    QWidget::mouseReleaseEvent(event);
}
