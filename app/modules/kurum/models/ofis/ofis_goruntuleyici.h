#pragma once

#include "widgets/icons/glyphs.h"

#include <QColor>
#include <QList>
#include <QString>

#include <functional>

class QWidget;

namespace Ofis {

// A white icon button of a viewer's bar; a press runs `calistir` with the page.
struct BarDugmesi
{
    IconGlyph ikon;
    QString ipucu; // empty: no tooltip
    QString ad;    // the button's object name
    std::function<void(QWidget *sayfa)> calistir;
};

// A full-window viewer page (a stored document): a bar in `renk` with
// "Geri", the title, the page turns around "<page> / <pages>" once there
// are pages, and its own buttons; under it the body on `zemin`, or the kit's
// spinner while it opens, or its failure state with the reason under
// `hataBasligi` and "Tekrar Dene".
struct Goruntuleyici
{
    QString baslik;
    QColor renk;
    QColor zemin;
    QList<BarDugmesi> eylemler;
    QString hataBasligi;
};

} // namespace Ofis
