#pragma once

#include "ofis_eylem.h"
#include "ofis_kart.h"

#include "core/json.h"
#include "widgets/icons/glyphs.h"

#include <QColor>
#include <QString>
#include <QStringList>

#include <functional>
#include <string>

class KurumListeController;
class QWidget;
class RxSignal;

// What stands around a page's cards, as data: the strip of small cards,
// the upload area and the path bar; and a plain card made from a row.
namespace Ofis {

// A sideways strip of small cards over the list (upcoming items, duties).
struct Serit
{
    QString baslik;
    QString liste; // empty: no strip
    std::function<Kart(const Json &)> kart;
    int genislik = 200; // each tile's width
    // Said in its place while its list is empty (after a load); empty: the strip hides.
    QString bosMetin;
    // The strip this high, under a thin top border; 0: as high as its cards.
    int boy = 0;
    // Under the list area (the page's foot), not over it.
    bool altta = false;
};

// A dashed area above the cards that starts an upload: pressed, it runs
// `calistir`; a file dropped on it goes to `birakildi`; while `mesgul` holds
// it shows the spinner and `mesgulMetni` and takes neither.
struct YuklemeAlani
{
    QString baslik; // empty: no area
    IconGlyph ikon;
    QStringList satirlar; // lines under the title
    // A line worked out from the controller (a count), under those; unset: none.
    std::function<QString(KurumListeController &c)> satir;
    int boy = 110;
    std::function<bool(KurumListeController &c)> mesgul;
    QString mesgulMetni = QStringLiteral("Yükleniyor...");
    // State outside the controller that `mesgul` reads (an upload's flag):
    // its change works the area out again.
    std::function<const RxSignal *(KurumListeController &c)> tazele;
    SayfaIsi calistir;
    // A dropped local file's path; unset: no drops.
    std::function<void(KurumListeController &c, QWidget *sayfa, const QString &yol)> birakildi;
};

// A path bar (the folders entered): "Geri", the root, then each step by
// name; a press goes to that step (-1: the root), "Geri" to the one before
// the last. Hidden while the path is empty; drawn again when a filter's
// choice changes. Unset `adimlar`: no bar.
struct YolCubugu
{
    std::function<QStringList(const KurumListeController &c)> adimlar;
    std::function<void(KurumListeController &c, qsizetype hedef)> git;
    QString kok = QStringLiteral("Ana Klasör");
    IconGlyph kokIkonu;
};

// A card of an icon plate in `renk`, the title member (text only) and the
// line member under it (a number shows its digits unless `yalnizMetin`).
std::function<Kart(const Json &)>
satirKarti(IconGlyph ikon, QColor renk, std::string baslik, std::string satir, bool yalnizMetin = false);

} // namespace Ofis
