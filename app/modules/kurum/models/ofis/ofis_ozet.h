#pragma once

#include "ofis_eylem.h"

#include "core/json.h"
#include "widgets/icons/glyphs.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <string>
#include <utility>

class KurumListeController;
class RxSignal;

// A page's header and figures as data: the summary cards and their titled
// card, the header card over the list and the count strip.
namespace Ofis {

struct OzetKart
{
    QString etiket;
    QColor renk;
    IconGlyph ikon;
    // A dotted path into the map ("genel.toplam"); "0" when missing.
    QString yol;
    QString harita = QStringLiteral("istatistik");
    // Or counted from a loaded list: the rows `say` accepts (unset: all rows).
    QString liste;
    std::function<bool(const Json &satir)> say;
    // A count card that toggles a filter value (empty: only shows).
    QString filtre;
    QString filtreDegeri;
    // Or looked up in `liste` by code: the value member of the row whose
    // code member is `kod` ("0" when no row has it; the last such row when
    // several have it), as a group count reads.
    std::string kodAnahtari;
    QString kod;
    std::string degerAnahtari = "sayi";
    // Or a counter of the controller (`Okuma::tamSayilar`); `harita` then
    // names the list whose read fills it, so its failure shows here.
    QString tam;
    // Or a real of the controller (`Okuma::reelSayilar`), `harita` as with `tam`.
    QString reel;
    // The value's form (an amount "₺1.500") from the number read; unset: the plain text.
    std::function<QString(double)> bicim;
    // The tile on its colour at 10 % with an outline of it, not on the card's white.
    bool renkli = false;
    // Or the value worked out from the controller whenever `harita` changes.
    std::function<QString(const KurumListeController &c)> hesap;
    // The accent colour from the controller (a remainder below 0 in red); unset: `renk`.
    std::function<QColor(const KurumListeController &c)> renkHesap;
    // A small pill beside the value: green when its text starts with "+",
    // else red; none without a text.
    std::function<std::optional<QString>(const KurumListeController &c)> rozet;
    // The icon on a tinted plate with the label and the pill on one row, the
    // value under it at the left (a finance figure); else stacked and centred.
    bool satirDuzeni = false;
    // Shown only while this holds (a figure the record may lack, a total
    // above 0); unset: always.
    std::function<bool(KurumListeController &c)> gorunur;
};

// What a header card shows that follows the controller (a gain or a loss).
struct UstGorunum
{
    QString baslik;
    IconGlyph ikon;
    QColor renk;
    QColor ikinciRenk;
};

// A light card around the summary's figures: a first line of an icon, a
// bold title and a text at its right end, then a thin bar filled to a share,
// then the figures; the texts worked out whenever the figures are.
struct OzetBasligi
{
    IconGlyph ikon;
    QString baslik; // empty: no first line, and without a bar no card either
    std::function<QString(const KurumListeController &c)> sag;
    // Unset: no bar.
    std::function<double(const KurumListeController &c)> oran;
    QColor renk; // the icon and the bar; invalid: the role's
    // The bar under the figures, not above them.
    bool oranAltta = false;

    bool kartli() const { return !baslik.isEmpty() || bool(oran); }
};

// A card above the list: its icon, title and the line under it made from
// the number of rows shown.
struct UstKart
{
    IconGlyph ikon;
    QString baslik; // empty: none
    std::function<QString(qsizetype)> alt;
    // The whole number (`Okuma::tamSayilar`) given to `alt`: the service's
    // total; empty: the rows shown.
    QString toplam;
    // Or the line from the controller (the counts of several lists), worked
    // out again whenever one of `listeler` or the failure changes.
    std::function<QString(KurumListeController &c)> metin;
    QStringList listeler;
    // A gradient from this colour to a lighter one with white texts;
    // invalid: the light card.
    QColor renk;
    // A bar under the card's texts filled to this share (clamped to 0..1),
    // with `oranMetni` at its right end under it, worked out with the line;
    // unset: no bar.
    std::function<double(KurumListeController &c)> oran;
    std::function<QString(KurumListeController &c)> oranMetni;
    // The gradient's other end; invalid: a lighter `renk`.
    QColor ikinciRenk;
    // Set: the title, icon and colours worked out from the controller
    // whenever the line is, in place of the above (a gain or a loss, the
    // chosen row's name).
    std::function<UstGorunum(KurumListeController &c)> gorunum;
    // The page's action buttons and "Yenile" on the card's right (a plain
    // page has no frame to hold them); "Yenile" is disabled while loading.
    // A plain page without a card holds them in a row at its top right.
    bool eylemli = false;
    // A large value between the title and the line, shrunk to fit its width
    // (an amount); the title then stands dimmed above it.
    std::function<QString(KurumListeController &c)> buyuk;
    // A caption over a value at the card's right ("Bütçe" over the amount).
    std::function<std::pair<QString, QString>(KurumListeController &c)> sag;
    // A text at the right end of the line ("Kalan: ₺1.500").
    std::function<QString(KurumListeController &c)> altSag;
    // With `eylemli`: a spinner stands in place of "Yenile" while loading.
    bool donen = false;
    // State besides `listeler` whose change works the line out again (a
    // download's progress); null: none.
    std::function<const RxSignal *(KurumListeController &c)> tazele;
    // The line is a fixed text whose only characters Roboto lacks are colour
    // emoji: its font names the emoji font (`AppTypography::withColorEmoji`).
    bool emojili = false;
};

// A strip under the search field and the chips on a light tint of `renk`,
// with its border and icon, saying a count: shown while the whole number
// (`Okuma::tamSayilar`) `tam` is above 0.
struct Bant
{
    IconGlyph ikon;
    QColor renk;
    QString tam; // empty: no strip (unless `liste`)
    std::function<QString(qint64)> metin;
    // Or the count of this list's rows in place of `tam`.
    QString liste;
    // A smaller line under the text; empty: none.
    QString alt;
    // A button at the strip's end in `renk`, running `calistir`; no label: none.
    QString dugme;
    SayfaIsi calistir;
    // Above the day stepper and the summary row, not under the chips.
    bool ustte = false;
};

// The member of `map` at a dotted path ("genel.toplam"); null when missing.
const Json &yolUyesi(const Json &map, const QString &yol);
// A value read from `map` by a dotted path, as its text; "0" when missing.
QString yolDegeri(const Json &map, const QString &yol);
// What summary card `k` shows over the rows of its list: the rows it counts,
// or the value it looks up by its code.
QString ozetDegeri(const OzetKart &k, const QList<Json> &satirlar);

} // namespace Ofis
