/*
 * Draws a person's round picture in a ring of the role's colour, either as a live widget or
 * straight onto a painter the caller supplies. setKisi stores the person and requests the photo
 * from the shared NetworkPixmaps cache; when the cache reports that URL as finished, the widget
 * repaints. paintEvent then asks fotoOf for the pixmap and hands it with the stored fields to the
 * static paint, which holds all the drawing and needs no widget. A null pixmap makes paint fall
 * back to the letter, and a blank name to the role's icon.
 */
#include "rol_avatar.h"

#include "core/turkish_text.h"
#include "models/mesaj/mesaj_models.h"
#include "ortak_gorsel.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

RolAvatar::RolAvatar(const QString &rol,
                     const QString &fotoUrl,
                     const QString &ad,
                     double size,
                     double ring,
                     QWidget *parent)
    : QWidget(parent)
    , m_size(size)
    , m_ring(ring)
{
    setObjectName(QStringLiteral("rolAvatar"));
    setFixedSize(qCeil(size), qCeil(size));
    // Connected before setKisi makes the first request, so its finish cannot be missed. The cache
    // is shared, so the URL is compared with the current one; that also ignores a late photo from
    // an earlier setKisi.
    connect(
        &NetworkPixmaps::instance(), &NetworkPixmaps::finished, this, [this](const QString &url) {
            if (url == m_fotoUrl)
                update();
        });
    setKisi(rol, fotoUrl, ad);
}

void RolAvatar::setKisi(const QString &rol, const QString &fotoUrl, const QString &ad)
{
    m_rol = rol;
    m_fotoUrl = fotoUrl;
    m_ad = ad;
    setAccessibleName(ad.isEmpty() ? MesajlasmaRol::etiketOf(rol) : ad);
    if (!m_fotoUrl.isEmpty())
        NetworkPixmaps::instance().request(m_fotoUrl, 256);
    update();
}

QSize RolAvatar::sizeHint() const
{
    return {qCeil(m_size), qCeil(m_size)};
}

QString RolAvatar::yuz() const
{
    if (!m_fotoUrl.isEmpty()
        && NetworkPixmaps::instance().state(m_fotoUrl) == NetworkPixmaps::State::loaded)
        return QStringLiteral("foto");
    return harf(m_ad).isEmpty() ? QStringLiteral("ikon") : QStringLiteral("harf");
}

IconGlyph RolAvatar::rolIkonu(const QString &rol)
{
    if (rol == u"admin")
        return Fa::userShield;
    if (rol == u"kurum")
        return Fa::school;
    if (rol == u"danisman")
        return Fa::userTie;
    if (rol == u"ogretmen")
        return Fa::chalkboardUser;
    if (rol == u"ogrenci")
        return Fa::userGraduate;
    if (rol == u"veli")
        return Fa::peopleRoof;
    return Fa::user;
}

QString RolAvatar::harf(const QString &ad)
{
    const QString t = ad.trimmed();
    if (t.isEmpty())
        return {};
    // A character outside the basic plane takes two UTF-16 units; keeping only the first would
    // leave half a surrogate pair, which is no letter.
    const qsizetype n = t.at(0).isHighSurrogate() && t.size() > 1 ? 2 : 1;
    return TurkishText::upper(t.left(n));
}

QPixmap RolAvatar::fotoOf(const QString &fotoUrl)
{
    if (fotoUrl.isEmpty())
        return {};
    auto &cache = NetworkPixmaps::instance();
    if (cache.request(fotoUrl, 256) == NetworkPixmaps::State::loaded)
        return cache.pixmap(fotoUrl);
    return {};
}

void RolAvatar::paint(QPainter &p,
                      const QRectF &rect,
                      const QString &rol,
                      const QString &ad,
                      double ring,
                      const QPixmap &foto)
{
    const QColor c = MesajlasmaRol::renkOf(rol);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    QLinearGradient g(rect.topLeft(), rect.topRight());
    QColor c60 = c;
    c60.setAlphaF(0.6f);
    g.setColorAt(0, c);
    g.setColorAt(1, c60);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(rect);
    const QRectF inner = rect.adjusted(ring, ring, -ring, -ring);
    p.setBrush(Qt::white);
    p.drawEllipse(inner);
    if (!foto.isNull()) {
        QPainterPath clip;
        clip.addEllipse(inner);
        p.setClipPath(clip);
        const QSize target = inner.size().toSize();
        const QPixmap scaled
            = foto.scaled(target, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
        // The scaled photo covers the circle and its longer side overhangs equally at both ends,
        // where the clip cuts it. In a 40 px rect at the origin with ring 2 the inner circle is 36
        // px, so a 400x200 photo becomes 72x36 and starts at x = 20 - 36 = -16.
        const QPointF at(inner.center().x() - scaled.width() / 2.0,
                         inner.center().y() - scaled.height() / 2.0);
        p.drawPixmap(at, scaled);
    } else {
        QColor c12 = c;
        c12.setAlphaF(0.12f);
        p.setBrush(c12);
        p.drawEllipse(inner);
        const QString letter = harf(ad);
        if (letter.isEmpty()) {
            Icons::paint(p, inner, rolIkonu(rol), c, rect.width() * 0.4);
        } else {
            QFont f = p.font();
            // Qt needs a pixel size above zero, hence the floor of 1; a 40 px avatar gets
            // int(16.8) = 16.
            f.setPixelSize(std::max(1, int(rect.width() * 0.42)));
            f.setWeight(QFont::ExtraBold);
            p.setFont(f);
            p.setPen(c);
            p.drawText(inner, Qt::AlignCenter, letter);
        }
    }
    p.restore();
}

void RolAvatar::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    paint(p, QRectF(0, 0, m_size, m_size), m_rol, m_ad, m_ring, fotoOf(m_fotoUrl));
}
