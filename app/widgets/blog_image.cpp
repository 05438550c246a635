/*
 * Shows a picture from NetworkImageCache, with a placeholder or a fallback widget while there is
 * none. The constructor calls start(), which asks the cache once; a picture still loading is
 * settled later by the cache's finished signal. Both ways end in setState, which shows or hides
 * the fallback, repaints and emits stateChanged, and paintEvent draws what m_state calls for.
 */
#include "blog_image.h"

#include "icons/icons.h"
#include "network_image_cache.h"
#include "rounded_image.h"
#include "theme/app_theme.h"
#include "theme/box_decoration.h"

#include <QPainter>
#include <QPainterPath>

QNetworkAccessManager *BlogImage::network()
{
    return NetworkImageCache::network();
}

// Changes the manager of the shared cache, not just that of this class's images.
void BlogImage::setNetwork(QNetworkAccessManager *manager)
{
    NetworkImageCache::setNetwork(manager);
}

BlogImage::BlogImage(Config config, QWidget *parent)
    : QWidget(parent)
    , m_config(std::move(config))
    , m_fallback(m_config.fallback)
{
    setObjectName(QStringLiteral("blogImage"));
    if (m_config.width > 0)
        setFixedWidth(m_config.width);
    if (m_config.height > 0)
        setFixedHeight(m_config.height);
    if (m_fallback) {
        m_fallback->setParent(this);
        m_fallback->hide();
    }
    connect(AppTheme::notifier(), &ThemeNotifier::changed, this, qOverload<>(&QWidget::update));
    start();
}

BlogImage::~BlogImage() = default;

void BlogImage::start()
{
    if (m_config.url.isEmpty()) {
        setState(State::empty);
        return;
    }
    auto &cache = NetworkImageCache::instance();
    const auto status = cache.request(
        m_config.url, m_config.cacheWidth, &m_pixmap, NetworkImageCache::Retry::yes);
    if (status == NetworkImageCache::Status::loaded) {
        setState(State::loaded);
        return;
    }
    setState(status == NetworkImageCache::Status::failed ? State::failed : State::loading);
    if (m_state != State::loading)
        return;
    // The signal isn't tied to one picture, so address and decode width are compared. The state
    // check drops a repeat once this image has settled.
    connect(&cache,
            &NetworkImageCache::finished,
            this,
            [this](const QString &url, int cacheWidth, bool ok) {
                if (m_state != State::loading || url != m_config.url
                    || cacheWidth != m_config.cacheWidth)
                    return;
                // The signal carries no pixmap, so it is fetched from the cache; if it can't be
                // found there, the image counts as failed.
                if (ok && NetworkImageCache::instance().find(url, cacheWidth, &m_pixmap))
                    setState(State::loaded);
                else
                    setState(State::failed);
            });
}

void BlogImage::setState(State state)
{
    m_state = state;
    const bool fallback = showsFallback();
    if (m_fallback) {
        m_fallback->setGeometry(rect());
        m_fallback->setVisible(fallback);
    }
    update();
    // A picture that needs no loading settles inside the constructor, before anyone can connect,
    // so callers have to read state() as well.
    Q_EMIT stateChanged(state);
}

bool BlogImage::showsFallback() const
{
    return m_fallback && (m_state == State::empty || m_state == State::failed);
}

QSize BlogImage::sizeHint() const
{
    return {m_config.width > 0 ? m_config.width : 320, m_config.height > 0 ? m_config.height : 180};
}

void BlogImage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (m_fallback)
        m_fallback->setGeometry(rect());
}

void BlogImage::paintPlaceholder(QPainter &p, const QRectF &rect, bool broken, double radius)
{
    // Callers can hand in their own painter, so the render hint is undone afterwards.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    if (radius > 0)
        p.fillPath(BoxPainter::roundedPath(rect, radius), AppTheme::surfaceColor());
    else
        p.fillRect(rect, AppTheme::surfaceColor());
    const IconGlyph icon = broken ? MaterialIcon::brokenImage : MaterialIcon::image;
    Icons::paint(p, rect, icon, AppTheme::textLight(), 32);
    p.restore();
}

void BlogImage::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    if (m_state == State::loaded) {
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.setRenderHint(QPainter::Antialiasing);
        if (m_config.radius > 0)
            p.setClipPath(BoxPainter::roundedPath(QRectF(rect()), m_config.radius));
        else
            p.setClipRect(rect());
        RoundedImage::paintCover(p, QRectF(rect()), m_pixmap);
        return;
    }
    // The fallback is a child laid over the whole area and paints itself.
    if (showsFallback())
        return;
    paintPlaceholder(p, QRectF(rect()), m_state == State::failed, m_config.radius);
}
