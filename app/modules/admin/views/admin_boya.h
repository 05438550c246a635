#pragma once

#include "widgets/icons/icons.h"

#include <QColor>
#include <QRectF>
#include <QString>

#include <functional>

class QPainter;

// What the admin lists' delegates paint: the same cards, badges, buttons and
// avatars the console's widgets show.
namespace AdminBoya {

// What a kept piece is drawn from: its kind, a text, a colour and the rest
// packed in `deger` (a glyph, flags, a picture's key).
struct Parca
{
    enum Tur { kart, rozet, buton, avatar, sertifika };
    Tur tur = kart;
    QString metin;
    QColor renk;
    quint64 deger = 0;
    bool operator==(const Parca &) const = default;
};
// Paints `rect` from a picture of what `ciz` draws in it (`tasma` pixels
// around it included), drawn once per piece, size, position inside a pixel,
// pixel ratio and theme and copied after: antialiased fills of any size wait
// on the GUI thread pool, so a list's cards draw their shapes from these.
void kayitli(QPainter &p,
             const QRectF &rect,
             double tasma,
             const Parca &parca,
             const std::function<void(QPainter &, const QRectF &)> &ciz);
// What the picture at `url` is as far as it is loaded: a painted card that
// shows it is drawn again when this changes.
size_t resim(const QString &url);

// The card of AdminUi::kart: soft shadow, surface colour, rounded corners.
void kart(QPainter &p, const QRectF &rect, int radius = 16);
// The ring of the card that has the keyboard focus.
void odakHalkasi(QPainter &p, const QRectF &rect, int radius = 16);
// The advance and height of `text` in the theme's font, kept per text.
QSizeF metinBoyu(const QString &text, int px, int weight);
// The size of a badge: an optional icon and a text of `px` pixels.
QSizeF rozetBoyu(const QString &text, bool withIcon, int px = 12);
// A badge at `topLeft`: icon and text in `color` on that colour at 10 %.
QRectF rozet(QPainter &p,
             const QPointF &topLeft,
             const IconGlyph *icon,
             const QString &text,
             const QColor &color,
             int px = 12);
// A button in `color`: filled with white text, or outlined; dimmed when off.
void buton(QPainter &p,
           const QRectF &rect,
           const QString &label,
           const IconGlyph &icon,
           const QColor &color,
           bool filled,
           bool enabled);
// A round avatar: the picture at `url` once it is loaded, else `glyph` in
// brand blue on a light blue disc.
void avatar(QPainter &p, const QRectF &rect, const QString &url, const IconGlyph &glyph);
// A text cut with an ellipsis to `rect`, vertically centred, left aligned.
void metin(
    QPainter &p, const QRectF &rect, const QString &text, const QColor &color, int px, int weight);

} // namespace AdminBoya
