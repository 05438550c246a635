/*
 * Shows a post's HTML at its full height, so that the surrounding page does the scrolling. During
 * layout the document asks loadResource for pictures and gets a cached one or a placeholder. When
 * the shared cache reports a download, the picture replaces the placeholder in the document and
 * one queued relayoutArrived handles all that came in together. setPost resets this state before
 * loading a new text, and each change of document size ends in fitHeight.
 */
#include "blog_content_browser.h"

#include "blog_text.h"
#include "platform/url_launcher.h"
#include "theme/app_theme.h"
#include "theme/app_typography.h"
#include "widgets/blog_image.h"
#include "widgets/network_image_cache.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTimer>
#include <QWheelEvent>

namespace {
constexpr int kImageCacheWidth = 1400;

QImage placeholder(bool broken)
{
    QImage image(320, 180, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    BlogImage::paintPlaceholder(p, QRectF(image.rect()), broken, 10);
    return image;
}
} // namespace

BlogContentBrowser::BlogContentBrowser(QWidget *parent)
    : QTextBrowser(parent)
{
    setObjectName(QStringLiteral("blogContent"));
    // Keeps the browser from navigating to a clicked link; anchorClicked is still emitted and
    // hands the address to the launcher.
    setOpenLinks(false);
    setOpenExternalLinks(false);
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    viewport()->setAutoFillBackground(false);
    setStyleSheet(
        QStringLiteral("QTextBrowser { background: transparent; border: none; padding: 0; }"));
    connect(this, &QTextBrowser::anchorClicked, this, [](const QUrl &url) {
        UrlLauncher::launch(url.toString(QUrl::FullyEncoded));
    });
    // The layout belongs to the current document, so replacing the document object would lose this
    // connection. setHtml keeps the object.
    connect(document()->documentLayout(),
            &QAbstractTextDocumentLayout::documentSizeChanged,
            this,
            &BlogContentBrowser::fitHeight);
    connect(&NetworkImageCache::instance(),
            &NetworkImageCache::finished,
            this,
            [this](const QString &url, int cacheWidth, bool ok) {
                // The cache serves other widgets too: skip other sizes and addresses this post did
                // not ask for.
                if (cacheWidth != kImageCacheWidth || !m_requested.contains(url))
                    return;
                QPixmap pixmap;
                // A finished download may still be missing from the cache; that case also gets the
                // broken placeholder.
                const QImage image
                    = ok && NetworkImageCache::instance().find(url, cacheWidth, &pixmap)
                          ? fitted(pixmap)
                          : placeholder(true);
                // The document looks among its added resources first, so the next layout finds
                // this image without calling loadResource.
                document()->addResource(QTextDocument::ImageResource, QUrl(url), image);
                m_arrived.insert(url);
                // Pictures arriving together cost one new layout, not one each.
                if (m_relayoutQueued)
                    return;
                m_relayoutQueued = true;
                QTimer::singleShot(0, this, [this] { relayoutArrived(); });
            });
}

QString BlogContentBrowser::styleSheet(bool desktop)
{
    return QStringLiteral(
               "img { margin: 8px 0; }"
               "h2 { font-size: %1; font-weight: 800; margin-top: 28px; margin-bottom: 14px; }"
               "h3 { font-size: %2; font-weight: 700; margin-top: 24px; margin-bottom: 12px; }"
               "blockquote { margin: 16px 0; font-style: italic; }"
               "a { color: #117c1e; text-decoration: underline; }"
               "ul, ol { margin: 8px 0; }"
               "li { margin-bottom: 4px; }")
        .arg(desktop ? QStringLiteral("24px") : QStringLiteral("22px"),
             desktop ? QStringLiteral("21px") : QStringLiteral("19px"));
}

void BlogContentBrowser::setPost(const QString &html, bool desktop, double fontSize)
{
    // Cleared before setHtml, which may already request pictures. The image limit thus counts per
    // post, and late pictures of the previous post are ignored unless the new one uses them too.
    m_requested.clear();
    m_arrived.clear();
    m_heights.clear();
    const QFont font = AppTypography::font(int(std::round(fontSize)));
    document()->setDefaultFont(font);
    // Applied only when HTML is read in, so it must be set before setHtml.
    document()->setDefaultStyleSheet(styleSheet(desktop));
    document()->setDocumentMargin(0);
    setStyleSheet(QStringLiteral("QTextBrowser { background: transparent; border: none; padding: 0;"
                                 " color: %1; }")
                      .arg(AppTheme::css(AppTheme::textBody())));
    // Line height 1.8 through the block format of every paragraph.
    setHtml(BlogText::icerikHazirla(html));
    QTextCursor cursor(document());
    cursor.select(QTextCursor::Document);
    QTextBlockFormat block;
    block.setLineHeight(180, QTextBlockFormat::ProportionalHeight);
    // Merging changes the line height alone and keeps the margins and indents from the style
    // sheet.
    cursor.mergeBlockFormat(block);
    indexImages();
    fitHeight();
}

// Records where each picture stands in the text. The keys use the same fully encoded form as
// loadResource, or arrived addresses would not be found. Any later edit of the text would make the
// positions stale.
void BlogContentBrowser::indexImages()
{
    m_imagePositions.clear();
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.charFormat().isImageFormat())
                m_imagePositions.insert(
                    QUrl(fragment.charFormat().toImageFormat().name()).toString(QUrl::FullyEncoded),
                    fragment.position());
        }
}

void BlogContentBrowser::relayoutArrived()
{
    m_relayoutQueued = false;
    // Only the stretch from the first to the last arrived picture is laid
    // out again; what follows it moves.
    int from = -1;
    int to = -1;
    for (const QString &url : std::as_const(m_arrived))
        for (auto it = m_imagePositions.constFind(url);
             it != m_imagePositions.constEnd() && it.key() == url;
             ++it) {
            from = from < 0 ? it.value() : qMin(from, it.value());
            to = qMax(to, it.value());
        }
    m_arrived.clear();
    // Nothing to do if no arrived picture is in the text, or if setPost emptied the set after this
    // call was queued.
    if (from < 0)
        return;
    // These heights were measured with placeholders in place of the pictures.
    m_heights.clear();
    // Positions 40 and 900 mark 861 characters, both ends included.
    document()->markContentsDirty(from, to - from + 1);
    fitHeight();
    updateGeometry();
}

// Shrinks to the column width with the proportions kept; a smaller picture keeps its size.
QImage BlogContentBrowser::fitted(const QPixmap &pixmap) const
{
    // Before the first layout the width is not known yet: the widest column.
    const int known = viewport()->width() > 50 ? viewport()->width() : int(document()->textWidth());
    // textWidth is -1 while unset, so it too falls through to 960.
    const int available = known > 50 ? known : 960;
    QImage image = pixmap.toImage();
    if (image.width() > available)
        image = image.scaledToWidth(available, Qt::SmoothTransformation);
    return image;
}

QVariant BlogContentBrowser::loadResource(int type, const QUrl &name)
{
    if (type != QTextDocument::ImageResource)
        return {}; // no style sheets or other files from outside
    const QString scheme = name.scheme().toLower();
    // Other schemes, such as file, are never looked up and show the broken placeholder.
    if (scheme != u"http" && scheme != u"https")
        return placeholder(true);
    const QString url = name.toString(QUrl::FullyEncoded);
    // The limit counts distinct addresses, so one already requested still passes when it is
    // reached.
    if (!m_requested.contains(url) && m_requested.size() >= kMaxImages)
        return placeholder(false);
    m_requested.insert(url);
    QPixmap pixmap;
    const auto status = NetworkImageCache::instance().request(url, kImageCacheWidth, &pixmap);
    if (status == NetworkImageCache::Status::loaded)
        return fitted(pixmap);
    // A picture still loading gets the plain placeholder until the finished signal replaces it.
    return placeholder(status == NetworkImageCache::Status::failed);
}

// Measures by laying out the live document at the asked width and then putting the old width back.
// The 4 px extra must match sizeHint and fitHeight.
int BlogContentBrowser::heightForWidth(int width) const
{
    QTextDocument *doc = document();
    // The width it is laid out at already: no second layout to ask.
    if (qFuzzyCompare(doc->textWidth(), qreal(width)))
        return int(std::ceil(doc->size().height())) + 4;
    if (const auto it = m_heights.constFind(width); it != m_heights.constEnd())
        return it.value();
    const qreal before = doc->textWidth();
    doc->setTextWidth(width);
    const int h = int(std::ceil(doc->size().height())) + 4;
    doc->setTextWidth(before);
    // Bounds the memory when resizing asks for many widths.
    if (m_heights.size() > 32)
        m_heights.clear();
    return m_heights[width] = h;
}

QSize BlogContentBrowser::sizeHint() const
{
    return {width(), int(std::ceil(document()->size().height())) + 4};
}

void BlogContentBrowser::fitHeight()
{
    const int h = int(std::ceil(document()->size().height())) + 4;
    // Setting the height causes a resize, which calls this again; the comparison ends that round.
    if (height() != h)
        setFixedHeight(h);
}

void BlogContentBrowser::resizeEvent(QResizeEvent *event)
{
    // The base class first lays the text out at the new width; only then is the height right.
    QTextBrowser::resizeEvent(event);
    fitHeight();
}

// An ignored wheel event goes on to the parent widget.
void BlogContentBrowser::wheelEvent(QWheelEvent *event)
{
    // The page scrolls, not the text.
    event->ignore();
}
