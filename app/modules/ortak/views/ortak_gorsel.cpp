/*
 * Provides icon buttons, painted role labels and a sheet surface, together with one process-wide
 * store of downloaded pictures. A caller asks the store for an address, paints without the picture
 * while the state is `loading`, and reads the pixmap once `finished` names that address. States
 * and pixmaps sit in two maps under the same address string, and the state entry is what keeps a
 * second request from starting another download.
 */
#include "ortak_gorsel.h"

#include "models/mesaj/mesaj_models.h"
#include "platform/url_launcher.h"
#include "theme/app_theme.h"
#include "widgets/blog_image.h"
#include "widgets/decorated_box.h"

#include <QBuffer>

#include <QImageReader>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPainter>
#include <QToolButton>
#include <climits>

QToolButton *ikonButonu(const IconGlyph &glyph,
                        const QColor &color,
                        const QString &tooltip,
                        int iconSize,
                        QWidget *parent)
{
    auto *b = new QToolButton(parent);
    b->setIcon(Icons::icon(glyph, color));
    b->setIconSize(QSize(iconSize, iconSize));
    b->setToolTip(tooltip);
    b->setAccessibleName(tooltip);
    b->setAutoRaise(true);
    b->setCursor(Qt::PointingHandCursor);
    b->setStyleSheet(
        QStringLiteral("QToolButton { border: none; padding: 6px; border-radius: 8px; }"
                       "QToolButton:hover { background: rgba(127,127,127,0.14); }"));
    return b;
}

NetworkPixmaps &NetworkPixmaps::instance()
{
    static NetworkPixmaps cache;
    return cache;
}

// The first call for an address decides: it records `loading` or `failed`, and later calls return
// the recorded state. A failed address is therefore not fetched again, and a different `maxWidth`
// has no effect later. A refused address returns `failed` without raising `finished`.
NetworkPixmaps::State NetworkPixmaps::request(const QString &url, int maxWidth)
{
    const State known = state(url);
    if (known != State::none)
        return known;
    const QUrl address(url);
    if (!UrlLauncher::isAllowed(address)) {
        m_states.insert(url, State::failed);
        return State::failed;
    }
    m_states.insert(url, State::loading);
    QNetworkRequest request(address);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::PreferCache);
    // A redirect from https down to http is not followed.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setTransferTimeout(30000);
    QNetworkReply *reply = BlogImage::network()->get(request);
    connect(reply, &QNetworkReply::finished, this, [this, reply, url, maxWidth] {
        reply->deleteLater();
        QImage image;
        if (reply->error() == QNetworkReply::NoError) {
            QByteArray data = reply->readAll();
            QBuffer buffer(&data);
            QImageReader reader(&buffer);
            const QSize size = reader.size();
            // Scaling happens during decoding and only downwards; the INT_MAX height leaves the
            // width as the sole limit. With maxWidth 800, a 1600x1200 picture is read as 800x600.
            // If the size can't be told beforehand, the picture is read unscaled.
            if (size.isValid() && size.width() > maxWidth)
                reader.setScaledSize(size.scaled(maxWidth, INT_MAX, Qt::KeepAspectRatio));
            image = reader.read();
        }
        if (image.isNull()) {
            m_states.insert(url, State::failed);
        } else {
            m_pixmaps.insert(url, QPixmap::fromImage(image));
            m_states.insert(url, State::loaded);
        }
        // Raised after the maps are updated, so a listener calling state() or pixmap() gets the
        // new values.
        Q_EMIT finished(url);
    });
    return State::loading;
}

int rolCipi(QPainter &p, const QPointF &at, const QString &rol, double tint)
{
    const QColor c = MesajlasmaRol::renkOf(rol);
    QColor bg = c;
    bg.setAlphaF(float(tint));
    QFont f = p.font();
    f.setPixelSize(10);
    f.setWeight(QFont::ExtraBold);
    const QString label = MesajlasmaRol::etiketOf(rol);
    // Leaves 5 px on each side of the text: a 40 px label gives a box 50 px wide, and 50 is
    // returned.
    const int w = QFontMetrics(f).horizontalAdvance(label) + 10;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(bg);
    const QRectF r(at, QSizeF(w, 16));
    p.drawRoundedRect(r, 4, 4);
    p.setFont(f);
    p.setPen(c);
    p.drawText(r, Qt::AlignCenter, label);
    p.restore();
    return w;
}

DecoratedBox *yanPanelYuzeyi(QWidget *parent, int golgeAlfa)
{
    return new DecoratedBox(
        [golgeAlfa] {
            BoxDecoration d;
            d.fill = AppTheme::surfaceColor();
            d.shadows = {{QColor(0, 0, 0, golgeAlfa), QPointF(-4, 0), 32, 0}};
            return d;
        },
        parent);
}
