#pragma once

#include "modules/kurum/models/ofis/ofis_kart.h"
#include "modules/kurum/models/ofis/ofis_sayfa.h"

#include <QRect>
#include <QSize>

#include <utility>

class DecoratedBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QScrollArea;
class QTabBar;
struct BoxDecoration;

// Pieces the record page and the controller page share.
namespace OfisParcalari {

// A header card in `parent` (icon plate, title, the line under it, light or
// a gradient as `u` says), as a declared page shows it; the line's label is
// returned, its parent the card.
QLabel *ustKartKur(QWidget *parent, const Ofis::UstKart &u);
// The centred spinner of a page whose rows are loading.
QWidget *yukleniyor(QWidget *parent);
// The look of a button that picks a file (a form's file field, an upload
// area): white with grey text, edged in a dashed line of the role colour, tinted on hover;
// `ek` is added to the button's own rule.
QString dosyaAlaniStili(const QString &secici, int yaricap, const QString &ek = {});
// The look of an outlined button: `renk` on no fill, edged in `kenar` (unset:
// `renk`), rounded as the kit's filled buttons, `yanBosluk` px each side.
QString cizgiliDugmeStili(const QColor &renk, int yanBosluk, const QColor &kenar = {});
// The stop a gradient from `zemin` ends in when the page names none: a
// lighter tone while white text keeps 3:1 contrast on it, else `zemin`
// darkened as far as that contrast needs.
QColor gradyanUcu(const QColor &zemin);
// The contrast of white on `renk` (1 .. 21).
double beyazKontrasti(const QColor &renk);
// The page's tab bar. On the role band (app bar, or bare in the home):
// white texts and a white line under the chosen tab; on the light page:
// grey texts, the chosen one in the role colour.
QTabBar *sekmeCubugu(const QList<Ofis::Sekme> &sekmeler, bool bantUstunde);
// The same in two steps, the bar made without its look and given it where it
// stands: moved to a parent with a sheet of its own, it is styled again at once.
QTabBar *sekmeCubuguYap(const QList<Ofis::Sekme> &sekmeler, bool bantUstunde);
void sekmeCubuguBoya(QTabBar *bar, bool bantUstunde);
// Where a tab's icon and label lie: side by side, `kSekmeIkonAraligi` apart,
// the pair in the middle of `sekme` (no icon: an empty rect).
inline constexpr int kSekmeIkonAraligi = 8;
std::pair<QRect, QRect> sekmeIcerigi(const QRect &sekme, QSize ikon, int metinGenisligi);
// The extended floating button in `parent`, icon and label, without its look.
QPushButton *yuzenButon(const Ofis::YuzenButon &b, QWidget *parent);
// Its look, the button's colour, a sheet of its own: given where it stands,
// since a widget with a sheet of its own moved to another parent is styled
// again at once under the application's sheet.
void yuzenButonBoya(QPushButton *button, const Ofis::YuzenButon &b);
// Runs a button's `calistir` on the page `sayfa`, asked first where it
// declares a question (`YuzenButon::soru`); nothing runs once the page or
// its controller is gone.
void yuzenIsi(const Ofis::YuzenButon &b, KurumListeController &c, QWidget *sayfa);
// A section's title in the page's margins.
QLabel *bolumBasligi(const QString &metin, QWidget *parent);
// A sideways row in `parent` (its scroll area in `*scroll`), put in place
// while still empty.
QWidget *bosYanSatir(QWidget *parent, int height, QScrollArea **scroll);
// A box in the page's side margins: the holder and the box.
std::pair<QWidget *, DecoratedBox *> kenarliKutu(QWidget *parent, const BoxDecoration &gorunum, const QString &ad);
// A thin bar of a share in thousandths, without text.
QProgressBar *inceCubuk(QWidget *parent, const QString &ad);
// Shows or hides `w`. One not shown yet under a parent not shown yet is left
// to be shown with it: shown on its own before that, it would be polished and
// laid out at once, narrow, and again at its width.
void gorunurlukKoy(QWidget *w, bool gorunur);
// Parts made late went to the end of the tab order: `yeniler` follow `once`
// in turn (or, where `once` takes no focus, the last part before it that does).
void odakSirasinaKoy(QWidget *once, const QList<QWidget *> &yeniler);

} // namespace OfisParcalari
