#pragma once

#include "ofis_deger.h"
#include "ofis_form.h"
#include "ofis_izgara.h"
#include "ofis_kart.h"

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

inline const QString kTumu = QStringLiteral("Tümü");

enum class Duzen { liste, sekmeli, kolon };
// Where a read's rows come from: the reply's "data", the whole reply (a map
// of values), or one member.
enum class Kaynak { data, butun, uye };
// What a successful reply without rows (no "data", or null) does to the list.
enum class Eksik { korunur, bosaltilir };
enum class Sira { sirayla, birlikte };
// The frame's day stepper: none, a day, a month ("Mart 2026") or a year at a
// time; `secici` steps a day and its text opens a calendar bounded by
// `Sayfa::gunAraligi`; `onceSonra` steps a day with no today button;
// `hafta` steps a week, Monday to Sunday ("3/3 - 9/3"), the day being its Monday.
enum class GunAdimi { yok, gun, ay, yil, secici, onceSonra, hafta };

// Which snackbar pair reports a send or a failed reload.
enum class Bildirim { kontrol, finans, notrAlt, notrUst, merkez };

// What a request is given: the institution, the filters as chosen and the day.
struct Baglam
{
    qint64 kurumId = 0;
    QHash<QString, QString> secimler;
    QDate gun;
    // The filter's value to send; nothing while "Tümü" is chosen.
    std::optional<QString> filtre(const QString &ad) const;
    QString gunMetni() const { return gun.toString(QStringLiteral("yyyy-MM-dd")); }
};

using Istek = std::function<QCoro::Task<ApiResponse>(const Baglam &)>;
using Yazma = std::function<QCoro::Task<ApiResponse>(const Json &govde)>;

// A member of the reply object read into a named value.
struct Deger
{
    std::string anahtar;
    QString ad;
};

// A further list or map that the same reply fills, so a page asks once.
struct Hedef
{
    QString ad; // the list or map it fills
    // The reply's member; empty: "data" for a list, the whole reply for a map.
    std::string uye;
    bool harita = false; // a map (an object) in place of a list
};

// One read of a page or controller.
struct Okuma
{
    QString liste; // the list it fills, or the map with Kaynak::butun; empty: values only
    Istek istek;
    Kaynak kaynak = Kaynak::data;
    // With Kaynak::uye; with Kaynak::butun, the member read as the map (an
    // object, or missing for an empty one).
    std::string uye;
    Eksik eksik = Eksik::korunur;
    QList<Deger> tamSayilar;
    QList<Deger> reelSayilar;
    // Cache-first: the stored copy shows at once and the service is asked
    // unless it was fetched less than `tazelik` ago and is not empty.
    QString onbellek;
    // Asked only on demand with a parameter (`KurumListeController::iste`),
    // never by a page's load: one exam's results, one row's detail.
    using Parametreli = std::function<QCoro::Task<ApiResponse>(const Baglam &, const Json &parametre)>;
    Parametreli parametreli;
    // The filters this read is given ("gun": the day); a change of another
    // leaves its list alone. Empty: the whole context.
    QStringList bagli;
    // The cache name worked out per load (a month, a class); set, it is used
    // in place of `onbellek`.
    std::function<QString(const Baglam &)> onbellekAdi;
    std::chrono::milliseconds tazelik{60000};
    // The delta step of a cached list: with a stored copy and its marker,
    // only the rows changed since the marker are asked and merged into the
    // copy (inactive ones leave it); the reply's `isaretAnahtari` member is
    // the next marker. No copy or no marker: the whole read, whose marker is
    // kept.
    std::function<QCoro::Task<ApiResponse>(const Baglam &, const QString &isaret)> degisenler;
    // Empty: the marker is the stored copy's own newest change of its rows.
    std::string isaretAnahtari = "max_updated_at";
    // The other lists and maps of the same reply, applied with `liste` (a
    // wrong type in any fails the whole read, which fills none of them).
    QList<Hedef> ekHedefler;
    // Set: a delta reply whose member of this name is not true is the whole
    // list, not the changes ("is_delta").
    std::string deltaAnahtari;
    // Set: a changed row flagged by this member (`Bayrak::etkin`) leaves
    // the copy, and inactive rows stay in it.
    std::string silindiAnahtari;
    // Done to each row as read, before it is shown or stored (a secret
    // member taken out).
    std::function<void(Json &satir)> satir;
    // On a controller's first read: its cache name alone judges freshness
    // for the whole load. Fresh (and not forced), every cached read shows
    // its stored copy and nothing is asked; else every read is asked.
    bool tazelikHepsine = false;
    // The list kept whole, never cut to the rows a page shows (a
    // controller's records that are counted and reported, not shown as cards).
    bool butunListe = false;
};

// The one send: "send, report, reload".
struct Gonderim
{
    Yazma istek;
    QString basari;       // the success text
    std::string zorunlu;  // a key whose trimmed text must not be empty
    QString zorunluMetin; // what is said when it is
    // Readies the checked body (keys the sender sets, typed values read); a
    // text refuses the write with "Uyarı", an empty one without a word.
    std::function<std::optional<QString>(Json &govde)> hazirla;
    bool mesgul = true;     // the busy count while the request runs
    bool kurumIdYaz = true; // the body's kurum_id becomes the institution's
    bool yenile = true;     // a forced reload after a success
    Bildirim bildirim = Bildirim::kontrol;
    // Said when no institution is signed in; empty: the kit's text.
    QString oturumYok;
    // The success snackbar's title and how long it stays, and the title of a
    // refusal; empty or zero: the style's.
    QString basariBasligi;
    std::chrono::milliseconds basariSuresi{0};
    QString retBasligi;
    // Said when a refusal carries no message; empty: the kit's text.
    QString hataMetni;
    // The success says the reply's "message" when it sends one, else `basari`.
    bool yanitMesaji = false;
    // A success says nothing (a silent confirm); a refusal still says "Hata".
    bool sessiz = false;
    // Reads a success's reply before it is said (a new id, a new state);
    // the text it gives is said in place of the above unless empty.
    std::function<QString(const ApiResponse &yanit, const Json &govde)> yanit;
    // A form's send carries the page's chosen day ("yyyy-MM-dd") under this
    // key, after the fields and before `hazirla`; empty: none.
    std::string gunAnahtari;
};

// A question asked before an action, naming the row.
struct EylemSorusu
{
    QString baslik = QStringLiteral("Silinsin mi?");
    std::function<QString(const Json &satir)> metin; // unset: not asked
    QString dugme = QStringLiteral("Sil");
    bool yikici = true; // the button in the destructive colour
};

// An action on one row: its body from the row and the send, or a handler
// (a controller's method); sent once per row at a time.
struct SatirEylemi
{
    EylemSorusu soru;
    std::function<Json(const Json &satir)> govde;
    Gonderim gonderim;
    std::function<QCoro::Task<bool>(const Json &satir)> calistir;
    // Offered only on rows whose id is above 0.
    bool idGerekir = true;
    // The entry of the card's menu that runs it; empty: the card's button runs it.
    QString menu;
    // A form opened on the row (an edit), filled from it: its save sends the
    // row's `id` and `anahtarlar` with the fields through `gonderim`, and
    // only a success closes it.
    std::optional<Form> form;
    QList<std::string> anahtarlar;
    // Set: the form's save (the row's id and the fields) goes through this
    // handler (a controller's method) in place of `gonderim`.
    std::function<QCoro::Task<bool>(Json govde)> kaydet;
    // Set: runs at once on the page's state, in place of a send (a tab
    // shown with the row chosen in a filter).
    std::function<void(KurumListeController &c, const Json &satir)> sayfada;
    // Set: opens the row's detail (the page's `detay`) in place of a send
    // (a card's button showing what its read brings).
    bool detayAcar = false;
    // With `idGerekir`: a foot button on a row without an id is shown
    // greyed and not pressable, rather than left out.
    bool idsizKapali = false;
};

// A deletion of the row by its id, asked first naming the row.
SatirEylemi silme(std::function<QCoro::Task<bool>(qint64 id)> sil, std::function<QString(const Json &satir)> soru);

// A form's add through the controller's method (its `ekle` unless named);
// none without a controller, so the form is not offered.
template <class C>
std::function<QCoro::Task<bool>(Json govde)> ekleme(std::shared_ptr<C> c,
                                                    QCoro::Task<bool> (C::*ekle)(Json) = &C::ekle)
{
    if (!c || !ekle)
        return {};
    return [c = std::move(c), ekle](Json govde) { return (c.get()->*ekle)(std::move(govde)); };
}

// A form and where its body goes: the page's send, or a handler.
struct SayfaFormu
{
    Form form;
    Gonderim gonderim;
    std::function<QCoro::Task<bool>(Json govde)> ekle;
    // Shown in the page (`Sayfa::sayfaFormu`): the line under its title and
    // the confirm button's icon.
    QString aciklama;
    IconGlyph onayIkonu;
    // While the send runs, the confirm button says this text of the
    // controller as it changes (a step, "Sayfa 3 / 10"); unset: nothing.
    std::function<const Rx<QString> &(KurumListeController &c)> ilerleme;
    // Works out starting input from the page's context when the form opens
    // (the first day of the month shown), after the form's own `acilis`.
    std::function<void(Girdi &, const Baglam &)> baglamdan;
    // In the page: fields bound to values kept outside the form (editors
    // that two places share). A field whose key has one starts from it,
    // writes each change into it and shows its changes; a success starts
    // over from them.
    std::function<Rx<QString> *(const QString &anahtar)> bagli;
    // In the page: a bound field's selection kept beside its text: the field
    // writes it while focused, and when the bound text changes from outside
    // (a placeholder put in) the caret goes to the selection's end.
    std::function<Rx<MetinSecimi> *(const QString &anahtar)> secim;
    // In the page: while this flag is set (a save of another form sharing
    // it) the confirm button is busy too, saying `mesgulMetni`.
    std::function<const Rx<bool> &(KurumListeController &c)> mesgul;
    QString mesgulMetni;
    // In the page: the confirm button across the form's width.
    bool genisOnay = false;
    // In the page: the form's card at most this wide, centred; 0: the page's width.
    int enGenis = 0;
};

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
    // code member is `kod` ("0" when no row has it), as a group count reads.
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

struct Sayfa;
struct Bolum;

// A tab over the list its own read fills: its cards, its empty text, or a
// body of its own in place of the cards (a statistics tab). A failed read of
// its list is the tab's own failure state.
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

// A handler of the page's action row, given the page's controller and the page.
using SayfaIsi = std::function<void(KurumListeController &c, QWidget *sayfa)>;

// An entry of an action's menu.
struct MenuGirdisi
{
    QString etiket;
    SayfaIsi calistir;
    // Set: the entry is ticked while this holds (the chosen year).
    std::function<bool(const KurumListeController &c)> secili;
    // Or the entry opens this form of the page.
    QString form;
};

// A button of the page (action row or app bar): opens a form, says what is
// not available yet, runs a handler, or opens a menu of entries.
struct SayfaEylemi
{
    IconGlyph ikon;
    QString ipucu;
    QString form;
    QString bilgi;
    SayfaIsi calistir;
    // The button's text from the page state, worked out again whenever it
    // changes (the chosen year "2025"); unset: an icon button.
    std::function<QString(const KurumListeController &c)> metin;
    QList<MenuGirdisi> menu;
    // The values of this filter as the menu's entries, the chosen one ticked;
    // without `metin` the button reads the chosen value's label. The filter
    // draws no row of its own.
    QString filtre;
    // Disabled while this holds (its send on its way), so a double press
    // sends once; worked out again whenever the page state changes.
    std::function<bool(const KurumListeController &c)> kapali;
    // A filter's menu button (`filtre`) showing only its icon.
    bool yalnizIkon = false;
};

struct YuzenButon
{
    QString etiket; // empty: no floating button
    IconGlyph ikon;
    QColor renk;
    QString form;
    // Shown only while this holds (a row chosen to add under); unset: always.
    std::function<bool(KurumListeController &c)> goster;
    // Runs this in place of opening a form.
    SayfaIsi calistir;
    // Asked before `calistir` runs where its text is set (given an empty
    // object); a no runs nothing.
    EylemSorusu soru;
    // Said as "Bilgi" in place of a form (an action not available yet).
    QString bilgi;
    // The label worked out from the page state whenever it changes (the tab
    // shown); unset: `etiket`.
    std::function<QString(const KurumListeController &c)> etiketHesabi;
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
    QString baslik; // empty: the figures stand bare
    std::function<QString(const KurumListeController &c)> sag;
    // Unset: no bar.
    std::function<double(const KurumListeController &c)> oran;
    QColor renk; // the icon and the bar; invalid: the role's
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

// A row of a section's bar list.
struct Cubuk
{
    QString etiket;
    QString deger;          // the value's text
    double pay = 0;         // the filled share, 0 to 1
    QColor renk;            // invalid: the section's colour
    double ikinciPay = 0;   // the second series' share, where the section has one
    double olcu = 0;        // the plotted value, where the section is a chart (`Bolum::grafik`)
    QString alt;            // a small line under the value, where the section is rings (`Bolum::halkalar`)
};

// A bar's filled share: `deger` / `referans` within 0..1; 0 without a reference above 0.
double cubukPayi(double deger, double referans);

// A row of a details card: an icon plate, a small caption over its value.
struct BilgiSatiri
{
    IconGlyph ikon;
    QString etiket;
    QString deger;
};

// A chip of a details card's link row: the icon and the name in its colour
// on a light tint of it.
struct BaglantiCipi
{
    QString etiket;
    IconGlyph ikon;
    QColor renk;
};

// What a share card says: `n` of `toplam` under the line `metin`.
struct OranDurumu
{
    int n = 0;
    int toplam = 0;
    QString metin;
};

// A chip choice inside a column (a channel): a caption over its values as
// chips, the one `secili` gives chosen; a press gives its code to `secince`.
struct CipSecimi
{
    QString etiket; // a caption over the chips; empty: none
    QList<FiltreDegeri> degerler; // empty: none
    QColor renk; // a chosen chip of a value without a colour; invalid: the role's
    std::function<QString(const KurumListeController &c)> secili;
    std::function<void(KurumListeController &c, const QString &kod)> secince;
    // Its choice's changes (`secili`), followed while it is shown.
    std::function<const RxSignal *(KurumListeController &c)> tazele;
};

// A piece of a live information row: a text in its colour, bold or not,
// standing at the row's right end or in turn from its left.
struct CanliParca
{
    QString metin;
    QColor renk; // invalid: the grey
    bool kalin = false;
    bool sagda = false;
    QString ad; // the piece's object name (tests)
};

// A row of pieces worked out from the controller (a counter, an estimate):
// bare, or on a light tint of `zemin` with its border.
struct CanliSatir
{
    QList<CanliParca> parcalar; // empty: the row hides
    QColor zemin;
    // Set: a thin bar under the pieces filled to this share (0 to 1), in
    // `zemin` or the role's colour (a send's progress).
    std::optional<double> oran;
};

// What a preview block shows in its dialog: the icon on a plate with the
// title and a close button, a tinted box with a bold heading (empty: none)
// over the text, an italic note and a line after a small icon.
struct Onizleme
{
    IconGlyph ikon;
    QString baslik;
    QString kutuBasligi;
    QString metin;
    QString not_;
    IconGlyph altIkon;
    QString alt;
    int genislik = 440; // at most this wide
};

// A moment of the controller, or none, on a tinted row: a clock, the text
// (`bosMetin`, or `onEk` and the moment), a clear button while one is set
// and a button ("Zamanla" / "Değiştir") that picks a day from today to
// `gunSayisi` days on, then its hour and minute (0 seconds). Cancelling
// either picker leaves the moment as it was.
struct ZamanSatiri
{
    std::function<std::optional<QDateTime>(const KurumListeController &c)> deger; // unset: no row
    std::function<void(KurumListeController &c, std::optional<QDateTime> an)> secince;
    QString bosMetin;
    QString onEk;
    QString bicim = QStringLiteral("yyyy-MM-dd HH:mm");
    QString sec = QStringLiteral("Zamanla");
    QString degistir = QStringLiteral("Değiştir");
    QString temizleIpucu;
    int gunSayisi = 365;
    QColor renk; // invalid: the role's
    // An hour on from now when nothing is set: where the pickers open.
    int ilkSaniye = 3600;
    std::function<const RxSignal *(KurumListeController &c)> tazele;
};

// A solid button across the column (a save under the sections): pressed, it
// runs `calistir` unless `mesgul` holds, and while it holds it is busy
// saying `mesgulMetni`.
struct BolumDugmesi
{
    QString etiket; // empty: none
    IconGlyph ikon;
    QColor renk;
    QString ad; // the button's object name
    std::function<QCoro::Task<bool>(KurumListeController &c)> calistir;
    std::function<const Rx<bool> &(KurumListeController &c)> mesgul;
    QString mesgulMetni;
    // The label from the controller (a count in it), worked out again
    // whenever one of the section's `degisimler` changes; unset: `etiket`.
    std::function<QString(KurumListeController &c)> etiketHesabi;
    // Outlined in `renk` rather than filled (in a row of buttons).
    bool cizgili = false;
    // Pressed, it opens this form of the page in place of `calistir`.
    QString form;
    // Pressed, it shows this preview block in place of `calistir`; nothing:
    // none (the handler said why).
    std::function<std::optional<Onizleme>(KurumListeController &c)> onizleme;
    // The icon from the controller, with the label; unset: `ikon`.
    std::function<IconGlyph(KurumListeController &c)> ikonHesabi;
};

// A bar section drawn as a chart (QtCharts) in place of the painted bars.
enum class Grafik { yok, sutun, cizgi };

// A figure box of a summary card: a small label over a bold value in its
// colour, on a light tint of it.
struct OzetKutusu
{
    QString etiket;
    QString deger;
    QColor renk;
};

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
    // Or the text is sent to the service as this choice (`Baglam::filtre`).
    QString parametre;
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
    // Set, the page shows only its list's own failure.
    std::function<QCoro::Task<>(KurumListeController &c)> yukle;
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

// A filter's chips from a code table: "Tümü" (grey) first, then its codes.
QList<FiltreDegeri> filtreDegerleri(const KodTablosu &tablo);
// Chips of plain labels, which are also the values sent.
QList<FiltreDegeri> filtreDegerleri(const QStringList &etiketler);
// A drop-down's options from a code table, each shown by its label.
QList<Secenek> secenekler(const KodTablosu &tablo);

// The page's reads, then each tab's own (filling the tab's list unless it
// names its own).
QList<Okuma> sayfaOkumalari(const Sayfa &sayfa);

// The member of `map` at a dotted path ("genel.toplam"); null when missing.
const Json &yolUyesi(const Json &map, const QString &yol);
// A value read from `map` by a dotted path, as its text; "0" when missing.
QString yolDegeri(const Json &map, const QString &yol);
// What summary card `k` shows over the rows of its list: the rows it counts,
// or the value it looks up by its code.
QString ozetDegeri(const OzetKart &k, const QList<Json> &satirlar);

// A card of an icon plate in `renk`, the title member (text only) and the
// line member under it (a number shows its digits unless `yalnizMetin`).
std::function<Kart(const Json &)>
satirKarti(IconGlyph ikon, QColor renk, std::string baslik, std::string satir, bool yalnizMetin = false);

// A row's id read leniently: a whole number, or numeric text; 0 otherwise.
qint64 satirId(const Json &satir);
// A row's member as text; "-" when it is missing or empty.
QString metinYaDaTire(const Json &satir, std::string_view anahtar);

// The time of day in a date-and-time text ("2025-03-07 08:05:33" -> "08:05"):
// what follows its last blank, or its first (`sonBosluk` off), or the whole
// text without one, at most five characters; "-" when empty.
QString saatKesiti(const QString &zaman, bool sonBosluk = true);


// A price with two decimals after a full stop and the lira sign after it
// ("12.50 ₺"); a value that is not a finite number is "—".
QString fiyatMetni(double fiyat);

} // namespace Ofis
