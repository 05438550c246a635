/*
 * Paints the small pieces of a card and hands out the memory of whole card images. Pills, avatars
 * and tick marks go through `kayittan`, each with a static cache whose key names what the look
 * depends on, so a repeat is a copy; menu buttons, icon buttons and badges are painted directly
 * each time. Those caches have no lock and hold pixmaps, so painting belongs to the GUI thread.
 * `bosKart` serves card images from a pool of buffers, and each buffer finds its way back through
 * the cleanup function given to its QImage.
 */
#include "kart_cizimi.h"
#include "metin_olcusu.h"

#include "modules/ortak/views/cip_cizimi.h"
#include "theme/app_colors.h"
#include "theme/app_theme.h"
#include "theme/app_typography.h"
#include "widgets/icons/icons.h"
#include "widgets/network_image_cache.h"
#include "widgets/rounded_image.h"

#include <QAbstractItemView>
#include <QCache>
#include <QHash>
#include <QMutex>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionViewItem>
#include <QMultiMap>

#include <memory>

namespace KartCizimi {

namespace {
constexpr int kChipMax = 180;
}

// Only the text is capped, not the whole chip. At size 11 a text 50 px wide gives 50 + 16 + 11 + 4
// = 81, and one of 300 px gives 180 + 31 = 211.
int chipWidth(const QString &text, int fontSize)
{
    return std::min(kChipMax, MetinOlcusu::genislik(font(fontSize, 600), text)) + 16 + fontSize + 4;
}

namespace {
// Holds what `pill` passes to the drawing. An input added to the drawing must be added here and to
// the hash too, else a chip is copied from another look.
struct PillKey
{
    QString text;
    QRgb color = 0;
    IconGlyph icon;
    int fontSize = 0;
    // An integer, so equal fills compare equal without rounding trouble: 0.10 becomes 100.
    int fill = 0; // per mille
    QSize size;
    qreal dpr = 1;
    bool operator==(const PillKey &) const = default;
};

// Equal keys must hash equally, so this uses just the fields that `operator==` compares. The icon
// and the size go in by their parts.
size_t qHash(const PillKey &k, size_t seed)
{
    return qHashMulti(seed,
                      k.text,
                      k.color,
                      int(k.icon.font),
                      uint(k.icon.code),
                      k.fontSize,
                      k.fill,
                      k.size.width(),
                      k.size.height(),
                      k.dpr);
}
// Describes either a photo or an initial: with a photo `bas` is left empty, and without one
// `photo` is 0. The two therefore never share an entry.
struct AvatarKey
{
    qint64 photo = 0; // the decoded photo's key; 0 for the initial
    QString bas;
    QRgb zemin = 0;
    QRgb yazi = 0;
    QRgb halka = 0;
    int fontSize = 0;
    QSize size;
    qreal dpr = 1;
    bool operator==(const AvatarKey &) const = default;
};

size_t qHash(const AvatarKey &k, size_t seed)
{
    return qHashMulti(seed,
                      k.photo,
                      k.bas,
                      k.zemin,
                      k.yazi,
                      k.halka,
                      k.fontSize,
                      k.size.width(),
                      k.size.height(),
                      k.dpr);
}

// Draws from the outside in. With a ring, an `r` of 48 px leaves a white disc of 42 and a face of
// 38; without one the face is all of `r`.
void drawAvatar(QPainter &p, const QRect &r, const Avatar &a, const QPixmap &photo)
{
    p.setPen(Qt::NoPen);
    QRect face = r;
    if (a.halka.isValid()) {
        QConicalGradient ring(QRectF(r).center(), 90);
        ring.setColorAt(0, a.halka);
        ring.setColorAt(1, withOpacity(a.halka, 0.55));
        p.setBrush(ring);
        p.drawEllipse(r);
        const QRect inner = r.adjusted(3, 3, -3, -3);
        p.setBrush(Qt::white);
        p.drawEllipse(inner);
        face = inner.adjusted(2, 2, -2, -2);
    }
    if (!photo.isNull()) {
        QPainterPath clip;
        clip.addEllipse(QRectF(face));
        // The clip is not undone, which holds because `p` is the cached piece's own painter and
        // ends right after this. On a shared painter it would cut later drawing.
        p.setClipPath(clip);
        RoundedImage::paintCover(p, face, photo);
        return;
    }
    p.setBrush(a.zemin);
    p.drawEllipse(face);
    const QString bas = a.bas.toUpper();
    // A longer text (a blood group "AB RH+") shrinks to fit inside the circle.
    int boy = a.fontSize;
    // The size drops one step at a time and stops at 9 even if the text is still too wide. A face
    // of 38 px leaves 38 * 0.82 = 31.16 px for the text.
    p.setFont(font(boy, 700));
    while (boy > 9 && p.fontMetrics().horizontalAdvance(bas) > face.width() * 0.82)
        p.setFont(font(--boy, 700));
    p.setPen(a.yazi);
    p.drawText(face, Qt::AlignCenter, bas);
}
// One colour is enough: a ticked mark depends on `renk` alone and an empty one on `kenar` alone.
struct SecimKey
{
    bool secili = false;
    bool daire = false;
    QRgb renk = 0;
    QSize size;
    qreal dpr = 1;
    bool operator==(const SecimKey &) const = default;
};

size_t qHash(const SecimKey &k, size_t seed)
{
    return qHashMulti(seed, k.secili, k.daire, k.renk, k.size.width(), k.size.height(), k.dpr);
}
} // namespace

void pill(QPainter &g,
          const QRect &r,
          const QColor &color,
          const QString &text,
          const IconGlyph &icon,
          int fontSize,
          double fill)
{
    if (r.isEmpty())
        return;
    // Chips repeat across cards (school, city, tag): each look is drawn once
    // and copied after, which spares the antialiased fill of its rounded ends.
    static QCache<PillKey, QPixmap> pills(4 * 1024); // KiB
    // Read the same way as in `kayittan`, so the key matches the scale the piece is drawn at. A
    // window moved to a screen of another scale gets its own sharp copy.
    const qreal dpr = g.device() ? g.device()->devicePixelRatioF() : 1.0;
    const PillKey key{text, color.rgba(), icon, fontSize, int(fill * 1000), r.size(), dpr};
    // The transparent ground lets the card show through around the rounded ends.
    kayittan(pills, key, g, r.topLeft(), r.size(), Qt::transparent, [&](QPainter &p, QRect at) {
        // A new painter starts with default hints, so those of `g` are handed over.
        p.setRenderHints(g.renderHints());
        CipCizimi::ciz(p, at, color, text, icon, fontSize, {fill, 0.25, 600, 0, true});
    });
}

// Fills each line from the left and breaks when the next chip would pass `right`. With `left` 0,
// `right` 200, `top` 0, `height` 20, `gap` 6 and widths 90, 90 and 50, the chips start at x 0 and
// 96; the third would end at 242, so it goes to x 0, y 26, and the result is 46.
int cipSatirlari(const QStringList &metinler,
                 int left,
                 int right,
                 int top,
                 int height,
                 int gap,
                 QList<QRect> &out)
{
    if (metinler.isEmpty())
        return top;
    int x = left;
    int y = top;
    for (const QString &metin : metinler) {
        // Measured at size 11, so the chips must be drawn at that size to fit. A chip wider than
        // the whole line is cut to the line.
        const int w = std::min(right - left, chipWidth(metin, 11));
        // The first chip of a line never wraps, so no line is left empty.
        if (x > left && x + w > right) {
            x = left;
            y += height + gap;
        }
        out.append(QRect(x, y, w, height));
        x += w + gap;
    }
    return y + height;
}

// Rects come out in the order of `cipler`, one each, so a caller can pair them by index. `out` is
// appended to and not cleared.
int cipSatirlari(const QList<KartCipi> &cipler,
                 int left,
                 int right,
                 int top,
                 int height,
                 int gap,
                 QList<QRect> &out)
{
    QStringList metinler;
    metinler.reserve(cipler.size());
    for (const KartCipi &c : cipler)
        metinler.append(c.text);
    return cipSatirlari(metinler, left, right, top, height, gap, out);
}

// The viewport is asked first because `option.rect` need not hold the row's real width when a size
// hint is computed.
int rowWidth(const QStyleOptionViewItem &option)
{
    if (const auto *view = qobject_cast<const QAbstractItemView *>(option.widget))
        return view->viewport()->width();
    return option.rect.width();
}

// Nothing is saved here: after a hover `g` keeps the pen and brush set below, unlike after
// `ikonDugmesi` and `rozet`.
void menuDugmesi(QPainter &g, const QRect &r, bool hover)
{
    if (hover) {
        g.setPen(Qt::NoPen);
        g.setBrush(withOpacity(AppTheme::textGray(), 0.08));
        g.drawEllipse(r);
    }
    Icons::paint(g, r, MaterialIcon::moreVert, AppTheme::textGray(), 20);
}

void ikonDugmesi(QPainter &g, const QRect &r, const IconGlyph &icon, const QColor &renk, bool hover)
{
    if (r.isEmpty() || icon.isNull())
        return;
    g.save();
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(Qt::NoPen);
    g.setBrush(withOpacity(renk, hover ? 0.18 : 0.10));
    g.drawRoundedRect(QRectF(r), 8, 8);
    // The icon takes 55% of the height up to 18 px: a button 28 high gets 15.4, one 40 high gets
    // 18 rather than 22.
    Icons::paint(g, r, icon, renk, std::min(r.height() * 0.55, 18.0));
    g.restore();
}

// `daire` counts only with `plaka`; without it the badge is a circle either way. At a height of 40
// the icon is 20 px on a tint and 19.2 px on the full colour.
void rozet(QPainter &g, const QRect &r, const IconGlyph &icon, const QColor &renk, bool plaka, bool daire)
{
    if (r.isEmpty() || icon.isNull())
        return;
    g.save();
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(Qt::NoPen);
    if (plaka) {
        g.setBrush(withOpacity(renk, daire ? 0.20 : 0.12));
        if (daire)
            g.drawEllipse(QRectF(r));
        else
            g.drawRoundedRect(QRectF(r), 10, 10);
        Icons::paint(g, r, icon, renk, r.height() * 0.5);
    } else {
        g.setBrush(renk);
        g.drawEllipse(QRectF(r));
        Icons::paint(g, r, icon, Qt::white, r.height() * 0.48);
    }
    g.restore();
}

// The photo is asked for on each paint. Until it is loaded the initial is drawn and kept under its
// own key; once loaded, the photo's key differs, so the kept initial is not mistaken for it.
void avatar(QPainter &g, const QRect &r, const Avatar &a)
{
    if (r.isEmpty())
        return;
    QPixmap photo;
    // Anything but `loaded` falls back to the initial, whatever the request may have written to
    // `photo`.
    if (!a.url.isEmpty()
        && NetworkImageCache::instance().request(a.url, a.cacheWidth, &photo)
               != NetworkImageCache::Status::loaded)
        photo = QPixmap();
    // Avatars repeat (the same initial and colours), and a photo is cut to
    // its circle once rather than scaled and clipped for every card.
    static QCache<AvatarKey, QPixmap> avatars(4 * 1024); // KiB
    const qreal dpr = g.device() ? g.device()->devicePixelRatioF() : 1.0;
    // `cacheKey` names the pixmap's content, so a photo decoded anew gets a new entry. A missing
    // ring counts as 0.
    const AvatarKey key{photo.isNull() ? 0 : photo.cacheKey(),
                        photo.isNull() ? a.bas : QString(),
                        a.zemin.rgba(),
                        a.yazi.rgba(),
                        a.halka.isValid() ? a.halka.rgba() : 0,
                        a.fontSize,
                        r.size(),
                        dpr};
    kayittan(avatars, key, g, r.topLeft(), r.size(), Qt::transparent, [&](QPainter &p, QRect at) {
        p.setRenderHints(g.renderHints());
        drawAvatar(p, at, a, photo);
    });
}

void secimIsareti(
    QPainter &g, const QRect &r, bool secili, const QColor &renk, const QColor &kenar, bool daire)
{
    // A few looks in a whole list: drawn once each.
    static QCache<SecimKey, QPixmap> marks(512); // KiB
    const qreal dpr = g.device() ? g.device()->devicePixelRatioF() : 1.0;
    // Only the colour in use enters the key, so a change of the other one does not cost a new
    // drawing.
    const SecimKey key{secili, daire, (secili ? renk : kenar).rgba(), r.size(), dpr};
    kayittan(marks, key, g, r.topLeft(), r.size(), Qt::transparent, [&](QPainter &p, QRect at) {
        p.setRenderHints(g.renderHints());
        // The 1.5 px outline reaches 0.75 px beyond its path, so one pixel of inset keeps it from
        // being cut at the piece's edge.
        const QRectF inner = QRectF(at).adjusted(1, 1, -1, -1);
        QPainterPath shape;
        if (daire)
            shape.addEllipse(secili ? QRectF(at) : inner);
        else
            shape.addRoundedRect(inner, 5, 5);
        if (secili) {
            p.fillPath(shape, renk);
            Icons::paint(p, at, Fa::check, Qt::white, 12);
        } else {
            p.strokePath(shape, QPen(kenar, 1.5));
        }
    });
}

namespace {
// What a pixmap filled with an opaque colour holds on this screen, so that a
// card drawn into an image is the card drawn into a pixmap.
QImage::Format kartBicimi()
{
    // Found once, at the first call. It makes a QPixmap, so the application object must exist by
    // then.
    static const QImage::Format format = [] {
        QPixmap probe(1, 1);
        probe.fill(Qt::white);
        return probe.toImage().format();
    }();
    return format;
}

// The memory of card images. A card is painted into a buffer given back
// when its image is let go (a card dropped from its cache, a list closed),
// so the next card, of any width or page, reuses pages already mapped
// instead of a fresh allocation its first paint faults in. Any free buffer
// large enough serves; the free ones are bounded by bytes.
class KartYedekleri
{
public:
    static KartYedekleri &instance()
    {
        // Never destroyed: images may outlive static destruction.
        static auto *yedekler = new KartYedekleri;
        return *yedekler;
    }

    // Counts four bytes a pixel, so `format` must be a 32-bit one. An image of 300 x 100 needs
    // 120000 bytes and takes a free buffer of up to 240000; the limit keeps a small card from
    // holding a huge buffer.
    QImage al(const QSize &pixels, QImage::Format format)
    {
        const qsizetype satir = qsizetype(pixels.width()) * 4;
        const qsizetype gerek = satir * pixels.height();
        // An empty size takes no buffer and so never reaches `birak`.
        if (pixels.isEmpty())
            return QImage(pixels, format);
        Tampon *t = nullptr;
        {
            QMutexLocker lock(&m_mutex);
            // The smallest free buffer that holds it, if not much larger.
            const auto it = m_bos.lowerBound(gerek);
            if (it != m_bos.end() && it.key() <= 2 * gerek) {
                t = it.value();
                // Once off the list the buffer belongs to the image alone, until `birak` gets it
                // back.
                m_bos.erase(it);
                m_bosBayt -= t->kapasite;
                ++m_yeniden;
            }
        }
        if (!t) {
            // The bytes are left unset, and a reused buffer still shows its old card. Whoever
            // takes the image must fill it before painting, as `kayittan` does.
            t = new Tampon{std::make_unique_for_overwrite<uchar[]>(size_t(gerek)), gerek};
            ++m_yeni;
        }
        // The row length is passed because a reused buffer may be larger than the image. QImage
        // calls `birak` with `t` when the last copy sharing this memory goes.
        return QImage(t->veri.get(), pixels.width(), pixels.height(), satir, format, &birak, t);
    }

    KartGoruntuHavuzu durum()
    {
        QMutexLocker lock(&m_mutex);
        return {m_yeni, m_yeniden, m_bosBayt};
    }

private:
    struct Tampon
    {
        // Freed with the Tampon, whether that is dropped in `birak`'s loop or at its end.
        std::unique_ptr<uchar[]> veri;
        // The bytes really allocated, which can be more than the present image uses. It is also
        // the buffer's key in `m_bos`.
        qsizetype kapasite = 0;
    };
    // Bounds the free buffers only; those held by living images are not counted.
    static constexpr qint64 kBayt = 8 * 1024 * 1024;

    // Runs on whichever thread lets the last copy go, hence the lock. A buffer larger than the
    // whole bound is never listed and is deleted after the lock is released.
    static void birak(void *info)
    {
        auto *t = static_cast<Tampon *>(info);
        KartYedekleri &y = instance();
        {
            QMutexLocker lock(&y.m_mutex);
            if (t->kapasite <= kBayt) {
                y.m_bos.insert(t->kapasite, t);
                y.m_bosBayt += t->kapasite;
                // Over the bound: the smallest go first, the large serve any card.
                while (y.m_bosBayt > kBayt) {
                    // The buffer just returned may itself be the smallest: with 3 and 4 MiB free,
                    // a returned 2 MiB makes 9, so it is deleted at once and 7 remain.
                    const auto smallest = y.m_bos.begin();
                    y.m_bosBayt -= smallest.key();
                    delete smallest.value();
                    y.m_bos.erase(smallest);
                }
                return;
            }
        }
        delete t;
    }

    QMutex m_mutex;
    // Sorted by capacity, which gives `al` the closest fit and `birak` the smallest. Several
    // buffers may share a capacity, hence the multimap.
    QMultiMap<qsizetype, Tampon *> m_bos;
    // The sum of the keys in `m_bos`, so it must change with each insert and erase.
    qint64 m_bosBayt = 0;
    qint64 m_yeni = 0;
    qint64 m_yeniden = 0;
};
} // namespace

QImage bosKart(const QSize &pixels)
{
    return KartYedekleri::instance().al(pixels, kartBicimi());
}

KartGoruntuHavuzu kartGoruntuHavuzu()
{
    return KartYedekleri::instance().durum();
}

} // namespace KartCizimi
