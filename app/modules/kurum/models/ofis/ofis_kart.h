#pragma once

#include "core/json.h"
#include "widgets/icons/glyphs.h"

#include <QColor>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

class RxSignal;

// What one back-office card and its detail sheet show, worked out from a row;
// the card kit paints it.
namespace Ofis {

// An icon and a text in one colour (invalid: the card's grey).
struct Parca
{
    IconGlyph ikon;
    QString metin;
    QColor renk;
};

// A line of a card under its title: parts side by side, or one text wrapped
// to at most `enFazla` lines and cut with an ellipsis.
struct Satir
{
    QList<Parca> parcalar;
    int enFazla = 1;
    // A thin divider above the line, with room around it (not over the first).
    bool ayracUstte = false;
    // A thin bar filled to this share (clamped to 0..1) in `payRenk` between
    // the first part, in a column `payBasi` px wide, and the other parts at
    // the line's right end (a target's name, its bar, its percentage); none: no bar.
    std::optional<double> pay;
    QColor payRenk;
    int payBasi = 130;
};

// A labelled button at a card's foot or an entry of its menu: runs the row
// action named `eylem` (invalid colour: the card's grey; "Sil" is red).
struct KartEylemi
{
    QString etiket;
    IconGlyph ikon;
    QColor renk;
    QString eylem;
    // Shown greyed and not pressable.
    bool kapali = false;
};

struct Kart
{
    qint64 id = 0;
    // The leading badge: a full circle with a white icon, or (`plaka`) the
    // icon in its colour on a light tint of it. No icon: no badge.
    IconGlyph rozet;
    QColor rozetRenk;
    bool plaka = false;
    // Instead of the badge: a column `kutu` px wide with a large text over a
    // small one, in `rozetRenk` (a time, a score, a date). With `plaka` it
    // sits on a light tint; without, a short bar parts the two texts.
    int kutu = 0;
    QString kutuUst;
    QString kutuAlt;
    // An icon before the title, the title, and a small mark after it ("ACİL").
    IconGlyph baslikIkonu;
    QColor baslikIkonRenk;
    QString baslik;
    QString isaret;
    QColor isaretRenk;
    // The mark after the first line's parts rather than after the title (a
    // count and the exam's kind), so the title keeps its width.
    bool isaretSatirda = false;
    // The title struck through (a topic covered, a task done).
    bool baslikCizili = false;
    QList<Satir> satirlar;
    // On the right: the chip (a text on a light tint of its colour), a text
    // under it, and a button (icon only, with its tooltip).
    QString cip;
    QColor cipRenk;
    QString sagMetin;
    IconGlyph dugme;
    QColor dugmeRenk;
    QString dugmeIpucu;
    QString dugmeEylemi; // the row action the button runs (record pages)
    // The left edge bar and the edge (invalid: none, the faint grey edge).
    QColor serit;
    QColor kenar;
    qreal kenarKalinligi = 1;
    // Taps open the detail sheet.
    bool acilir = false;

    // The colour the card's fill is lightly tinted with and the title's
    // colour (invalid: the card's own, the dark text): a chosen exam, a
    // medal place.
    QColor zemin;
    QColor baslikRenk;
    // On the right, a large value over a small line: a count, a score, a
    // signed amount as its text is given ("₺-1.500" in red, "+₺250" in green).
    QString deger;
    QColor degerRenk;
    QString degerAlt;
    // Chips under the lines, wrapped to as many lines as they need.
    QList<Parca> cipler;
    // Labelled buttons along the card's foot.
    QList<KartEylemi> altDugmeler;
    // The entries of the card's "⋮" menu (shown in place of `dugme`).
    QList<KartEylemi> menu;
    // A tick box before the badge; the page's selection holds the ticks.
    bool secilebilir = false;
    // In place of the badge: the photo at `foto`, else `basHarfler` on
    // `fotoRenk` (a staff member, a gallery item).
    QString foto;
    QString basHarfler;
    QColor fotoRenk;
    // Lines shown under the card while it is opened by a tap.
    QList<Satir> acilan;
    // The row action the Delete key and a swipe ask for (the menu's "Sil").
    QString silEylemi;
    // The row action a tap on the badge runs (a covered marker that toggles).
    QString rozetEylemi;
    // A photo tile in place of the card (a gallery item): the image at this
    // address covers the square tile, a light grey square with a
    // broken-image icon while it cannot be shown; `isaret` is a badge at
    // its top left in white on `isaretRenk`, `dugme` a small button at its
    // top right on `dugmeRenk`. Nothing else of the card is drawn.
    QString resim;
    // A header band across the card's top in a gradient from `bant` to
    // `bantIkinci` (invalid: a lighter `bant`), holding the badge, the title,
    // the first `bantSatirlari` lines and the button or menu, drawn in white;
    // the other lines, chips and foot buttons follow under it. Invalid: none.
    QColor bant;
    QColor bantIkinci;
    int bantSatirlari = 0;

    // A tile (a grid's award, a badge): the badge over the title, the lines
    // and the chips under it, all centred; no right-hand column.
    bool ortali = false;
    // The lines the title may wrap to, the last cut with an ellipsis.
    int baslikSatiri = 1;
    // With `plaka`, the tint is a deeper circle rather than a rounded square.
    bool plakaDaire = false;
    // The chip in white text on its full colour rather than on a tint of it.
    bool cipDolu = false;
    // A thin bar filled to this share (clamped to 0..1) in `payRenk` on a
    // light grey, under the lines, or with `payAcilinca` under the opened
    // lines while the card is opened; none: no bar.
    std::optional<double> pay;
    QColor payRenk;
    bool payAcilinca = false;
    // The foot buttons show only while the card is opened, under its opened lines.
    bool altDugmelerAcilinca = false;
    // The badge as a rounded square filled from `rozetRenk` to `rozetIkinci`
    // (invalid: a deeper `rozetRenk`) with the icon, or `kutuUst`, in white
    // (a medal place).
    bool doluKare = false;
    QColor rozetIkinci;
    // Stars in `rozetRenk` beside the badge, one above the other (on a
    // tile: in a row over it); 0: none.
    int yildiz = 0;
    // With `doluKare`, the filled badge is a circle.
    bool doluDaire = false;
    // A tile (`ortali`) at least this tall, with this much room above it in
    // its row (a podium step standing lower than its neighbour); 0: none.
    int enAz = 0;
    int ustBosluk = 0;
    // A tile (`ortali`) this much taller than its content, the content in
    // its middle (a certificate); 0: as tall as its content.
    int ekBoy = 0;
    // A tile's (`ortali`) foot: the first button across its width, filled
    // in its colour with white text, the others in a row under it sharing
    // the width equally, outlined in theirs.
    bool ayakIlkiGenis = false;
    // The card inset from the left by this many px (a tree's node at its
    // level), a short grey connector leading to it; 0: none.
    int girinti = 0;
    // With a tick box: the title bold in this colour while ticked, regular
    // in the dark grey otherwise (a chosen exam); invalid: as `baslikRenk`.
    QColor secilinceBaslik;
};

// The group a row belongs to (a date, a class): rows of one key are shown
// together under a header row of the title.
struct Grup
{
    QString anahtar;
    QString baslik;
    // Folded when the group first shows (later its header decides).
    bool kapali = false;
    // The word after the header's count ("2 soru"); empty: the bare count.
    QString birim;
    // The count the header says (a group whose one row says it is empty);
    // none: the number of its rows.
    std::optional<int> sayi;
};

struct DetayEylemi
{
    QString etiket;
    IconGlyph ikon;
    bool dolu = false;
    // The row action's name the page answers (`eylem`), or the "Bilgi" text of
    // an action that is not available yet.
    QString ad;
    QString bilgi;
    // The button's colour (outlined, or its fill); invalid: the role colour.
    QColor renk;
    // The detail stays open while the action runs (a form over it).
    bool acikKalir = false;
};

struct Detay
{
    // Empty: no title line.
    QString baslik;
    QString altBaslik;
    QList<Parca> satirlar;
    QList<DetayEylemi> eylemler;
    // A read by the row's id: the page controller's on-demand read of this
    // list, asked as the sheet opens. The sheet spins meanwhile, shows its
    // own failure with "Tekrar Dene", then what `okundu` makes of the row and
    // what was read (unset: this detail).
    QString okuma;
    std::function<Detay(const Json &satir, const Json &okunan)> okundu;
    // A large round badge above the subtitle, the icon in its colour on a
    // tint of it; the subtitle large and bold; a divider above line
    // `ayracOnce` (-1: none).
    IconGlyph rozet;
    QColor rozetRenk;
    bool altBaslikKalin = false;
    int ayracOnce = -1;
    // The sheet dragged by its top, opening at 85 % of the window's height
    // and kept between 50 % and 95 % of it.
    bool surukle = false;
    // A centred dialog in place of the sheet from the window's foot.
    bool pencere = false;
    // A picture across the top (an area with a broken-image icon when it
    // cannot be loaded), and under it a chip (text in its colour on a tint
    // of it) with a muted text at the right; empty: none.
    QString resim;
    Parca isaret;
    QString isaretYani;
    // State the detail reads besides its row and its read (other lists): a
    // change while it is open works it out again.
    QList<const RxSignal *> degisimler;
    // Under the lines: the bold heading `cipBasligi` and `cipler` as chips
    // (text in its colour on a tint of it) flowing over as many lines as
    // needed; with `cipHarfi` each leads with its text's first letter in a
    // round avatar. No chips: `ciplerBos` under the heading. No heading and
    // no chips: nothing.
    QString cipBasligi;
    QList<Parca> cipler;
    bool cipHarfi = false;
    QString ciplerBos;
};

} // namespace Ofis
