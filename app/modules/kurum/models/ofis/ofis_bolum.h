#pragma once

#include "ofis_bolum_ogeleri.h"
#include "ofis_deger.h"
#include "ofis_eylem.h"
#include "ofis_kart.h"
#include "ofis_sayfa_formu.h"

#include "core/json.h"
#include "widgets/icons/glyphs.h"

#include <QColor>
#include <QCoroTask>
#include <QList>
#include <QString>

#include <functional>
#include <optional>
#include <utility>

class KurumListeController;
class RxSignal;

// A titled section of a page's column layout, as data.
namespace Ofis {

// A titled section of the column layout: the cards of one list.
struct Bolum
{
    QString baslik;
    QString liste;
    std::function<Kart(const Json &)> kart; // unset: the page's
    QString bosMetin;                       // empty: the section hides while empty
    // Or a card holding a painted bar list in place of the cards: its rows
    // worked out from the controller whenever `liste` or `harita` changes.
    std::function<QList<Cubuk>(const KurumListeController &c)> cubuklar;
    QString harita;
    IconGlyph ikon;             // before the bar card's title
    bool sutunlar = false;      // bars in columns on a base line, the label under each
    QColor renk;                // the bars' colour where a row has none
    QColor ikinciRenk;          // valid: a second series beside the first, in this colour
    int boy = 0;                // a row's height, or the columns' height; 0: the list's own
    // Set: the bar card shows only while this holds.
    std::function<bool(const KurumListeController &c)> gorunur;
    // The title worked out from the controller when the rows change (the
    // chosen exam's name, a bar card's total); unset: `baslik`.
    std::function<QString(KurumListeController &c)> baslikMetni;
    // Beside the title, from the number of rows ("24 öğrenci"); unset: nothing.
    std::function<QString(qsizetype)> sayi;
    // Cards that show their place in the list, from 1 (a ranking), in place of `kart`.
    std::function<Kart(const Json &, int sira)> siraliKart;
    // State the cards read besides their row (the chosen row): its change
    // works them out again.
    std::function<const RxSignal *(KurumListeController &c)> tazele;
    // The row action a tap on a card runs (its results); empty: a tap opens
    // the detail sheet where the card says.
    QString dokunma;
    // Columns: each bar this wide, rounded at its top and fading to 60 %
    // towards it; 0: the list's own bars.
    int cubukGenisligi = 0;
    // Columns: each bar's value text over it (a month's total); off: its tooltip.
    bool degerUstte = false;
    // A change of the bars grows them from their last heights over this
    // many ms (animations on); 0: they grow in from nothing.
    int gecis = 0;
    // Under the bars, centred: a small square of each colour before its text.
    QList<std::pair<QString, QColor>> lejant;
    // The bars as a chart of columns or a line over their `olcu` (`boy`
    // high), made once; new rows replace its series' data.
    Grafik grafik = Grafik::yok;
    // Or the bars as cards of a ring each, two to a row (a subject's share):
    // the label, the ring filled to `pay` with `deger` at its middle, `alt` under it.
    bool halkalar = false;
    // Or a details card worked out from the controller whenever `liste` or
    // `harita` changes: rows of an icon, a caption and a value (those with an
    // empty value left out), a row of link chips and a paragraph; it hides
    // while all three are empty.
    std::function<QList<BilgiSatiri>(const KurumListeController &c)> bilgiSatirlari;
    std::function<QList<BaglantiCipi>(const KurumListeController &c)> cipler;
    std::function<QString(const KurumListeController &c)> metin;
    // The details card on the accent tint, its title small and its paragraph
    // in italics in the role colour (a motto).
    bool vurgulu = false;
    // Or an outlined button across the column in `dugme.renk`, running
    // `dugme.calistir` (a sign-out), shown while `dugme.goster` holds.
    YuzenButon dugme;
    // In a right column half as wide as the left one, beside the sections
    // without it.
    bool yan = false;
    // Or groups of value rows edited in place (`OfisDegerBolumleri`), worked
    // out from the controller at first and whenever one of `degisimler`
    // changes; a reload redraws only the rows that changed. A row's change
    // goes through `degerGonder` (true on a confirmed success), text typed
    // and not sent yet to `yazildi`.
    std::function<QList<DegerGrubu>(KurumListeController &c)> degerGruplari;
    std::function<QCoro::Task<bool>(QString kod, bool acik, std::optional<QString> deger)> degerGonder;
    std::function<void(const QString &kod, const QString &metin)> yazildi;
    std::function<QList<const RxSignal *>(KurumListeController &c)> degisimler;
    // Or a card of a share (`OfisOranKarti`), worked out whenever one of
    // `degisimler` changes: a ring in the colour `oranRengi` gives the share,
    // or a square over a bar (`oranHalka` off) in that colour at 0.
    std::function<OranDurumu(KurumListeController &c)> oran;
    bool oranHalka = true;
    std::function<QColor(double oran)> oranRengi;
    QString oranIpucu;
    // Or the solid button.
    BolumDugmesi isDugmesi;
    // Or a chip choice.
    CipSecimi cipSecimi;
    // Or a live row worked out whenever one of `degisimler` changes.
    std::function<CanliSatir(KurumListeController &c)> canliSatir;
    // Or a form standing in the column, worked out from the controller and
    // made again whenever one of `degisimler` changes (a provider's fields);
    // nothing: none. A form without a confirm text has no button.
    std::function<std::optional<SayfaFormu>(KurumListeController &c)> formHesabi;
    // Or a row of buttons, wrapping when narrow, their labels and icons
    // worked out again whenever one of `degisimler` changes.
    QList<BolumDugmesi> dugmeler;
    // Or a schedule row.
    ZamanSatiri zamanSatiri;
    // Or a heading alone over the sections after it: `ikon` on a plate and `baslik`.
    bool yalnizBaslik = false;
    // The row of buttons (`dugmeler`) side by side sharing the width equally.
    bool esitDugmeler = false;
    // Or a card of figure boxes worked out whenever one of `degisimler`
    // changes: `ikon` and `baslik` with `isDugmesi` outlined at their right,
    // a divider, then the boxes in a wrapping row; none: the card hides.
    std::function<std::optional<QList<OzetKutusu>>(KurumListeController &c)> kutular;
};

} // namespace Ofis
