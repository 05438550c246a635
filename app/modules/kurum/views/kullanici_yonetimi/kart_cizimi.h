#pragma once

#include "ogrenci_karti.h"

#include "widgets/icons/glyphs.h"

#include <QColor>
#include <QFont>
#include <QMouseEvent>
#include <QRect>
#include <QString>

#include <optional>

class QPainter;
class QStyleOptionViewItem;

// Painting pieces shared by the account cards of the user-management lists.
namespace KartCizimi {

// The card font of a size and weight, made once.
QFont font(int size, int weight);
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
int cipSatirlari(const QList<OgrenciKarti::Cip> &cipler,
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

// What a released click on `kart` asks for: the right button the menu,
// Ctrl+click or a long press the tick, else `alan` under the pointer;
// nothing outside the card or for another button.
template<typename Alan>
std::optional<Alan> tiklama(const QMouseEvent &mouse, const QRect &kart, Alan alan, bool uzunBasis)
{
    if (!kart.contains(mouse.position().toPoint()))
        return std::nullopt;
    if (mouse.button() == Qt::RightButton)
        return Alan::menu;
    if (mouse.button() != Qt::LeftButton)
        return std::nullopt;
    if ((mouse.modifiers() & Qt::ControlModifier) || uzunBasis)
        return Alan::secim;
    return alan;
}

} // namespace KartCizimi
