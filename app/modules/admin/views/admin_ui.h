#pragma once

#include "theme/box_decoration.h"
#include "widgets/icons/icons.h"

#include <QColor>
#include <QList>
#include <QString>

#include <functional>

class DecoratedBox;
class QAbstractItemModel;
class QLabel;
class QListView;
class QPushButton;
class QScrollArea;
class QVBoxLayout;
class QWidget;

// The pieces the admin console's pages share: colours that follow the
// theme, cards, page titles, badges and chips.
namespace AdminUi {

inline constexpr QRgb kMavi = 0xFF005DA9;
QColor yesil();
QColor kirmizi();
QColor amber();
QColor gri(); // the used / missing grey
QColor mavi();
// `c` at opacity `a`.
QColor tint(QColor c, double a);

// A square tile of `size` px: the icon in `color` on that colour at 10 %.
QWidget *
ikonKutusu(const IconGlyph &icon, QColor color, int size, int iconSize, QWidget *parent = nullptr);
// A card on the surface colour with rounded corners and a soft shadow.
DecoratedBox *kart(QWidget *parent = nullptr, int radius = 16);
// How such a card is painted.
BoxDecoration kartSusu(int radius = 16);
// The page title (large, extra bold) with its subtitle under it.
QWidget *baslik(const QString &title, const QString &subtitle, QWidget *parent = nullptr);
// The page title with a refresh icon button ("Yenile") at its right, the
// desktop form of pull-to-refresh.
QWidget *yenilenenBaslik(const QString &title,
                         const QString &subtitle,
                         std::function<void()> onRefresh,
                         QWidget *parent = nullptr);
// A label whose colour follows the theme.
QLabel *metin(const QString &text,
              int pixelSize,
              int weight,
              std::function<QColor()> color,
              QWidget *parent = nullptr);
// An icon and a text in `color` on the same colour at 10 % opacity.
QWidget *rozet(const IconGlyph &icon, const QString &text, QColor color, QWidget *parent = nullptr);
// A chip that is filled in brand blue when selected.
QPushButton *chip(const QString &label,
                  const IconGlyph *icon,
                  bool selected,
                  std::function<void()> onTap,
                  QWidget *parent = nullptr);
// A filled (or outlined) button in `color` with an icon.
QPushButton *buton(const QString &label,
                   const IconGlyph &icon,
                   QColor color,
                   bool filled,
                   QWidget *parent = nullptr);
// A list of painted rows or cards over `model`: no frame, no selection,
// transparent, scrolled by the pixel, hover tracked, rows as wide as the list.
QListView *kartListesi(QAbstractItemModel *model, QWidget *parent);
// A card's actions also as a menu (right click, or the menu key and
// Shift+F10 on the card with the keyboard focus), so the painted buttons are
// reachable without the mouse. `eylemler` gives the row's entries; a row
// without any shows no menu.
struct KartEylemi
{
    QString etiket;
    std::function<void()> calistir;
};
void kartMenusu(QListView *list, std::function<QList<KartEylemi>(int row)> eylemler);
// The centred progress indicator of a loading list.
QWidget *yukleniyor(QWidget *parent);
// A scroll area over `content`.
QScrollArea *sayfa(QWidget *content, QWidget *parent = nullptr);
// Makes `page` a scrolling page; its column (24 px margins) is returned.
QVBoxLayout *kaydirilanSayfa(QWidget *page);

} // namespace AdminUi
