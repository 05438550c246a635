#pragma once

#include "core/json.h"
#include "widgets/icons/glyphs.h"

#include <QColor>
#include <QList>
#include <QString>

#include <functional>

class KurumListeController;
class QWidget;

// The page's buttons as data: its action row and app bar, their menus,
// the floating button and the question asked before an action.
namespace Ofis {

// A question asked before an action, naming the row.
struct EylemSorusu
{
    QString baslik = QStringLiteral("Silinsin mi?");
    std::function<QString(const Json &satir)> metin; // unset: not asked
    QString dugme = QStringLiteral("Sil");
    bool yikici = true; // the button in the destructive colour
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
    // A full-width button above the cards (under the header and its filters),
    // not floating over them.
    bool ustte = false;
};

} // namespace Ofis
