#include "blog_image.h"

#include "core/paths.h"
#include "icons/icons.h"
#include "rounded_image.h"
#include "theme/app_theme.h"

#include <QBuffer>
#include <QImageReader>
#include <QNetworkAccessManager>
#include <QNetworkDiskCache>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPainter>
#include <QPixmapCache>

namespace {
QPointer<QNetworkAccessManager> g_network;
constexpr qint64 kDiskCacheBytes = 200ll * 1024 * 1024;
constexpr int kTimeoutMs = 30'000;
} // namespace

QNetworkAccessManager *BlogImage::network()
{
    if (!g_network) {
        g_network = new QNetworkAccessManager(qApp);
        auto *cache = new QNetworkDiskCache(g_network);
        cache->setCacheDirectory(Paths::appSupport() + QStringLiteral("/image_cache"));
        cache->setMaximumCacheSize(kDiskCacheBytes);
        g_network->setCache(cache);
    }
    return g_network;
}

void BlogImage::setNetwork(QNetworkAccessManager *manager)
{
    g_network = manager;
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

BlogImage::~BlogImage()
{
    if (m_reply)
        m_reply->abort();
}

QString BlogImage::cacheKey() const
{
    return QStringLiteral("nvblog:%1:%2").arg(m_config.cacheWidth).arg(m_config.url);
}

void BlogImage::start()
{
    if (m_config.url.isEmpty()) {
        setState(State::empty);
        return;
    }
    if (QPixmapCache::find(cacheKey(), &m_pixmap)) {
        setState(State::loaded);
        return;
    }
    QNetworkRequest request{QUrl(m_config.url)};
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::PreferCache);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setTransferTimeout(kTimeoutMs);
    m_reply = network()->get(request);
    setState(State::loading);
    connect(m_reply, &QNetworkReply::finished, this, [this, reply = m_reply.data()] { finish(reply); });
}

void BlogImage::finish(QNetworkReply *reply)
{
    reply->deleteLater();
    if (reply->error() != QNetworkReply::NoError) {
        setState(State::failed);
        return;
    }
    QByteArray data = reply->readAll();
    QBuffer buffer(&data);
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    if (size.isValid() && m_config.cacheWidth > 0 && size.width() > m_config.cacheWidth)
        reader.setScaledSize(size.scaled(m_config.cacheWidth, INT_MAX, Qt::KeepAspectRatio));
    const QImage image = reader.read();
    if (image.isNull()) {
        setState(State::failed);
        return;
    }
    m_pixmap = QPixmap::fromImage(image);
    QPixmapCache::insert(cacheKey(), m_pixmap);
    setState(State::loaded);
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

void BlogImage::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    if (m_state == State::loaded) {
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.setClipRect(rect());
        RoundedImage::paintCover(p, QRectF(rect()), m_pixmap);
        return;
    }
    if (showsFallback())
        return;
    p.fillRect(rect(), AppTheme::surfaceColor());
    const IconGlyph icon = m_state == State::failed ? MaterialIcon::brokenImageOutlined
                                                    : MaterialIcon::imageOutlined;
    Icons::paint(p, QRectF(rect()), icon, AppTheme::textLight(), 32);
}
