#pragma once

#include "kart_cipi.h"

#include "modules/ortak/views/cip_cizimi.h"

#include "widgets/icons/glyphs.h"
#include "widgets/strip_copy.h"

#include <QCache>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <QStringList>

#include <type_traits>

class QStyleOptionViewItem;

// Painting pieces shared by the card delegates of the institution's lists.
namespace KartCizimi {

// The card font of a size and weight, made once.
using CipCizimi::font;
// The width of a pill holding `text` at `fontSize`.
int chipWidth(const QString &text, int fontSize);
// A rounded pill tinted with `color`, its icon and its text cut to fit.
void pill(QPainter &g,
          const QRect &r,
          const QColor &color,
          const QString &text,
          const IconGlyph &icon,
          int fontSize,
          double fill = 0.10);
// Chips laid out in lines between `left` and `right` from `top`, their rects
// appended to `out`; the bottom of the last line (`top` when there are none).
int cipSatirlari(const QStringList &metinler,
                 int left,
                 int right,
                 int top,
                 int height,
                 int gap,
                 QList<QRect> &out);
int cipSatirlari(const QList<KartCipi> &cipler,
                 int left,
                 int right,
                 int top,
                 int height,
                 int gap,
                 QList<QRect> &out);
// The width a row has in the list the option belongs to.
int rowWidth(const QStyleOptionViewItem &option);
// The round menu button, shaded while the pointer is over the card.
void menuDugmesi(QPainter &g, const QRect &r, bool hover);
// A trailing icon button: the icon in `renk` on a light tint of it, deeper
// while the pointer is over the card.
void ikonDugmesi(QPainter &g, const QRect &r, const IconGlyph &icon, const QColor &renk, bool hover);
// A leading badge: a full circle of `renk` with a white icon, or (`plaka`)
// the icon in `renk` on a rounded square tinted with it (`daire`: on a
// circle of a deeper tint).
void rozet(QPainter &g, const QRect &r, const IconGlyph &icon, const QColor &renk, bool plaka, bool daire = false);
// The tick box of a card, a circle when `daire`: ticked, filled with `renk`
// and a white tick; else an empty outline in `kenar`.
void secimIsareti(
    QPainter &g, const QRect &r, bool secili, const QColor &renk, const QColor &kenar, bool daire);

// A round avatar: the photo at `url` (decoded at `cacheWidth`) cover-fitted,
// else the initial `bas` in `yazi` over `zemin`; with a valid `halka`, inside
// a ring of that colour and a white gap.
struct Avatar
{
    QString url;
    int cacheWidth = 0;
    QColor zemin;
    QColor yazi;
    int fontSize = 20;
    QString bas;
    QColor halka;
};
// Each look and size is drawn once and copied after.
void avatar(QPainter &g, const QRect &r, const Avatar &a);

// A blank image of `pixels` in the format a painted pixmap has, for a kept
// card: its memory is that of a card let go when one large enough is free
// (its pages already mapped, nothing cleared), else new.
QImage bosKart(const QSize &pixels);
// How card images got their memory since the start, and what lies free.
struct KartGoruntuHavuzu
{
    qint64 yeni = 0;
    qint64 yeniden = 0;
    qint64 bosBayt = 0;
};
KartGoruntuHavuzu kartGoruntuHavuzu();

// A kept card's image; its memory goes back to the free buffers when the
// last copy is let go.
class KartGoruntusu : public QImage
{
public:
    explicit KartGoruntusu(QImage &&image)
        : QImage(std::move(image))
    {}
};

inline void yapistir(QPainter &g, const QPoint &at, const QPixmap &piece)
{
    StripCopy::draw(g, at, piece);
}
inline void yapistir(QPainter &g, const QPoint &at, const QImage &piece)
{
    StripCopy::draw(g, at, piece);
}
template<typename Piece>
Piece bosParca(const QSize &pixels)
{
    if constexpr (std::is_same_v<Piece, KartGoruntusu>)
        return KartGoruntusu(bosKart(pixels));
    else
        return Piece(pixels);
}

// Draws a piece of `size` at `at` copied from `kept`; one not kept yet is
// drawn first by `draw(painter, rect at the origin)` over `zemin` and kept
// (the cache counts KiB). True when it was drawn.
template<typename Key, typename Piece, typename Draw>
bool kayittan(QCache<Key, Piece> &kept,
              const Key &key,
              QPainter &g,
              const QPoint &at,
              const QSize &size,
              const QColor &zemin,
              Draw &&draw)
{
    if (const Piece *piece = kept.object(key)) {
        yapistir(g, at, *piece);
        return false;
    }
    const qreal dpr = g.device() ? g.device()->devicePixelRatioF() : 1.0;
    Piece piece = bosParca<Piece>(size * dpr);
    piece.setDevicePixelRatio(dpr);
    piece.fill(zemin);
    {
        QPainter p(&piece);
        draw(p, QRect(QPoint(0, 0), size));
    }
    yapistir(g, at, piece);
    const int kib = int(qint64(piece.width()) * piece.height() * 4 / 1024) + 1;
    kept.insert(key, new Piece(std::move(piece)), kib);
    return true;
}

} // namespace KartCizimi
