/*
 * Draws blog posts as cards straight onto a painter, without a widget per card. The delegate's
 * paint fetches the post from the model and calls the static paintCard, which draws the box, then
 * the picture, then the texts from top to bottom, each step moving the text area's top by the
 * height used. Heights come from cardHeight, whose sums repeat the gaps and line counts of
 * paintCard, so the two must change together. Broken lines, dates and excerpts are kept in
 * function-local caches without a lock, so painting has to stay on one thread.
 */
#include "blog_card_delegate.h"

#include "blog_post_list_model.h"
#include "blog_text.h"
#include "theme/app_theme.h"
#include "theme/app_typography.h"
#include "theme/box_decoration.h"
#include "widgets/blog_image.h"
#include "widgets/icons/icons.h"
#include "widgets/network_image_cache.h"
#include "widgets/rounded_image.h"

#include <QPainter>
#include <QPainterPath>
#include <QStaticText>
#include <QTextLayout>

namespace {
constexpr double kRadius = 14;
const QColor kNavy = QColor::fromRgb(0xFF202F5A);
const QColor kGreen = QColor::fromRgb(0xFF2E7D32);

// A text broken into at most `maxLines` lines at a width, the last one cut
// with an ellipsis, kept between paints: shaping the card texts again on
// every frame was most of a frame's time.
struct CardLines
{
    QList<QStaticText> lines;
    double lineSpacing = 0;
};

// Holds all that decides the line breaks. Colour is absent because it is set on the painter, so
// one entry serves every colour.
struct CardLinesKey
{
    QString text;
    QString font;
    // The width in quarter pixels: 200.3 gives 801.2 and is stored as 801. Widths that differ by
    // less than that share an entry.
    int quarterPixels;
    int maxLines;
    bool operator==(const CardLinesKey &) const = default;
};

// The defaulted operator== picks up a new field by itself; this list has to be extended by hand
// for the field to count in the hash.
size_t qHash(const CardLinesKey &key, size_t seed = 0)
{
    return qHashMulti(seed, key.text, key.font, key.quarterPixels, key.maxLines);
}

// The reference points into the cache and may dangle after the next call, which can insert or
// clear. Use it up before asking for another text.
const CardLines &cardLines(const QString &text, const QFont &font, double width, int maxLines)
{
    static QHash<CardLinesKey, CardLines> cache;
    CardLinesKey key{text, font.key(), int(std::lround(width * 4)), maxLines};
    if (const auto it = cache.constFind(key); it != cache.constEnd())
        return it.value();
    // The whole cache is dropped past 8000 entries; texts still on screen are simply laid out
    // again at their next paint.
    if (cache.size() > 8000)
        cache.clear();
    const QFontMetricsF fm(font);
    QTextLayout layout(text, font);
    layout.beginLayout();
    QList<QPair<int, int>> spans;
    // Ends at maxLines or when the text runs out, whichever comes first, so a short text gives
    // fewer lines.
    while (spans.size() < maxLines) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(width);
        spans.append({line.textStart(), line.textLength()});
    }
    // Asking for one line beyond the limit tells whether text is left over. It must happen before
    // endLayout.
    const bool more = layout.createLine().isValid();
    layout.endLayout();
    CardLines laid;
    laid.lineSpacing = fm.lineSpacing();
    for (int i = 0; i < spans.size(); ++i) {
        QString part = text.mid(spans[i].first, spans[i].second).trimmed();
        // The last line is cut from all the remaining text, not from its own span: the span alone
        // fits the width and would get no ellipsis.
        if (i == spans.size() - 1 && more)
            part = fm.elidedText(text.mid(spans[i].first), Qt::ElideRight, width);
        QStaticText line(part);
        // Without this, QStaticText guesses the format, and a title containing tags could be drawn
        // as rich text.
        line.setTextFormat(Qt::PlainText);
        // Does the layout now, with the font that paintLines sets on the painter; another font at
        // draw time would force a new layout.
        line.prepare(QTransform(), font);
        laid.lines.append(line);
    }
    return cache.insert(std::move(key), std::move(laid)).value();
}

// Draws up to `maxLines` lines of `text` from `top`, the last one cut with
// an ellipsis; returns the height used.
double paintLines(QPainter &p,
                  const QString &text,
                  const QFont &font,
                  const QColor &color,
                  const QRectF &area,
                  int maxLines)
{
    // Empty text uses no height, so whatever the caller draws next moves up into its place.
    if (text.isEmpty() || maxLines <= 0)
        return 0;
    const CardLines &laid = cardLines(text, font, area.width(), maxLines);
    p.setFont(font);
    p.setPen(color);
    // Only the left, top and width of the area are used. Its bottom does not stop the text, so
    // maxLines has to be chosen to fit.
    double y = area.top();
    for (const QStaticText &line : laid.lines) {
        p.drawStaticText(QPointF(area.left(), y), line);
        y += laid.lineSpacing;
    }
    return y - area.top();
}

// A card text made from a post's field, kept per field value.
template<typename Make>
const QString &cardText(QHash<QString, QString> &cache, const QString &from, Make make)
{
    if (const auto it = cache.constFind(from); it != cache.constEnd())
        return it.value();
    if (cache.size() > 8000)
        cache.clear();
    return cache.insert(from, make(from)).value();
}

const QString &longDate(const QString &date)
{
    static QHash<QString, QString> cache;
    return cardText(cache, date, BlogText::uzunTarih);
}

const QString &shortDate(const QString &date)
{
    static QHash<QString, QString> cache;
    return cardText(cache, date, BlogText::kisaTarih);
}

const QString &plainExcerpt(const QString &html)
{
    static QHash<QString, QString> cache;
    return cardText(cache, html, BlogText::excerptTemizle);
}

// Draws one category label with 6 px of padding on either side. The advance is the box plus a 6 px
// gap: a 40 px text gives a 52 px box and an advance of 58.
void paintLabel(QPainter &p, const QPointF &at, const QString &text, double *advance)
{
    const QFont font = AppTypography::font(10, 700);
    const QFontMetricsF fm(font);
    const QRectF box(at, QSizeF(fm.horizontalAdvance(text) + 12, fm.height() + 4));
    p.setPen(Qt::NoPen);
    p.setBrush(kNavy);
    p.drawRoundedRect(box, 4, 4);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(box, Qt::AlignCenter, text);
    *advance = box.width() + 6;
}

// Draws the picture, or a placeholder while there is none, clipped to the rounded corners named in
// `corners`. Each paint asks the cache again, so a picture that has arrived shows at the next
// repaint.
void paintImage(QPainter &p,
                const QRectF &rect,
                const QString &url,
                int cacheWidth,
                double radius,
                unsigned corners)
{
    p.save();
    const QPainterPath clip = BoxPainter::roundedPath(rect, radius, corners);
    p.setClipPath(clip);
    QPixmap pixmap;
    // An empty address never reaches the cache. It counts as failed here, but the placeholder
    // below is told of a failure only when there was an address.
    const auto status = url.isEmpty()
                            ? NetworkImageCache::Status::failed
                            : NetworkImageCache::instance().request(url, cacheWidth, &pixmap);
    if (status == NetworkImageCache::Status::loaded) {
        RoundedImage::paintCover(p, rect, pixmap);
        // A light shade along the lower edge.
        QLinearGradient shade(QPointF(0, rect.bottom() - rect.height() * 0.35), rect.bottomLeft());
        shade.setColorAt(0, QColor(0, 0, 0, 0));
        shade.setColorAt(1, QColor(0, 0, 0, 46));
        p.fillRect(rect, shade);
    } else {
        BlogImage::paintPlaceholder(
            p, rect, !url.isEmpty() && status == NetworkImageCache::Status::failed);
    }
    // Also removes the clip, which would otherwise cut off the texts drawn next.
    p.restore();
}

struct Fonts
{
    QFont date = AppTypography::font(12);
    QFont title = AppTypography::font(15, 700);
    QFont bigTitle = AppTypography::font(22, 800);
    QFont excerpt = AppTypography::font(14);
    QFont small = AppTypography::font(12, 600);
};
// Built at the first call and shared by measuring and painting, so both use the same line heights.
const Fonts &fonts()
{
    static const Fonts f;
    return f;
}
} // namespace

BlogCardDelegate::BlogCardDelegate(Kind kind, QObject *parent)
    : QStyledItemDelegate(parent)
    , m_kind(kind)
{}

HoverCard::Config BlogCardDelegate::cardConfig(Kind kind)
{
    HoverCard::Config c;
    c.borderRadius = kRadius;
    c.elevation = 1;
    c.hoverElevation = kind == Kind::wideFeatured || kind == Kind::listHeadline ? 10 : 8;
    c.hoverScale = kind == Kind::wideFeatured || kind == Kind::listHeadline ? 1.01 : 1.02;
    return c;
}

int BlogCardDelegate::imageCacheWidth(Kind kind)
{
    switch (kind) {
    case Kind::narrowGrid:
        return 600;
    case Kind::wideFeatured:
        return 1000;
    case Kind::wideGrid:
        return 600;
    case Kind::listHeadline:
        return 1000;
    case Kind::listGrid:
        return 500;
    }
    return 600;
}

// Aspect matters only to narrowGrid and listGrid, and the post only to listHeadline.
int BlogCardDelegate::cardHeight(Kind kind, int width, double aspect, const BlogPost *post)
{
    const Fonts &f = fonts();
    const double title = QFontMetricsF(f.title).lineSpacing();
    const double date = QFontMetricsF(f.date).lineSpacing();
    switch (kind) {
    case Kind::narrowGrid:
    case Kind::listGrid:
        // An aspect of zero or less falls back to 0.7, so there is no division by zero: a width of
        // 210 gives 300.
        return int(std::round(width / (aspect > 0 ? aspect : 0.7)));
    case Kind::wideFeatured:
        // The 640 limit must equal the one in paintCard. Below it the picture is on top: 600 wide
        // gives 360 + 210 = 570. From 640 on the height is fixed.
        return width < 640 ? int(width * 3 / 5.0 + 210) : 300;
    case Kind::wideGrid:
        // The two date lines stand for the categories and the date, both set at size 12; three
        // title lines are reserved even for a short title.
        return int(std::round(width * 3 / 5.0 + 12 + date * 2 + 6 + title * 3 + 14));
    case Kind::listHeadline: {
        // Without a post the picture is assumed. A known post with no picture gives up that
        // height, as paintCard does.
        const bool image = !post || !post->imageUrl.isEmpty();
        const double big = QFontMetricsF(f.bigTitle).lineSpacing();
        return int(std::round((image ? width * 3 / 5.0 : 0) + 16 + date + 8 + big * 2 + 8
                              + QFontMetricsF(f.excerpt).lineSpacing() * 2 + 8 + date + 18));
    }
    }
    return 200;
}

// Hover grows the drawing but not `rect`, so an enlarged card reaches past it: at 1.02, 300 px
// becomes 306, 3 px over on each side.
void BlogCardDelegate::paintCard(
    QPainter &p, const QRectF &rect, const BlogPost &post, Kind kind, double hover)
{
    const HoverCard::Config config = cardConfig(kind);
    const double scale = HoverCard::scaleAt(config, hover);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (scale != 1) {
        // Moving the centre to the origin before scaling, and back afterwards, makes the card grow
        // evenly around its middle.
        p.translate(rect.center());
        p.scale(scale, scale);
        p.translate(-rect.center());
    }
    BoxPainter::paint(p, rect, HoverCard::decoration(config, hover, hover > 0.5));
    const Fonts &f = fonts();
    const QColor dark = AppTheme::textDark();
    const QColor grey = AppTheme::textGray();
    const int cache = imageCacheWidth(kind);
    const unsigned top = BoxDecoration::topLeft | BoxDecoration::topRight;
    const double pad = 12;

    switch (kind) {
    case Kind::narrowGrid:
    case Kind::listGrid: {
        const QRectF image(rect.left(), rect.top(), rect.width(), rect.height() * 3 / 5);
        paintImage(p, image, post.imageUrl, cache, kRadius, top);
        QRectF text(rect.left() + pad, image.bottom() + 8, rect.width() - 2 * pad, 0);
        text.setBottom(rect.bottom() - 8);
        const double used = paintLines(p, longDate(post.date), f.date, grey, text, 1);
        // setTop leaves the bottom in place, so the area shrinks to what is still free.
        text.setTop(text.top() + used + 4);
        paintLines(p, post.title, f.title, dark, text, 3);
        break;
    }
    case Kind::wideGrid: {
        const QRectF image(rect.left(), rect.top(), rect.width(), rect.width() * 3 / 5);
        paintImage(p, image, post.imageUrl, cache, kRadius, top);
        QRectF text(rect.left() + pad, image.bottom() + 12, rect.width() - 2 * pad, 0);
        text.setBottom(rect.bottom() - 8);
        double used = paintLines(
            p, post.categoryNames.mid(0, 2).join(QStringLiteral(", ")), f.small, kGreen, text, 1);
        text.setTop(text.top() + used);
        used = paintLines(p, shortDate(post.date), f.date, grey, text, 1);
        text.setTop(text.top() + used + 6);
        paintLines(p, post.title, f.title, dark, text, 3);
        break;
    }
    case Kind::wideFeatured: {
        const bool side = rect.width() >= 640;
        // Half the card up to 520 px: a 900 px card gives 450 to the picture, a 1200 px card 520.
        const double imageW = side ? std::min(520.0, rect.width() * 0.5) : rect.width();
        const QRectF image(rect.left(), rect.top(), imageW, side ? rect.height() : imageW * 3 / 5);
        paintImage(p,
                   image,
                   post.imageUrl,
                   cache,
                   kRadius,
                   side ? BoxDecoration::topLeft | BoxDecoration::bottomLeft : top);
        // Beside the picture the text has 24 px left and right, 22 above and below. Under it, 14
        // px above and below leave 182 of the 210 px that cardHeight adds.
        QRectF text = side ? QRectF(image.right() + 24,
                                    rect.top() + 22,
                                    rect.right() - image.right() - 48,
                                    rect.height() - 44)
                           : QRectF(rect.left() + 16,
                                    image.bottom() + 14,
                                    rect.width() - 32,
                                    rect.bottom() - image.bottom() - 28);
        double x = text.left();
        double advance = 0;
        for (const QString &name : post.categoryNames.mid(0, 3)) {
            paintLabel(p, QPointF(x, text.top()), name, &advance);
            x += advance;
        }
        // A label is the font height plus 4, so 12 leaves 8 px below it. The font must match the
        // one in paintLabel.
        if (!post.categoryNames.isEmpty())
            text.setTop(text.top() + QFontMetricsF(AppTypography::font(10, 700)).height() + 12);
        double used = paintLines(p, longDate(post.date), f.date, grey, text, 1);
        text.setTop(text.top() + used + 6);
        used = paintLines(p, post.title, f.bigTitle, dark, text, 3);
        text.setTop(text.top() + used + 8);
        used = paintLines(
            p, plainExcerpt(post.excerpt), f.excerpt, AppTheme::textBody(), text, side ? 4 : 2);
        text.setTop(text.top() + used + 10);
        // The author comes last and is dropped when 16 px or less remain.
        if (!post.authorName.isEmpty() && text.height() > 16) {
            Icons::paint(p, QRectF(text.left(), text.top(), 14, 16), Fa::user, grey, 12);
            paintLines(p,
                       post.authorName,
                       f.small,
                       grey,
                       QRectF(text.left() + 20, text.top(), text.width() - 20, 20),
                       1);
        }
        break;
    }
    case Kind::listHeadline: {
        double y = rect.top();
        if (!post.imageUrl.isEmpty()) {
            const QRectF image(rect.left(), rect.top(), rect.width(), rect.width() * 3 / 5);
            paintImage(p, image, post.imageUrl, cache, kRadius, top);
            y = image.bottom();
        }
        // 24 is the 16 px above the text plus 8 px kept free at the bottom.
        QRectF text(rect.left() + 16, y + 16, rect.width() - 32, rect.bottom() - y - 24);
        double used = paintLines(p, longDate(post.date), f.date, grey, text, 1);
        text.setTop(text.top() + used + 8);
        used = paintLines(p, post.title, f.bigTitle, dark, text, 2);
        text.setTop(text.top() + used + 8);
        const QString excerpt = plainExcerpt(post.excerpt);
        used = paintLines(p, excerpt, f.excerpt, AppTheme::textBody(), text, 2);
        // An empty excerpt takes its gap with it, so the author follows the title without a double
        // space.
        text.setTop(text.top() + used + (excerpt.isEmpty() ? 0 : 8));
        if (!post.authorName.isEmpty()) {
            Icons::paint(p, QRectF(text.left(), text.top(), 14, 16), Fa::user, grey, 12);
            paintLines(p,
                       post.authorName,
                       f.small,
                       grey,
                       QRectF(text.left() + 20, text.top(), text.width() - 20, 20),
                       1);
        }
        break;
    }
    }
    p.restore();
}

void BlogCardDelegate::paint(QPainter *painter,
                             const QStyleOptionViewItem &option,
                             const QModelIndex &index) const
{
    // A proxy model fails this cast and nothing is painted, so the view has to use the
    // BlogPostListModel directly.
    const auto *model = qobject_cast<const BlogPostListModel *>(index.model());
    if (!model)
        return;
    // Hover jumps between 0 and 1 here; values in between come only from direct callers of
    // paintCard.
    const double hover = option.state.testFlag(QStyle::State_MouseOver) ? 1 : 0;
    paintCard(*painter, QRectF(option.rect), model->post(index.row()), m_kind, hover);
}

QSize BlogCardDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const
{
    // The height depends on the width in option.rect, which the view must have set. With no post
    // given, a listHeadline is measured with its picture.
    return {option.rect.width(), cardHeight(m_kind, option.rect.width(), 0.7)};
}
