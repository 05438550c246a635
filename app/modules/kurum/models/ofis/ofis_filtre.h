#pragma once

#include "core/json.h"
#include "core/rx.h"
#include "widgets/icons/glyphs.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <string>

class KodTablosu;
class KurumListeController;
class RxSignal;

// What narrows and orders a page's list, as data: the filter chips and
// drop-downs, the search field and the sort row.
namespace Ofis {

struct FiltreDegeri
{
    QString kod;
    QString etiket;
    QColor renk;
    IconGlyph ikon; // set: the chip shows it before its text
};

// A chip row; its first value is chosen at the start ("Tümü", never sent,
// where the row has it).
struct Filtre
{
    QString ad;
    QList<FiltreDegeri> degerler;
    // A label before the chips ("Durum: "); empty: none.
    QString baslik;
    // A drop-down in place of the chips.
    bool acilir = false;
    // A drop-down standing at the right of the drop-down before it, in its
    // row; the two share the row's width equally (one hidden, the other
    // takes it all).
    bool yanYana = false;
    // Values from a loaded list, after the declared ones: one per row, its
    // code and label members (the code when the row has no label).
    QString degerListesi;
    std::string kodAnahtari = "id";
    std::string etiketAnahtari = "ad";
    // A loaded value's label made from its row ("2024 (12)"); unset: the
    // label member.
    std::function<QString(const Json &satir)> degerEtiketi;
    // Set: the filter narrows the loaded rows without a request, keeping
    // those it accepts for the chosen value ("Tümü" keeps all).
    std::function<bool(const Json &satir, const QString &kod)> yerel;
    // With `yerel`: each value after the first says how many rows of the
    // page's list it accepts, whatever is chosen ("Bekliyor (3)").
    bool sayili = false;
    // With `yerel`: a press on the chosen value gives the first one back.
    bool tekrarBirakir = false;
    // With `yerel`: the choice kept in this value of the controller, so it
    // outlives the page (a tab shown again); empty is the first value.
    std::function<Rx<QString> &(KurumListeController &c)> yerelDeger;
    // Shown only while this holds (one tab, a list with rows); unset: always.
    std::function<bool(KurumListeController &c)> gorunur;
    // A chosen value of `degerListesi` that a reload no longer offers gives
    // way to the first value ("Tümü"), which loads again.
    bool yoksaIlki = false;
    // Set: the chosen value is the controller's own state, read with
    // `secili` and changed with `secince` in place of a reload (its changes
    // followed through `Sayfa::tazele`).
    std::function<QString(const KurumListeController &c)> secili;
    std::function<void(KurumListeController &c, const QString &kod)> secince;
};

// A local filter's test: the row's member `anahtar`, as text, is the code.
std::function<bool(const Json &satir, const QString &kod)> uyeEsit(std::string anahtar);
// A chip's label with its count where the filter counts (`Filtre::sayili`).
QString filtreEtiketi(const Filtre &f, const FiltreDegeri &v, qsizetype sira, const QList<Json> &satirlar);

// A filter's chips from a code table: "Tümü" (grey) first, then its codes.
QList<FiltreDegeri> filtreDegerleri(const KodTablosu &tablo);
// Chips of plain labels, which are also the values sent.
QList<FiltreDegeri> filtreDegerleri(const QStringList &etiketler);

// How the search field asks: as you type, or on Enter and on clearing.
enum class AramaTetigi { yazarken, enter };

// The page's search field, above the filters; it keeps its text and focus
// while the list reloads.
struct Arama
{
    QString ipucu; // empty: no search field
    // The loaded rows' members it matches, lower-cased on both sides; the
    // shown list narrows without a request.
    QList<std::string> alanlar;
    // Or the text is sent to the service as this choice (`Baglam::filtre`),
    // trimmed (blanks alone are no search), or as typed with `yazildigiGibi`
    // (blanks included; only an empty field is no search).
    QString parametre;
    bool yazildigiGibi = false;
    AramaTetigi tetik = AramaTetigi::yazarken;
    int gecikme = 300; // ms after the last keystroke, while typing
    // Said when the text matches none of the loaded rows; empty: the page's empty text.
    QString eslesmeYok;
    // A count at the field's end on this icon, 0 too: the whole number
    // (`Okuma::tamSayilar`) of this name; empty: none.
    QString rozet;
    IconGlyph rozetIkonu;
    QColor rozetRengi;
    // Set: the text asked goes to this handler (the controller's own
    // search) in place of narrowing or sending; `metin` gives the field's
    // text from the controller, followed while the page is shown.
    std::function<void(KurumListeController &c, const QString &metin)> arayinca;
    std::function<QString(const KurumListeController &c)> metin;
    // Shown only while this holds (one tab); unset: always.
    std::function<bool(KurumListeController &c)> gorunur;
};

// A key of a sort row.
struct SiralamaAnahtari
{
    QString kod;
    QString etiket;
    IconGlyph ikon;
};

// A sort row over the page's controller (`OfisSiralama`): its keys, the key
// and direction it shows, and what a chip and the direction toggle do.
struct Siralama
{
    QList<SiralamaAnahtari> anahtarlar;
    QColor renk;
    std::function<QString(KurumListeController &c)> secili;
    std::function<bool(KurumListeController &c)> artan;
    std::function<void(KurumListeController &c, const QString &kod)> sec;
    std::function<void(KurumListeController &c)> yonDegistir;
    // The state whose change shows the row again.
    std::function<QList<const RxSignal *>(KurumListeController &c)> tazele;
};

} // namespace Ofis
