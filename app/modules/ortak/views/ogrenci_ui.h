#pragma once

#include "widgets/icons/icons.h"

#include <QColor>
#include <QString>

class DecoratedBox;
class QLabel;
class QProgressBar;
class QWidget;

// Small building blocks the student pages share.
namespace OgrenciUi {
// A transparent label in the app font.
QLabel *yazi(const QString &text, int size, int weight, const QColor &color, QWidget *parent);
// A card of the theme's card colour, 16 px corners and a hairline border.
DecoratedBox *kart(QWidget *parent, const QString &name);
// An 8 px progress bar of `oran` (0..1) in `renk` on `zemin`.
QProgressBar *
cubuk(double oran, const QColor &renk, const QColor &zemin, QWidget *parent, int height = 8);
// A centred spinner page.
QWidget *yukleniyor(const QColor &renk, QWidget *parent);
// A centred empty state: a large icon, a title and an explanation.
QWidget *bosDurum(const IconGlyph &icon,
                  const QString &baslik,
                  const QString &aciklama,
                  const QString &name,
                  QWidget *parent);
// Fills `page` with `body`: inside the page frame with `title` and the trail
// "Öğrenci" › "Akademik" when the page stands as its own route, else bare.
void sayfaCercevesi(QWidget *page, QWidget *body, bool standalone, const QString &title);
} // namespace OgrenciUi
