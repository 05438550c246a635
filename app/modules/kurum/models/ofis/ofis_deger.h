#pragma once

#include "widgets/icons/glyphs.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// A row that edits one value in place (a feature on or off, its option or
// its text), as data; `OfisDegerSatiri` draws it and sends each change.
namespace Ofis {

// The editor beside the switch: none, a drop-down of `secenekler`, or a text sent on Enter.
enum class DegerTuru { anahtar, secim, metin };

struct DegerSatiri
{
    QString kod; // what the send names
    QString baslik;
    IconGlyph ikon; // before the title, in `renk` while on and grey while off; none: no icon
    QColor renk;    // the switch's colour while on
    DegerTuru tur = DegerTuru::anahtar;
    bool acik = false;
    QString deger;
    QStringList secenekler;
    QString ipucu; // the empty text field's hint
    // Typed and not sent yet: shown in place of `deger` and kept across a reload.
    std::optional<QString> yazilan;
    // The value as a line under the title while on (a chosen option).
    bool degerAltta = false;
    // The title dimmed while off.
    bool kapaliSoluk = false;
    int yanBosluk = 0; // the row's margin at each side

    bool operator==(const DegerSatiri &) const = default;
};

// Rows of one group (a category) on one card under its title.
struct DegerGrubu
{
    QString baslik;
    IconGlyph ikon;
    QColor renk;
    // The title on a strip tinted with `renk`, with the count of rows on
    // ("4 / 5") at its end; off: the title alone in `renk`.
    bool serit = false;
    QList<DegerSatiri> satirlar;
};

} // namespace Ofis
