#pragma once

#include "ofis_kart.h"
#include "ofis_sayfa.h"

#include "core/json.h"
#include "widgets/icons/glyphs.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class KurumListeController;
class RxSignal;

namespace Ofis {

// A labelled button of a pane's header, tinted in its colour: shown while
// `gorunur` holds (unset: always); a press runs `calistir`.
struct PanelDugmesi
{
    QString etiket;
    IconGlyph ikon;
    QColor renk;
    QString ad; // the button's object name
    std::function<bool(KurumListeController &c)> gorunur;
    std::function<void(KurumListeController &c)> calistir;
};

// A figure over a ranking's rows: its caption, icon and colour.
struct RakamKarti
{
    QString etiket;
    IconGlyph ikon;
    QColor renk;
};

// A pane of one list's cards: a white card titled with the number of rows
// after the title, or (`seritGenisligi` above 0) a sideways strip of tiles
// that wide under the bare title. Its empty text shows while the list is
// empty. The cards are drawn again when the list or one of the owner's
// `tazele` signals changes.
struct ListePaneli
{
    QString baslik;
    QString liste;
    QColor sayiRengi; // the count after the title; invalid: no count
    // The count in a small badge tinted in `sayiRengi`, not as bare text.
    bool sayiRozeti = false;
    std::function<Kart(KurumListeController &c, const Json &satir)> kart;
    QString bosMetin;
    IconGlyph bosIkon;
    int seritGenisligi = 0;
    // A tap on a card, a card's action by name (`yer`: the pane, for what it opens).
    std::function<void(KurumListeController &c, const Json &satir)> dokunus;
    std::function<void(KurumListeController &c, const Json &satir, const QString &eylem, QWidget *yer)> eylem;
    QString ad; // the card list's object name
};

// A ranking of one list: a header (title, a line of tags, buttons), the
// figures in a flow, a sort row, a search field over the loaded rows, the
// first three on a podium and numbered cards after it (from 4; with a
// search, every match numbered from 1 and no podium). The empty text shows
// in its place while the list is empty.
struct SiraPaneli
{
    QString liste;
    std::function<QString(KurumListeController &c)> baslik;
    std::function<QString(KurumListeController &c)> etiketler;
    QColor etiketRengi;
    QList<PanelDugmesi> dugmeler;
    // The figures' values, worked out once per change of the rows, one per
    // entry of `rakamKartlari`.
    QList<RakamKarti> rakamKartlari;
    std::function<QStringList(const QList<Json> &satirlar)> rakamlar;
    int rakamGenisligi = 130;
    Siralama siralama; // no keys: no sort row
    Arama arama;       // the matched members in `alanlar`; no hint: no field
    QColor podyumRengi;
    std::function<Kart(const Json &satir, int sira)> podyumKarti; // unset: no podium
    int podyumBoylari[3] = {210, 190, 175};
    std::function<QString(KurumListeController &c)> podyumBasligi;
    // The card of a row at its place in the ranking.
    std::function<Kart(const Json &satir, int sira)> kart;
    // The shape of a place's card (the first three apart, the rest alike):
    // a reorder measures no card again that keeps its shape. Unset: every
    // moved card is measured again.
    std::function<int(int sira)> kartBicimi;
    // A card's or a podium tile's action by name (`yer`: the pane, for what it opens).
    std::function<void(KurumListeController &c, const Json &satir, const QString &eylem, QWidget *yer)> eylem;
    QString bosMetin;
    IconGlyph bosIkon;
    // State whose change works the header and the podium's heading out
    // again (the sort key), leaving the cards alone.
    std::function<QList<const RxSignal *>(KurumListeController &c)> tazele;
};

// A list and the ranking of its chosen row in two panes: side by side from
// `esik` px of the window on, the list `listeGenisligi` wide; below it one
// column, the list standing as the strip `serit` over the ranking, which
// then shows only while it has rows. Both follow the chosen row through
// `tazele`.
struct SecimPanelleri
{
    int esik = 1024;
    int listeGenisligi = 320;
    ListePaneli liste;
    ListePaneli serit;
    SiraPaneli sira;
    std::function<QList<const RxSignal *>(KurumListeController &c)> tazele;
};

} // namespace Ofis
