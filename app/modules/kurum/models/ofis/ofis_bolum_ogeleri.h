#pragma once

#include "ofis_filtre.h"

#include "core/rx.h"
#include "widgets/icons/glyphs.h"

#include <QColor>
#include <QCoroTask>
#include <QDateTime>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

class KurumListeController;
class RxSignal;

// What a section of the column layout holds besides cards, as data: bars,
// detail rows, chips, live rows, previews, schedule rows, buttons and
// figure boxes.
namespace Ofis {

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

} // namespace Ofis
