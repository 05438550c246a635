#pragma once

#include "widgets/icons/icons.h"

#include <QColor>
#include <QString>

class QLabel;
class QPainter;
class QPointF;
class QToolButton;
class QWidget;

// Glyphs of the timetable builder and the test library (Font Awesome 6 Free).
namespace DanismanGlyph {
inline constexpr IconGlyph trash{IconFont::faSolid, 0xF2ED};
inline constexpr IconGlyph xmark{IconFont::faSolid, 0xF00D};
inline constexpr IconGlyph check{IconFont::faSolid, 0xF00C};
inline constexpr IconGlyph circleCheck{IconFont::faRegular, 0xF058};
inline constexpr IconGlyph lock{IconFont::faSolid, 0xF023};
inline constexpr IconGlyph grip{IconFont::faSolid, 0xF58E};
inline constexpr IconGlyph filePdf{IconFont::faRegular, 0xF1C1};
inline constexpr IconGlyph fileWord{IconFont::faRegular, 0xF1C2};
inline constexpr IconGlyph download{IconFont::faSolid, 0xF019};
inline constexpr IconGlyph print{IconFont::faSolid, 0xF02F};
inline constexpr IconGlyph star{IconFont::faSolid, 0xF005};
inline constexpr IconGlyph starOutline{IconFont::faRegular, 0xF005};
inline constexpr IconGlyph brain{IconFont::faSolid, 0xF5DC};
inline constexpr IconGlyph plus{IconFont::faSolid, 0xF067};
inline constexpr IconGlyph upload{IconFont::faSolid, 0xF093};
inline constexpr IconGlyph bullseye{IconFont::faSolid, 0xF140};
inline constexpr IconGlyph share{IconFont::faSolid, 0xF14D};
inline constexpr IconGlyph save{IconFont::faRegular, 0xF0C7};
inline constexpr IconGlyph swap{IconFont::faSolid, 0xF0EC};
inline constexpr IconGlyph list{IconFont::faSolid, 0xF03A};
inline constexpr IconGlyph boxOpen{IconFont::faSolid, 0xF49E};
inline constexpr IconGlyph document{IconFont::faRegular, 0xF15C};
inline constexpr IconGlyph userPlus{IconFont::faSolid, 0xF234};
inline constexpr IconGlyph calendarWeek{IconFont::faSolid, 0xF784};
inline constexpr IconGlyph search{IconFont::faSolid, 0xF002};
inline constexpr IconGlyph external{IconFont::faSolid, 0xF08E};
inline constexpr IconGlyph folder{IconFont::faRegular, 0xF07C};
} // namespace DanismanGlyph

namespace DanismanUi {
// Colours the Parts give in pairs: chosen by the theme when drawn.
QColor green();
QColor red();
QColor amber();
inline QColor blue()
{
    return QColor(0x00, 0x5D, 0xA9);
}
// Green for "onaylandi", red for "reddedildi", amber for any other state.
QColor onayRengi(const QString &onayDurumu);

struct Gradient
{
    QColor from;
    QColor to;
};
// The six cards' and chips' gradients, by position modulo 6.
Gradient konumPaleti(int position);

// Five amber stars from `left` (vertical centre `y`): full up to floor(r),
// then a half star when the fraction is at least 0.5, else outlined ones.
enum class Yildiz { dolu, yarim, bos };
Yildiz yildiz(int position, double rating);
void paintStars(QPainter &painter, const QPointF &leftCentre, double rating, int size);
// "₺" and the amount rounded to a whole number, or the bare number.
QString ucret(double amount, bool withSign = true);
// A round avatar with the first letter of `name` in upper case ("?" when empty).
QWidget *
initialAvatar(const QString &name, int side, const QColor &color, QWidget *parent = nullptr);
// The first letter of a trimmed name in upper case, "?" when there is none.
QString initial(const QString &name);
// An icon-only tool button with its tooltip as accessible name.
QToolButton *iconButton(const IconGlyph &glyph,
                        const QColor &color,
                        const QString &tooltip,
                        QWidget *parent = nullptr);
} // namespace DanismanUi
