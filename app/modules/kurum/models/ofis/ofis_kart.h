#pragma once

#include "widgets/icons/glyphs.h"

#include <QColor>
#include <QList>
#include <QString>

// What one back-office card and its detail sheet show, worked out from a row;
// the card kit paints it.
namespace Ofis {

// An icon and a text in one colour (invalid: the card's grey).
struct Parca
{
    IconGlyph ikon;
    QString metin;
    QColor renk;
};

// A line of a card under its title: parts side by side, or one text wrapped
// to at most `enFazla` lines and cut with an ellipsis.
struct Satir
{
    QList<Parca> parcalar;
    int enFazla = 1;
};

struct Kart
{
    qint64 id = 0;
    // The leading badge: a full circle with a white icon, or (`plaka`) the
    // icon in its colour on a light tint of it. No icon: no badge.
    IconGlyph rozet;
    QColor rozetRenk;
    bool plaka = false;
    // Instead of the badge: a column `kutu` px wide with a large text over a
    // small one, in `rozetRenk` (a time, a score, a date). With `plaka` it
    // sits on a light tint; without, a short bar parts the two texts.
    int kutu = 0;
    QString kutuUst;
    QString kutuAlt;
    // An icon before the title, the title, and a small mark after it ("ACİL").
    IconGlyph baslikIkonu;
    QColor baslikIkonRenk;
    QString baslik;
    QString isaret;
    QColor isaretRenk;
    QList<Satir> satirlar;
    // On the right: the chip (a text on a light tint of its colour), a text
    // under it, and a button (icon only, with its tooltip).
    QString cip;
    QColor cipRenk;
    QString sagMetin;
    IconGlyph dugme;
    QColor dugmeRenk;
    QString dugmeIpucu;
    QString dugmeEylemi; // the row action the button runs (record pages)
    // The left edge bar and the edge (invalid: none, the faint grey edge).
    QColor serit;
    QColor kenar;
    qreal kenarKalinligi = 1;
    // Taps open the detail sheet.
    bool acilir = false;
};

struct DetayEylemi
{
    QString etiket;
    IconGlyph ikon;
    bool dolu = false;
    // The row action's name the page answers (`eylem`), or the "Bilgi" text of
    // an action that is not available yet.
    QString ad;
    QString bilgi;
};

struct Detay
{
    QString baslik;
    QString altBaslik;
    QList<Parca> satirlar;
    QList<DetayEylemi> eylemler;
};

} // namespace Ofis
