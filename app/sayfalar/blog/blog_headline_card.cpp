/*
 * Paints one post as a picture card and opens the post on a left click. Pointer enter and leave
 * run a single animation whose value, m_hover, goes from 0 to 1 and drives both the scale and the
 * card decoration in paintEvent(). The picture is requested from the shared cache while painting;
 * when the cache reports that address finished, the card repaints and asks again. The whole card,
 * caption included, is drawn by hand, so its layout is worked out anew on each paint.
 */
#include "blog_headline_card.h"

#include "blog_text.h"
#include "blog_widgets.h"
#include "core/navigation/ui_animations.h"
#include "theme/app_typography.h"
#include "theme/box_decoration.h"
#include "widgets/blog_image.h"
#include "widgets/hover_card.h"
#include "widgets/network_image_cache.h"
#include "widgets/rounded_image.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>

namespace {
constexpr double kHeadlineRadius = 14;
// Room around the card for its hover growth, since a widget cannot paint outside itself. At a
// scale of 1.03 a 220 pixel wide picture becomes 226.6, which is 3.3 more on each side and still
// inside these 4.
constexpr int kMargin = 4;

HoverCard::Config config()
{
    HoverCard::Config c;
    c.borderRadius = kHeadlineRadius;
    c.elevation = 2;
    c.hoverElevation = 12;
    c.hoverScale = 1.03;
    return c;
}
} // namespace

BlogHeadlineCard::BlogHeadlineCard(const BlogPost &post, bool wide, QWidget *parent)
    : QWidget(parent)
    , m_post(post)
    , m_wide(wide)
{
    setObjectName(QStringLiteral("headlineCard"));
    setCursor(Qt::PointingHandCursor);
    // The painted title is cut after two lines, so the tooltip carries it in full; the accessible
    // name is needed because painted text is no label.
    setToolTip(post.title);
    setAccessibleName(post.title);
    setAttribute(Qt::WA_Hover);
    m_animation.setEasingCurve(QEasingCurve::OutCubic);
    connect(&m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) {
        m_hover = v.toDouble();
        update();
    });
    connect(&NetworkImageCache::instance(),
            &NetworkImageCache::finished,
            this,
            [this](const QString &url) {
                // The cache is shared and reports every address, so other cards' pictures are
                // ignored here.
                if (url == m_post.imageUrl)
                    update();
            });
}

void BlogHeadlineCard::enterEvent(QEnterEvent *event)
{
    m_animation.stop();
    m_animation.setDuration(UiAnimations::duration(200));
    // Starts from the present value rather than 0: a pointer that returns while the card is still
    // shrinking continues from there without a jump.
    m_animation.setStartValue(m_hover);
    m_animation.setEndValue(1.0);
    m_animation.start();
    QWidget::enterEvent(event);
}

void BlogHeadlineCard::leaveEvent(QEvent *event)
{
    m_animation.stop();
    m_animation.setDuration(UiAnimations::duration(200));
    m_animation.setStartValue(m_hover);
    m_animation.setEndValue(0.0);
    m_animation.start();
    QWidget::leaveEvent(event);
}

void BlogHeadlineCard::mouseReleaseEvent(QMouseEvent *event)
{
    // The widget that got the press also gets the release, even outside its bounds; the rect test
    // lets the user drag off the card to cancel.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        BlogWidgets::openPost(m_post.id);
    QWidget::mouseReleaseEvent(event);
}

void BlogHeadlineCard::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF r = QRectF(rect()).adjusted(kMargin, kMargin, -kMargin, -kMargin);
    const HoverCard::Config c = config();
    const double scale = HoverCard::scaleAt(c, m_hover);
    // Scales about the card's centre; without the two translations it would grow away from the top
    // left corner.
    p.translate(r.center());
    p.scale(scale, scale);
    p.translate(-r.center());
    BoxPainter::paint(p, r, HoverCard::decoration(c, m_hover, m_hover > 0.5));
    // The rounded clip is for the picture and the shade only. The scale was set before this save,
    // so the caption after restore() still grows with the card.
    p.save();
    p.setClipPath(BoxPainter::roundedPath(r, kHeadlineRadius));
    QPixmap pixmap;
    const auto status
        = m_post.imageUrl.isEmpty()
              ? NetworkImageCache::Status::failed
              : NetworkImageCache::instance().request(m_post.imageUrl, m_wide ? 800 : 500, &pixmap);
    if (status == NetworkImageCache::Status::loaded)
        RoundedImage::paintCover(p, r, pixmap);
    else
        BlogImage::paintPlaceholder(p, r, !m_post.imageUrl.isEmpty());
    QLinearGradient shade(r.topLeft(), r.bottomLeft());
    // Above the first stop the shade stays fully clear, so the upper 30% (wide) or 20% of the
    // picture is untouched; it then darkens to 179/255, about 70% black, behind the white text.
    shade.setColorAt(m_wide ? 0.3 : 0.2, QColor(0, 0, 0, 0));
    shade.setColorAt(1, QColor(0, 0, 0, 179));
    p.fillRect(r, shade);
    p.restore();

    // Caption from the bottom up: title, date, labels.
    const QFont titleFont = AppTypography::font(m_wide ? 17 : 14, 700);
    const QFontMetricsF tm(titleFont);
    const double inner = r.width() - 28;
    QTextLayout layout(m_post.title, titleFont);
    layout.beginLayout();
    QStringList lines;
    int consumed = 0;
    while (lines.size() < 2) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        // The width is what breaks the line, so its length may be read only after this.
        line.setLineWidth(inner);
        lines.append(m_post.title.mid(line.textStart(), line.textLength()).trimmed());
        consumed = line.textStart() + line.textLength();
    }
    layout.endLayout();
    // With text left over, the rest is joined to the last line and elided to the width. If two
    // lines take 49 of 60 characters, the other 11 are appended and cut with an ellipsis.
    if (consumed < m_post.title.size() && !lines.isEmpty())
        lines.last() = tm.elidedText(
            lines.last() + QStringLiteral(" ") + m_post.title.mid(consumed), Qt::ElideRight, inner);
    double y = r.bottom() - 14 - lines.size() * tm.lineSpacing();
    p.setPen(Qt::white);
    p.setFont(titleFont);
    for (int i = 0; i < lines.size(); ++i)
        p.drawText(QRectF(r.left() + 14, y + i * tm.lineSpacing(), inner, tm.height()),
                   Qt::AlignLeft | Qt::AlignTop,
                   lines.at(i));
    if (m_wide) {
        const QFont dateFont = AppTypography::font(12);
        const QFontMetricsF dm(dateFont);
        y -= dm.lineSpacing() + 4;
        p.setFont(dateFont);
        p.setPen(QColor(255, 255, 255, 210));
        p.drawText(QRectF(r.left() + 14, y, inner, dm.height()),
                   Qt::AlignLeft | Qt::AlignTop,
                   BlogText::kisaTarih(m_post.date));
    }
    const QStringList labels = m_post.categoryNames.mid(0, m_wide ? 2 : 1);
    if (!labels.isEmpty()) {
        const QFont labelFont = AppTypography::font(10, 700);
        const QFontMetricsF lm(labelFont);
        // The label box is the text height plus 4, with 8 pixels between it and what lies below.
        y -= lm.height() + 4 + 8;
        double x = r.left() + 14;
        p.setFont(labelFont);
        for (const QString &label : labels) {
            const QRectF box(x, y, lm.horizontalAdvance(label) + 12, lm.height() + 4);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor::fromRgba(BlogWidgets::kNavy));
            p.drawRoundedRect(box, 4, 4);
            p.setPen(Qt::white);
            p.drawText(box, Qt::AlignCenter, label);
            x += box.width() + 6;
        }
    }
}
