#pragma once

#include "widgets/icons/glyphs.h"

#include <QColor>
#include <QCoroTask>
#include <QList>
#include <QString>

#include <functional>
#include <optional>
#include <utility>

class QWidget;
class RxSignal;

namespace Ofis {

// One tab of a module: its title and icon in the tab strips, and its body,
// made anew each time the tab is chosen.
struct ModulSekmesi
{
    QString baslik;
    IconGlyph ikon;
    // Unset: the tab says plainly that it is not ready yet.
    std::function<QWidget *(QWidget *parent)> govde;
};

// A white icon button of the module's header, given the chosen tab.
struct ModulEylemi
{
    IconGlyph ikon;
    QString ipucu;
    std::function<void(int sekme)> calistir;
};

// The photo step a press on the header's photo opens: the kit's sheet
// ("Kamera" only with a camera, "Galeri") under its title and line, the
// picture scaled off the UI thread to `genislik` (0: the kit's width) and
// its file handed to `gonder` (the controller's upload).
struct ModulFotoSayfasi
{
    QString baslik;
    QString satir;
    int genislik = 0;
    std::function<QCoro::Task<bool>(QString yol)> gonder;
};

// The header of a module about one record, in place of its plate and the
// chosen tab's title: the record's round photo (an http(s) address; else
// the placeholder glyph), which runs `fotoIsi` when pressed, the name, a
// chip and a line with a pin under it, and small caption-over-value cards
// at the right.
struct ModulKimligi
{
    QString foto;
    IconGlyph yedekIkon;
    QString fotoIpucu;
    std::function<void()> fotoIsi;
    QString ad;
    QString cip;
    QString konum;
    QList<std::pair<QString, QString>> kucukKartlar;
    // Set: a press on the photo opens this sheet, in place of `fotoIsi`.
    std::optional<ModulFotoSayfasi> fotoSayfasi;
};

// A pill on the header's right (a count), its rich text worked out again
// whenever one of `tazele` changes.
struct ModulRozeti
{
    QString ad; // the pill's object name
    std::function<QString()> metin;
    QList<const RxSignal *> tazele;
    IconGlyph ikon; // set: drawn before the text, in the text's colour
};

// A page of several tabs under one header card: the tabs as a side rail
// when the window is at least `rayGenisligi` wide, as a row of chips under
// the header below it.
struct Modul
{
    QString baslik; // the header's title; its subtitle is the chosen tab's
    IconGlyph ikon;
    QColor renk;      // the header's gradient, from `renk` to `koyuRenk`
    QColor koyuRenk;  // and the chosen tab's icon in the rail
    QColor secimZemin; // the chosen rail row's background
    QList<ModulSekmesi> sekmeler;
    QList<ModulEylemi> eylemler;
    int rayGenisligi = 1100;
    int gecisMs = 220; // the fade of a new tab
    // Set: the header shows this record (`OfisModulView::setKimlik` changes it).
    std::optional<ModulKimligi> kimlik;
    // A fixed line under the title in place of the chosen tab's title.
    QString altBaslik;
    QList<ModulRozeti> rozetler;
    // Set: the module's own background, under its header, tabs and body.
    QColor zemin;
};

} // namespace Ofis
