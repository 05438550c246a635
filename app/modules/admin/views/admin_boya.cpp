/*
 * Paints the parts of list cards straight through a QPainter and keeps the results as pixmaps.
 * kart, rozet, buton and avatar each describe their picture as a Parca and hand kayitli a lambda
 * that draws it, which is needed only when no pixmap is kept under that key. Whatever changes the
 * drawing must therefore be part of the key, or an outdated picture is copied. odakHalkasi and
 * metin draw directly, and metinBoyu keeps text sizes in a second cache. Both caches are
 * unsynchronised statics, so calls belong on the GUI thread.
 */
#include "admin_boya.h"

#include "admin_ui.h"
#include "modules/ortak/views/kart/kart_cizimi.h"
#include "modules/ortak/views/ortak_gorsel.h"
#include "theme/app_theme.h"
#include "theme/app_typography.h"
#include "theme/box_decoration.h"

#include <QCache>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace AdminBoya {

namespace {
// What one kept piece shows: its kind and what it is drawn from, where it
// falls inside its first pixel, and the screen and theme it is drawn for.
struct Anahtar
{
    Parca parca;
    QSizeF boyut;
    QPointF kayma;
    qreal dpr = 1;
    bool koyu = false;
    bool operator==(const Anahtar &) const = default;
};

size_t qHash(const Anahtar &a, size_t seed)
{
    const Parca &p = a.parca;
    // Equal colours have equal rgba(), so keys that compare equal also hash alike, as the cache
    // requires.
    return qHashMulti(seed,
                      p.tur,
                      p.metin,
                      p.renk.rgba(),
                      p.deger,
                      a.boyut.width(),
                      a.boyut.height(),
                      a.kayma.x(),
                      a.kayma.y(),
                      a.dpr,
                      a.koyu);
}
} // namespace

void kayitli(QPainter &p,
             const QRectF &rect,
             double tasma,
             const Parca &parca,
             const std::function<void(QPainter &, const QRectF &)> &ciz)
{
    // Pieces of a list repeat; the frames of a list's few card heights, a
    // wide card's each, are the most of it.
    static QCache<Anahtar, QPixmap> kept(12 * 1024); // KiB
    // The pixmap starts on a whole pixel and the remainder goes into the key. With rect.left()
    // 10.25, tasma 1 and width 100, at.x is 9, kayma.x is 1.25 and the pixmap is 103 wide, which
    // covers the right edge and its margin at 111.25.
    const QPoint at(int(std::floor(rect.left() - tasma)), int(std::floor(rect.top() - tasma)));
    const QPointF kayma = rect.topLeft() - QPointF(at);
    const QSize size(int(std::ceil(kayma.x() + rect.width() + tasma)),
                     int(std::ceil(kayma.y() + rect.height() + tasma)));
    // Colours such as the card's surface are read from the theme inside `ciz` and do not show in
    // the Parca, so the dark flag has to separate the two looks.
    const Anahtar key{parca,
                      rect.size(),
                      kayma,
                      p.device() ? p.device()->devicePixelRatioF() : 1.0,
                      AppTheme::isDark()};
    KartCizimi::kayittan(kept, key, p, at, size, Qt::transparent, [&](QPainter &g, QRect) {
        // The new pixmap's painter does not inherit the caller's hints, so they are copied here.
        // They are not part of the key: a kept picture has the hints of the call that drew it.
        g.setRenderHints(p.renderHints());
        ciz(g, QRectF(kayma, rect.size()));
    });
}

// Only reads the state; the download is asked for by avatar. The cache key is mixed in once the
// picture is loaded, so another picture at the same address also changes the result.
size_t resim(const QString &url)
{
    if (url.isEmpty())
        return 0;
    const NetworkPixmaps &pixmaps = NetworkPixmaps::instance();
    const NetworkPixmaps::State state = pixmaps.state(url);
    return qHashMulti(
        0, int(state), state == NetworkPixmaps::State::loaded ? pixmaps.pixmap(url).cacheKey() : 0);
}

namespace {
struct MetinOlcusu
{
    QString text;
    int px = 0;
    int weight = 0;
    bool operator==(const MetinOlcusu &) const = default;
};

size_t qHash(const MetinOlcusu &k, size_t seed)
{
    return qHashMulti(seed, k.text, k.px, k.weight);
}

// The font sits above bit 32 and the code below it, so one code in two fonts stays distinct: font
// 2 with code 0xF013 gives 0x20000F013. rozet and buton put their own flags in the higher bits.
quint64 glyphKodu(const IconGlyph &g)
{
    return quint64(g.font) << 32 | g.code;
}
} // namespace

void kart(QPainter &p, const QRectF &rect, int radius)
{
    const BoxDecoration look = AdminUi::kartSusu(radius);
    double tasma = 0;
    for (const BoxShadow &s : look.shadows)
        tasma = std::max(tasma, BoxPainter::shadowExtent(s));
    // The margin is the widest shadow plus one pixel; a smaller one would cut the shadow off at
    // the pixmap's border. The radius is in the key because cards of one size can differ in it.
    kayitli(p, rect, tasma + 1, {Parca::kart, {}, {}, quint64(radius)}, [&](QPainter &g, const QRectF &r) {
        BoxPainter::paint(g, r, look);
    });
}

void odakHalkasi(QPainter &p, const QRectF &rect, int radius)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(AdminUi::mavi(), 2));
    p.setBrush(Qt::NoBrush);
    // The 2 px pen is centred on its path, so the inset of 1 keeps the ring inside `rect`: for a
    // width of 100 the path runs from 1 to 99 and the stroke from 0 to 100.
    p.drawRoundedRect(rect.adjusted(1, 1, -1, -1), radius, radius);
    p.restore();
}

QSizeF metinBoyu(const QString &text, int px, int weight)
{
    // A list lays out hundreds of cards with the same few texts: each is
    // measured once, and measured again when the fonts change.
    static QCache<MetinOlcusu, QSizeF> olculer(4096);
    // The static makes this connection once, on the first call, so the application object has to
    // exist by then for the sizes to be cleared on a font change.
    static const bool izleniyor = qGuiApp
                                  && QObject::connect(qGuiApp,
                                                      &QGuiApplication::fontDatabaseChanged,
                                                      qGuiApp,
                                                      [] { olculer.clear(); });
    Q_UNUSED(izleniyor);
    const MetinOlcusu key{text, px, weight};
    if (const QSizeF *kept = olculer.object(key))
        return *kept;
    const QFontMetricsF fm(AppTypography::font(px, weight));
    const QSizeF size(fm.horizontalAdvance(text), fm.height());
    // The cache owns the inserted object and may delete it on a later insert, which is why sizes
    // are returned by value. Each entry costs 1, so 4096 texts are kept.
    olculer.insert(key, new QSizeF(size));
    return size;
}

QSizeF rozetBoyu(const QString &text, bool withIcon, int px)
{
    const QSizeF metin = metinBoyu(text, px, 600);
    // Padding is 8 px at each side and 3 above and below. A 40 px wide text with a 12 px icon
    // gives 40 + 16 + 16 = 72. rozet steps by the same 8 and px + 4, so the numbers must change
    // together.
    return {metin.width() + 16 + (withIcon ? px + 4 : 0), metin.height() + 6};
}

QRectF rozet(QPainter &p,
             const QPointF &topLeft,
             const IconGlyph *icon,
             const QString &text,
             const QColor &color,
             int px)
{
    const QRectF box(topLeft, rozetBoyu(text, icon != nullptr, px));
    // Packs px from bit 40, an icon flag in bit 39 and the glyph below it. The font number has to
    // stay under 128, or it would run into the flag.
    const quint64 deger = quint64(px) << 40 | (icon ? glyphKodu(*icon) | quint64(1) << 39 : 0);
    kayitli(p, box, 1, {Parca::rozet, text, color, deger}, [&](QPainter &g, const QRectF &b) {
        QPainterPath path;
        path.addRoundedRect(b, 8, 8);
        g.fillPath(path, AdminUi::tint(color, 0.1));
        double x = b.left() + 8;
        if (icon) {
            Icons::paint(g, QRectF(x, b.top(), px, b.height()), *icon, color, px);
            x += px + 4;
        }
        g.setFont(AppTypography::font(px, 600));
        g.setPen(color);
        g.drawText(QRectF(x, b.top(), b.right() - x, b.height()), Qt::AlignLeft | Qt::AlignVCenter, text);
    });
    return box;
}

void buton(QPainter &p,
           const QRectF &rect,
           const QString &label,
           const IconGlyph &icon,
           const QColor &color,
           bool filled,
           bool enabled)
{
    // Both flags change the picture, so they take the top two bits; without them a disabled button
    // would be copied from the enabled one.
    const quint64 deger = glyphKodu(icon) | quint64(filled) << 62 | quint64(enabled) << 63;
    kayitli(p, rect, 1, {Parca::buton, label, color, deger}, [&](QPainter &g, const QRectF &box) {
        const QColor c = enabled ? color : AdminUi::tint(color, 0.45);
        const QRectF r = box.adjusted(0.5, 0.5, -0.5, -0.5);
        if (filled)
            g.fillPath(BoxPainter::roundedPath(r, 10), c);
        else
            BoxPainter::fillOutline(g, box, 10.5, 1, c);
        const QColor fg = filled ? QColor(Qt::white) : c;
        const QFont font = AppTypography::font(13, 600);
        const QFontMetricsF fm(font);
        // The 44 covers the 16 px icon column, the 6 px gap and 11 px at each side. With r 120
        // wide the text gets at most 76, icon and text together 98, and 22 remain around them.
        const QString text = fm.elidedText(label, Qt::ElideRight, r.width() - 44);
        const double width = 16 + 6 + fm.horizontalAdvance(text);
        const double x = r.center().x() - width / 2;
        Icons::paint(g, QRectF(x, r.top(), 16, r.height()), icon, fg, 14);
        g.setFont(font);
        g.setPen(fg);
        g.drawText(QRectF(x + 22, r.top(), width - 22 + 1, r.height()),
                   Qt::AlignLeft | Qt::AlignVCenter,
                   text);
    });
}

void avatar(QPainter &p, const QRectF &rect, const QString &url, const IconGlyph &glyph)
{
    // The glyph stands in until the request reports a loaded picture. The key then switches from
    // glyph to picture, with bit 63 marking the latter, so the placeholder's pixmap is not used
    // again.
    QPixmap picture;
    if (!url.isEmpty()
        && NetworkPixmaps::instance().request(url, 160) == NetworkPixmaps::State::loaded)
        picture = NetworkPixmaps::instance().pixmap(url);
    // The picture's key, else the glyph: each is drawn once per size.
    const Parca parca{Parca::avatar,
                      {},
                      {},
                      picture.isNull() ? glyphKodu(glyph) : quint64(picture.cacheKey()) | quint64(1) << 63};
    kayitli(p, rect, 1, parca, [&](QPainter &g, const QRectF &r) {
        QPainterPath circle;
        circle.addEllipse(r);
        if (!picture.isNull()) {
            g.save();
            g.setClipPath(circle);
            g.drawPixmap(r.toRect(),
                         picture.scaled(r.size().toSize() * g.device()->devicePixelRatioF(),
                                        Qt::KeepAspectRatioByExpanding,
                                        Qt::SmoothTransformation));
            g.restore();
            return;
        }
        g.fillPath(circle, AdminUi::tint(AdminUi::mavi(), 0.15));
        Icons::paint(g, r, glyph, AdminUi::mavi(), r.height() * 0.45);
    });
}

void metin(
    QPainter &p, const QRectF &rect, const QString &text, const QColor &color, int px, int weight)
{
    // A rect with little or no room left, negative widths included, draws nothing. Otherwise the
    // font and pen stay set on the painter, since nothing is restored here.
    if (rect.width() <= 4)
        return;
    p.setFont(AppTypography::font(px, weight));
    p.setPen(color);
    p.drawText(rect,
               Qt::AlignLeft | Qt::AlignVCenter,
               p.fontMetrics().elidedText(text, Qt::ElideRight, int(rect.width())));
}

} // namespace AdminBoya
