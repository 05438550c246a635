#pragma once

#include "core/json.h"
#include "core/rx.h"
#include "widgets/icons/glyphs.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class KurumKullaniciController;
class QAbstractItemDelegate;
class QAbstractItemModel;
class QHBoxLayout;
class QListView;
class QScrollArea;
class QStackedWidget;
class QVBoxLayout;
class QWidget;
class StatCard;

// Pieces the user-management list screens share.
namespace ListeParcalari {

struct Istatistik
{
    QString label;
    QString name; // object name after "istatistik_"
    QColor color;
    IconGlyph icon;
    QStringList keys; // the first one the map holds gives the value
};
// A sideways row of statistics cards that follows the service's map: each
// card shows its value read leniently as an integer (missing or unreadable: 0).
// Made in `parent`, so it is not styled again when placed.
QScrollArea *istatistikBandi(const QList<Istatistik> &kartlar, const Rx<Json> &harita, QWidget *parent);

// A user list screen's part of the controller's life: the online poll runs
// while `page` is shown and stops when it is hidden or gone, and `yukle`
// (the screen's loads, cache first) runs after the first frame.
void listeEkrani(QWidget *page,
                 std::shared_ptr<KurumKullaniciController> c,
                 std::function<void()> yukle);

struct Yigin
{
    QStackedWidget *yigin;
    QListView *list; // a card list: transparent, laid out a screenful at a time
};
// The list of `model`'s rows drawn by `delegate`, a spinner while rows load
// into an empty list, and the empty state, all in `parent` and named after
// `ad` (`<ad>Listesi`, `<ad>Bos`); the spinner and the empty state are made
// when `yiginDurumu` first shows them. The list ends `altOda` px above the
// bottom (room for a floating button, so the last card is never under it).
Yigin listeYigini(QWidget *parent,
                  const QString &ad,
                  QAbstractItemModel *model,
                  QAbstractItemDelegate *delegate,
                  const QColor &spinner,
                  const QString &bos,
                  const IconGlyph &bosIkon,
                  int altOda = 0);
void yiginDurumu(QStackedWidget *yigin, bool yukleniyor, int satirlar);

} // namespace ListeParcalari
