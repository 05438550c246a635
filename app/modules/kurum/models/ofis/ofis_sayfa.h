#pragma once

#include "ofis_bolum.h"
#include "ofis_bolum_ogeleri.h"
#include "ofis_deger.h"
#include "ofis_eylem.h"
#include "ofis_filtre.h"
#include "ofis_form.h"
#include "ofis_gonderim.h"
#include "ofis_izgara.h"
#include "ofis_kart.h"
#include "ofis_liste.h"
#include "ofis_okuma.h"
#include "ofis_ozet.h"
#include "ofis_satir_degeri.h"
#include "ofis_satir_eylemi.h"
#include "ofis_sayfa_formu.h"
#include "ofis_sekme.h"

#include "core/json.h"
#include "core/rx.h"
#include "services/api_services/api_response.h"
#include "widgets/icons/glyphs.h"

#include <QColor>
#include <QCoroTask>
#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

class KodTablosu;
class KurumListeController;
class QWidget;
class RxSignal;

// A back-office page declared as data: what it reads, filters, counts, shows
// on its cards and sheet, and sends. `KurumListeController` runs the reads
// and sends, `OfisSayfaView` draws it.
namespace Ofis {

// How the page lays out its lists: one list, tabs, or sections in columns.
enum class Duzen { liste, sekmeli, kolon };
// The frame's day stepper: none, a day, a month ("Mart 2026") or a year at a
// time; `secici` steps a day and its text opens a calendar bounded by
// `Sayfa::gunAraligi`; `onceSonra` steps a day with no today button;
// `hafta` steps a week, Monday to Sunday ("3/3 - 9/3"), the day being its Monday.
enum class GunAdimi { yok, gun, ay, yil, secici, onceSonra, hafta };

struct Sayfa
{
    QString baslik;
    QStringList iz;
    // Framed by AppShell; off: a plain page on the light background.
    bool cerceve = true;
    Duzen duzen = Duzen::liste;
    QList<Okuma> okumalar;
    Sira sira = Sira::sirayla;
    QList<Filtre> filtreler;
    QColor filtreRengi; // a chosen chip of a row without colours; the day stepper's icons
    QList<OzetKart> ozet;
    UstKart ust;
    QString liste; // the list the cards show (list layout)
    QList<Sekme> sekmeler;
    // In the scrolling header where the header scrolls (`ustKayar`).
    GunAdimi gunAdimi = GunAdimi::yok;
    // The stepper's text alone between its steps (a month header).
    bool gunAdimiOrtali = false;
    // With `GunAdimi::ay`: a year stepper before the month one, over the
    // same day; a year step keeps the month.
    bool gunYilAdimi = false;
    // A day's bold text and the line under it in these Turkish patterns
    // ("dd MMM, ddd", "dd MMMM yyyy"); empty: "7/3/2025" over the weekday.
    QString gunBicimi;
    QString gunAltBicimi;
    std::function<Kart(const Json &)> kart;
    std::function<Detay(const Json &)> detay;
    YuzenButon yuzen;
    // A white rounded button with its menu above the floating button (an
    // export menu); an entry without a label, handler or form is a divider.
    std::optional<SayfaEylemi> yuzenMenu;
    QList<SayfaEylemi> eylemler;
    QHash<QString, SayfaFormu> formlar;
    QHash<QString, SatirEylemi> satirEylemleri;
    QString bosMetin;
    IconGlyph bosIkon;
    // Or the empty text from the controller (nothing chosen yet, or the
    // chosen row has nothing); set, it is used in place of `bosMetin`.
    std::function<QString(KurumListeController &c)> bosMetni;
    // A tap on a card (not a group header) runs this (a row chosen); the
    // cards are drawn again after it.
    std::function<void(KurumListeController &c, const Json &satir)> dokunus;
    // Snackbars at the top of the window (academic and communication pages).
    bool bildirimUstte = false;
    // Rows under group header rows, in the order the groups first come; a
    // header's click folds its rows away and back (kept across reloads).
    std::function<Grup(const Json &)> grup;
    // The column layout's sections, under the page's own list if it has one.
    QList<Bolum> bolumler;
    Serit serit;
    // The header card, summary row and strip scroll away with the cards
    // (the column layout always scrolls them).
    bool ustKayar = false;
    // A heading over the page's cards ("İşlemler"); empty: none.
    QString listeBasligi;
    // A small badge after the heading with the number of loaded rows.
    bool listeSayisi = false;
    // The form of `formlar` of this name shown in the page, in a card above
    // the lists (an upload); a success starts it over.
    QString sayfaFormu;
    Arama arama;
    Bant bant;
    // Tick boxes on the cards of rows with an id, over "Tümünü Seç" and the
    // count: a new filter, day or tab clears the ticks, a reload keeps those
    // of rows still there.
    bool secim = false;
    // "Tümünü Seç" and the count over the ticked cards; off: the ticks alone.
    bool secimCubugu = true;
    // The count's text ("3 öğrenci seçildi"); unset: "3 seçildi".
    std::function<QString(qsizetype)> secimMetni;
    // Set: the ticks show only while this flag of the controller holds (a
    // bulk mode), a tap on a card then ticks it, and turning it off clears
    // the ticks.
    std::function<const Rx<bool> &(KurumListeController &c)> secimAcik;
    // A long press (or a Ctrl-click) on a card while the ticks are hidden
    // runs this (a bulk mode turned on); when it gives true that card's row
    // is the first ticked. Unset: a long press does nothing there.
    std::function<bool(KurumListeController &c)> secimiBaslat;
    // A button at the end of the selection's row, enabled while a row is
    // ticked; `calistir` is given the page (`OfisSayfaView::isaretliler`).
    YuzenButon secimDugmesi;
    // The days the stepper's calendar offers, from today (-30, 365); both 0: no bound.
    std::pair<int, int> gunAraligi{0, 0};
    // The tab the day stepper shows on; -1: every tab.
    int gunAdimiSekmesi = -1;
    // Set: the day stepper shows only while this holds (some tabs).
    std::function<bool(KurumListeController &c)> gunAdimiGorunur;
    // The stepper's "Bugün" between its steps (`secici`, `onceSonra`).
    bool gunBugun = false;
    // Set: the stepper shows this day of the controller's own state (a
    // month kept apart from the page's day) and a step goes to `gunSecince`
    // in place of the controller's `gunSec`; its changes are followed
    // through `tazele`.
    std::function<QDate(const KurumListeController &c)> gunDegeri;
    std::function<void(KurumListeController &c, QDate gun)> gunSecince;
    // The days the stepper's calendar offers as fixed dates, in place of
    // `gunAraligi` (from 1 January 2020); invalid: that range.
    QDate gunIlk;
    QDate gunSon;
    // The cards as tiles in columns, each at least this wide; 0: a card a row.
    int izgara = 0;
    // The most columns of those tiles; 0: as many as fit.
    int izgaraSutunu = 0;
    // A path bar over the cards (the folders entered).
    YolCubugu yolCubugu;
    // A month grid over the cards, taking the space left (a calendar).
    AyIzgarasi ayIzgarasi;
    // The list area's height under such a grid; 0: it shares the space left.
    int alanBoyu = 0;
    // A table over a list in place of the cards, filling the list area.
    Tablo tablo;
    // The summary row under the search field and the filters, not above
    // them; in a scrolling header, under the day stepper.
    bool ozetAltta = false;
    // The select-all box's text from the number of rows shown ("Tümünü Seç (3)");
    // unset: "Tümünü Seç".
    std::function<QString(qsizetype)> hepsiMetni;
    // A button under the empty text that opens a form (the first add); no
    // label: none.
    YuzenButon bosDugmesi;
    // What the page asks when made, shown again, on F5 and by "Tekrar Dene"
    // (a dialog's one on-demand read); unset: the controller's whole load.
    // Set, the page shows only its list's own failure (but see `yukleHatasi`).
    std::function<QCoro::Task<>(KurumListeController &c)> yukle;
    // With `yukle`: the controller's `hata` is still the page's failure
    // state (a page that copies the figures of other controllers, and their
    // failure).
    bool yukleHatasi = false;
    // Whether that read runs (the spinner while no rows show); unset: the
    // controller's busy count.
    std::function<bool(const KurumListeController &c)> yukleniyor;
    // Whether the controller's own read of what `yukle` asks is on its way
    // (its first load, started as it was made): a page made while it holds
    // asks nothing of its own and follows that read. F5, "Tekrar Dene" and
    // a later showing still ask; unset: the page always asks when made.
    std::function<bool(const KurumListeController &c)> okumaSuruyor;
    // What F5 and the header's "Yenile" ask (a pull to refresh), in place
    // of `yukle`; unset: `yukle`.
    std::function<QCoro::Task<>(KurumListeController &c)> yenileme;
    // A body of its own in place of the page's cards (two declared panes
    // over the page's controller), made once after the first load started;
    // the frame, its actions and forms and the failure state stay the page's.
    std::function<QWidget *(std::shared_ptr<KurumListeController> c, QWidget *parent)> govde;
    // While this holds the cards stay hidden and the empty text shows in
    // their place (nothing chosen yet, so the rows say nothing).
    std::function<bool(KurumListeController &c)> kartsiz;
    // The summary's figures bare on one band of this colour at 10 % rather
    // than each on its card (invalid: cards).
    QColor ozetBandi;
    // Or its cards on a band of a gradient from a lighter tint of this colour
    // to it: each card white at 15 %, its icon and value white, its label
    // white at 70 % (invalid: none).
    QColor ozetGradyani;
    // The cards' rows worked out from the controller in place of `liste`'s
    // own (a row per department with its count), again whenever `liste` or
    // one of `hesapListeleri` changes.
    std::function<QList<Json>(KurumListeController &c)> satirHesabi;
    QStringList hesapListeleri;
    // The summary as a grid of this many cards a row, the shown ones in
    // turn; 0: one sideways row.
    int ozetSutunu = 0;
    // The summary inside a titled card ("Anlık Durum" over the day's counts).
    OzetBasligi ozetBasligi;
    // A change of tab cross-fades the list area over so many ms (animations
    // on); 0: it switches at once.
    int sekmeGecisi = 0;
    // The upload area above the cards, under a page form.
    YuklemeAlani yukleme;
    // Space at both sides of the list area, beyond the cards' own (tiles
    // lined up with the cards above them).
    int alanKenari = 0;
    // A plain page (`cerceve` off) without a background of its own: its
    // host's shows through (a module's tab).
    bool zeminsiz = false;
    // State the page reads besides its lists and maps (a controller's own
    // counts): a change of any of these draws the page again.
    std::function<QList<const RxSignal *>(KurumListeController &c)> tazele;
    // With sections beside the others (`Bolum::yan`): side by side only while
    // the window is at least this wide, else the side ones under the rest;
    // 0: always side by side. The columns' shares of the width.
    int yanEsigi = 0;
    std::pair<int, int> yanPaylari{2, 1};
};

// The page's reads, then each tab's own (filling the tab's list unless it
// names its own).
QList<Okuma> sayfaOkumalari(const Sayfa &sayfa);

} // namespace Ofis
