#pragma once

#include "sayfalar/shared/views/atlas_ui.h"
#include "widgets/icons/icons.h"

#include <QColor>
#include <QRect>
#include <QString>

#include <optional>

class QLabel;
class QPainter;
class QPointF;
class QEvent;
class QToolButton;
class QWidget;

namespace DanismanUi {
// The colours of the atlas screens serve here too.
using AtlasUi::blue;
using AtlasUi::green;
using AtlasUi::red;
using AtlasUi::amber;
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
// The rating with one decimal, "—" while nobody has rated.
QString puan(double rating, qint64 ratingCount);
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
// The rounded card of a painted row: the surface colour, its border in
// `hoverBorder` while the mouse is over it.
void paintCard(QPainter &painter, const QRect &card, bool hover, const QColor &hoverBorder);
// Where a left-button release fell inside `card`; nothing for any other event.
std::optional<QPoint> leftReleaseIn(QEvent *event, const QRect &card);
} // namespace DanismanUi
