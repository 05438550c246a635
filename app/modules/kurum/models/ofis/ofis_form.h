#pragma once

#include "core/json.h"
#include "widgets/icons/glyphs.h"

#include <QCoroTask>
#include <QDate>
#include <QHash>
#include <QList>
#include <QColor>
#include <QString>

#include <functional>
#include <optional>

class KodTablosu;

// A back-office form as data: its fields, and the reader that turns what was
// typed into the request body. The dialog makes the widgets from it.
namespace Ofis {

// `parola`: an obscured text; a masked value ("••••") left as it opened is
// left out of the body, so the stored secret stays.
// `dosya`: a file picked with a button that then shows the file's name; the
// body holds its path, for the send to carry the file.
// `isaretler`: tick rows over the field's choices with the ticked count
// ("3 seçili"); the input holds the ticked codes joined by ",", in the order
// they were ticked, and the body their whole numbers in that order.
// `kaydirac`: a slider from `enAz` (none: 0) to `enCok` in `adim` steps, its
// label followed by the value with `basamak` decimals ("Akran: 3.0"); the
// input holds that text, the body the number (whole with no decimals).
enum class AlanTuru { metin, satirlar, tamSayi, tutar, secim, tarih, saat, anahtar, parola, dosya, isaretler, kaydirac };

// A text's selection in its field, as positions; negative while the field
// never had focus (a bare caret is an empty range).
struct MetinSecimi
{
    int bas = -1;
    int son = -1;
    bool operator==(const MetinSecimi &) const = default;
};

struct Secenek
{
    QString kod;
    QString etiket; // empty: the code is shown
    QString alt;    // a second line under it (tick rows); empty: none
};

// What the dialog holds per field key: the text, the chosen code, the date as
// "yyyy-MM-dd" (with " HH:mm" when it has a time), the time as "HH:mm", or
// "1" for a switch that is on.
using Girdi = QHash<QString, QString>;

struct Alan
{
    AlanTuru tur = AlanTuru::metin;
    QString anahtar;
    QString etiket;
    QString ipucu;
    // The "Uyarı" text when the field is empty; empty: the field may stay empty.
    QString zorunlu;
    bool kirp = false;
    // Sent when the field is empty (a declared null too); unset: an empty text
    // for texts, null for numbers.
    std::optional<Json> varsayilan;
    // What the field shows when the dialog opens (a pre-filled text, a choice's default).
    QString baslangic;
    QList<Secenek> secenekler;
    QDate enErken;
    QDate enGec;
    bool saatli = false; // a date with its time
    int satir = 3;       // visible lines of a `satirlar` field
    bool yanYana = false; // beside the field before it
    // Shown and sent only while this holds; unset: always.
    std::function<bool(const Girdi &)> gorunur;
    // The most characters a text takes; 0: no limit.
    int enFazla = 0;
    // A count of the characters typed against `enFazla` under the field ("12 / 500").
    bool sayac = false;
    // A text of digits only, sent as text so a leading zero stays (phone, national id).
    bool yalnizRakam = false;
    // The least a whole number or an amount takes.
    std::optional<double> enAz;
    // The width in pixels the field asks for when it needs more than the
    // default (a dialog widens to it within the window); 0: the default.
    int genislik = 0;
    // Keys of the date fields that bound this one ("bitis" no earlier than "baslangic").
    QString enErkenAlan;
    // Said when the date is before its `enErkenAlan` (empty: the kit's text).
    QString enErkenMetni;
    QString enGecAlan;
    // The choices from a loaded list (staff, classes), read when the form opens;
    // while it is open they are replaced with `OfisFormPaneli::setSecenekler`.
    std::function<QList<Secenek>()> secenekKaynagi;
    // The title of this field's refusals (empty: "Uyarı"), and the text said
    // when it cannot be read or lies below its minimum (empty: the kit's).
    QString retBasligi;
    QString retMetni;
    // Or the rows of the page's loaded list of this name, read when the
    // form opens: one choice per row, its code and label members.
    QString secenekListesi;
    std::string secenekKodu = "id";
    std::string secenekEtiketi = "ad";
    // A loaded choice's label made from its row ("Ayşe Yılmaz (Fizik)");
    // unset: the label member. The declared `secenekler` come first ("Seçilmedi"),
    // and while the form is open its choices follow the list as it reloads.
    std::function<QString(const Json &satir)> secenekMetni;
    // The file picker's filter of a `dosya` field ("PDF (*.pdf)"); empty: any file.
    QString dosyaFiltresi;
    // Set: while this field has no choices the form does not open, and this
    // "Uyarı" text is said instead (nothing to choose from yet).
    QString bosListeMetni;
    // A date that moves to the date of its `enErkenAlan` when that passes it
    // (an end after its start).
    bool erkenIzler = false;
    // Told each new value while the form is open (a page keeping a chosen
    // date for its next opening).
    std::function<void(const QString &)> degisince;
    // Set: a titled section starts at this field (its heading above it, with
    // `bolumIkonu` on a plate when given).
    QString bolum;
    IconGlyph bolumIkonu;
    // A choice that opens with nothing chosen, showing `ipucu` (with no
    // choices, its `zorunlu` text); required, it keeps the confirm button off
    // until one is chosen.
    bool bosBaslar = false;
    // The day an empty date field's calendar opens on (a birth date on a
    // year of its own); invalid: today.
    QDate acilisGunu;
    // A loaded list's choice's second line, made from its row.
    std::function<QString(const Json &satir)> secenekAltMetni;
    // A date whose label leads its own row ("Tarih: 5/3/2025") between the
    // calendar icon and a chevron, with no label above it.
    bool etiketSatirda = false;
    // Set: a choice's starting value that is not among the choices (a stored
    // one no longer offered) is offered after them under this label, made
    // from the form's row, so it stays chosen and is sent unchanged.
    std::function<QString(const Json &satir, const QString &kod)> eksikSecenek;
    // Set with `izledigiAlan`: the choices are worked out from the input
    // (the positions of the chosen department), and again each time the
    // field `izledigiAlan` changes; the chosen code stays while offered.
    QString izledigiAlan;
    std::function<QList<Secenek>(const Girdi &)> girdiSecenekleri;
    // A line under a choice field made from the choices it offers now
    // ("3 pozisyon kayıtlı"); unset: none.
    std::function<QString(const QList<Secenek> &)> secenekNotu;
    // Set: a button beside the field (its icon and tooltip) whose step may
    // give the field a new value (a record added for it) through `ver`: the
    // field's choices are read again, then it shows the value. Not given:
    // the field stays.
    struct YanDugme
    {
        IconGlyph ikon;
        QString ipucu;
        QColor renk; // invalid: the role's
        std::function<void(const Girdi &girdi, QWidget *parent, std::function<void(const QString &)> ver)> eylem;
    };
    std::optional<YanDugme> yanDugme;
    // Set: a menu button at the label's right end (placeholders): each entry
    // shows its label, and choosing it goes to `secince` (the owner inserts
    // at the selection it keeps), or, unset, puts its code in place of the
    // field's selection (at the end while the field never had focus) with
    // the caret after it. What is put in may go past `enFazla`.
    struct EkMenu
    {
        IconGlyph ikon;
        QString ipucu;
        QList<Secenek> girdiler;
        std::function<void(const QString &kod)> secince;
    };
    std::optional<EkMenu> ekMenu;
    // Set: a solid button across the form under the field that sends the
    // field's text alone (a test address), busy from press to reply; a
    // confirmed success ends the form as its confirm button's does.
    struct KendiDugmesi
    {
        QString etiket;
        IconGlyph ikon;
        QColor renk; // invalid: the role's
        std::function<QCoro::Task<bool>(QString deger)> gonder;
    };
    std::optional<KendiDugmesi> kendiDugmesi;
    // What an empty date field says; empty: "Seçilmedi".
    QString tarihBos;
    // How a date field shows its day ("d/M/yyyy - dddd": "7/3/2025 - Cuma");
    // empty: "7/3/2025".
    QString tarihBicimi;
    // A slider's end, step and decimals (`kaydirac`).
    double enCok = 5;
    double adim = 1;
    int basamak = 0;
    // A bold line under the field worked out from the whole input, drawn
    // again on every change (a preview of what the service will compute);
    // in `hesapRengi` (invalid: the text colour). Unset: none.
    std::function<QString(const Girdi &)> hesapNotu;
    QColor hesapRengi;

    bool gorunurMu(const Girdi &g) const { return !gorunur || gorunur(g); }
    // The label without its required mark ("Plaka *" -> "Plaka").
    QString ad() const;
};

// A part of a form whose items come and go (a survey's questions), under
// its heading and add button: each item a text and a choice of kind, with a
// list of texts (its options) edited while its kind is one of `altliTurler`;
// the body carries them as a list of objects under `anahtar`, members in
// the order text, kind, texts, its own fields, then `ekUyeler`. An empty
// `turAnahtari` or `altAnahtari` leaves the kind or the texts out.
struct OgeAlani
{
    std::string anahtar;
    QString etiket;
    QString baslangic;
    // Read by the kit's amount reader and sent as a number (empty: 0); text
    // that does not read refuses the form with "Uyarı".
    bool sayi = false;
};

struct Ogeler
{
    QString anahtar; // empty: no such part
    QString baslik;
    QString ekle;
    QString ogeBasligi; // "%1" is the item's place from 1
    std::string metinAnahtari;
    QString metinEtiketi;
    std::string turAnahtari;
    QString turEtiketi;
    QList<Secenek> turler;
    QString ilkTur;
    std::string altAnahtari;
    QString altBaslik;
    QString altIpucu; // "%1" is the text's place from 1
    QString altEkle;
    QStringList altliTurler;
    // Texts a new item starts with, and the fewest it keeps.
    int altEnAz = 2;
    // Fields each item has beside its text, side by side under it.
    QList<OgeAlani> alanlar;
    Json ekUyeler = Json::object();
    // Fewer items refuse the form with "Uyarı" and this text.
    int enAz = 0;
    QString enAzMetni;
};

struct Form
{
    QString baslik;
    QString onay = QStringLiteral("Ekle");
    QList<Alan> alanlar;
    // The success text of a record page's send ("Araç eklendi").
    QString basari;
    // "Uyarı" at the top of the window (academic and communication pages).
    bool uyariUstte = false;
    // The row a form opened on a row edits; null for a new record. Its
    // members fill the fields of the same key when the form opens.
    Json satir;
    // Works out the starting input when the form opens (a row's values, a
    // next number), given the row (null for a new record).
    std::function<void(Girdi &, const Json &satir)> acilis;
    // A check over the whole input once every field reads: the "Uyarı" text that
    // refuses it, or empty.
    std::function<QString(const Girdi &)> denetle;
    // The title of the check's refusal; empty: "Uyarı".
    QString denetleBasligi;
    // Run after field `anahtar` changed: may fill other fields from it (a
    // name from the picked file's); the fields it changes show their values.
    std::function<void(Girdi &, const QString &anahtar)> degisince;
    // A line over the fields made from the row the form opened on
    // ("Öğrenci: Ali"); unset or empty: none.
    std::function<QString(const Json &satir)> ustMetin;
    // Opened in a sheet rising from the window's bottom, "İptal" and the
    // confirm button side by side at its foot, in place of a dialog.
    bool tabaka = false;
    // The confirm button's colour; invalid: the role's.
    QColor onayRengi;
    // The dialog's cancel button; and whether Enter confirms it (off: a
    // name typed is sent only by the confirm button).
    QString vazgec = QStringLiteral("İptal");
    bool enterOnaylar = true;
    // The title worked out as the form opens, from its row (null for a new
    // record): "Ödeme Al - Ali Veli", the month shown; unset: `baslik`.
    std::function<QString(const Json &satir)> baslikMetni;
    // Items that come and go, after the fields (`OgeDurumu` holds them).
    Ogeler ogeler;
};

// The body in the declared key order, or the "Uyarı" text that refuses it.
struct Okunan
{
    std::optional<Json> govde;
    QString uyari;
    QString baslik = QStringLiteral("Uyarı");
};

// The input at opening: each field's starting text (its choices read from
// their source), the row's member of its key when the form has a row, then
// the form's `acilis`.
Girdi ilkGirdi(const Form &form);
// `acilan` is the input the form opened with: a masked password still equal
// to it is left out.
Okunan oku(const Form &form, const Girdi &girdi, const Girdi &acilan = {});
// The choices a field offers now: its source's when it has one.
QList<Secenek> secenekleri(const Alan &alan);
// The same, opening on `secili` for the form's row `satir`: a value not
// among them joins them where the field offers missing values (`eksikSecenek`).
QList<Secenek> secenekleri(const Alan &alan, const QString &secili, const Json &satir);
// The choices a field offers for the input `girdi`: those worked out from
// it where the field follows another, else as above.
QList<Secenek> secenekleri(const Alan &alan, const Girdi &girdi);
QList<Secenek> secenekleri(const Alan &alan, const Girdi &girdi, const QString &secili, const Json &satir);
// A drop-down's options from a code table, each shown by its label.
QList<Secenek> secenekler(const KodTablosu &tablo);
// The refusal of a form that cannot open: the `bosListeMetni` of its first
// field without choices; empty: it opens.
QString acilmazsa(const Form &form);
// Each field whose label ends in "*" becomes required, refused with
// "<label> zorunludur" (a quiet form's required fields).
void yildizlilarZorunlu(Form &form);
// A value the service sent masked ("••••1234").
bool maskeli(const QString &deger);

// A typed amount, read as TurkishFormat::readNumber reads it; nothing when
// it cannot be read.
std::optional<double> tutarOku(const QString &text);
// Digits only, with an optional leading minus.
std::optional<qint64> tamSayiOku(const QString &text);
// A slider's value as its input holds it: the text's number clamped to the
// field's range and put on its nearest step, with the field's decimals.
QString kaydiracMetni(const Alan &alan, double deger);
// A form check (`Form::denetle`): the amount field `anahtar` must read and be
// above 0, else `metin`.
std::function<QString(const Girdi &)> sifirdanBuyuk(QString anahtar, QString metin);

} // namespace Ofis
