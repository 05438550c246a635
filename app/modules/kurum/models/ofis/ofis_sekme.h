#pragma once

#include "ofis_kart.h"
#include "ofis_okuma.h"

#include "core/json.h"
#include "widgets/icons/glyphs.h"

#include <QColor>
#include <QCoroTask>
#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class KurumListeController;
class QWidget;

// A page's tabs as data: each over the list its own read fills.
namespace Ofis {

struct Sayfa;
struct Bolum;

// A button of a tab's row above its cards: it runs its work, busy (and
// deaf to presses) until the work ends.
struct SekmeDugmesi
{
    QString etiket;
    IconGlyph ikon;
    QColor renk;
    bool cizgili = false; // outlined in `renk`; else filled
    std::function<QCoro::Task<>(KurumListeController &c)> calistir;
};

// A tab over the list its own read fills: its cards, its empty text, or a
// body of its own in place of the cards (a statistics tab). A failed read of
// its list is the tab's own failure state.
struct Sekme
{
    QString baslik;
    IconGlyph ikon;
    QString liste;
    bool sayiRozeti = false; // the list's count on the tab, 0 too
    // The tab's own cards; unset: the page's.
    std::function<Kart(const Json &)> kart;
    // Shown when its list is empty; empty: the page's.
    QString bosMetin;
    // Made in `parent` when the tab is first shown; it follows the controller.
    std::function<QWidget *(KurumListeController &c, QWidget *parent)> govde;
    // The whole number (`Okuma::tamSayilar`) the badge says: the service's
    // total; empty: the rows shown.
    QString toplam;
    // The tab's own read, run with the page's reads; it fills `liste`
    // unless it names its own.
    std::optional<Okuma> okuma;
    // The tab's own groups of rows (`Sayfa::grup`); unset: the page's.
    std::function<Grup(const Json &)> grup;
    // The rows the tab shows, worked out from its list as loaded (a part of
    // it, in another order, with stand-in rows of an empty part); unset: the list.
    std::function<QList<Json>(const QList<Json> &)> satirlar;
    // A button under the tab's empty text that opens this form or says this
    // "Bilgi"; no label: none.
    QString bosDugmesi;
    IconGlyph bosDugmesiIkonu;
    QString bosFormu;
    QString bosBilgisi;
    // The tab's cards as tiles in columns (`Sayfa::izgara`, `izgaraSutunu`);
    // 0: the page's.
    int izgara = 0;
    int izgaraSutunu = 0;
    // A declared page over the page's controller as the tab's body, framed
    // by nothing (a statistics tab); unset: the tab's cards.
    std::function<Sayfa()> sayfa;
    // The tab's own icon over its empty text; unset: the tab's icon where it
    // has an empty button, else the page's.
    IconGlyph bosIkonu;
    // A row of buttons across the tab above its cards, shown while the tab
    // shows at least `dugmeSatiriEnAz` cards (a top-three report from 3).
    QList<SekmeDugmesi> dugmeSatiri;
    int dugmeSatiriEnAz = 1;
    // A bar section (a chart) above the tab's cards, shown while the tab
    // shows them; made when first shown.
    std::shared_ptr<Bolum> ustBolum;
    // A heading over the tab's cards (under `ustBolum`), shown with them; empty: none.
    QString listeBasligi;
};

} // namespace Ofis
