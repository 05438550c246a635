#pragma once

#include "services/ders_programi.h"
#include "widgets/icons/icons.h"

#include <QColor>
#include <QString>

#include <functional>

class QFrame;
class QLabel;
class QWidget;

// The pieces the parent's pages are drawn from.
namespace VeliParcalari {

inline const QColor kTuruncu = QColor::fromRgba(0xFFE65100);
inline const QColor kAmber = QColor::fromRgba(0xFFFF8F00);

QLabel *text(const QString &t, int size, int weight, const QColor &color, QWidget *parent);
// A rounded card in the palette's card colour with a thin border.
QFrame *card(QWidget *parent, const QString &name);
// A rounded box on a diagonal gradient (top left to bottom right).
QFrame *
gradyanKutu(const QString &name, const QColor &from, const QColor &to, int radius, QWidget *parent);
// A small orange icon tile and a bold title.
QWidget *bolumBaslik(const QString &title, const IconGlyph &icon, QWidget *parent);
// A tinted strip with an icon and a line.
QWidget *
bilgiSerit(const IconGlyph &icon, const QColor &color, const QString &text, QWidget *parent);
// A shortcut card: icon tile, title and subtitle; the whole card is the tap.
QWidget *hizliKart(const IconGlyph &icon,
                   const QString &title,
                   const QString &subtitle,
                   const QColor &color,
                   std::function<void()> onTap,
                   QWidget *parent);
// The card that says there is nothing to show for the child.
QWidget *bosCocukDurumu(const QString &message, const IconGlyph &icon, QWidget *parent);
// A failed load's line with "Tekrar Dene".
QWidget *hataSatiri(const QString &message, std::function<void()> retry, QWidget *parent);
// A centred spinner `height` px high.
QWidget *yukleniyor(QWidget *parent, int height = 120);
// Opens the parent's profile editor.
void profilDuzenleyiciAc();

} // namespace VeliParcalari
