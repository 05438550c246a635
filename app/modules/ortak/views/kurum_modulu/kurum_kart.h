#pragma once

#include "widgets/icons/icons.h"

#include <QColor>
#include <QList>
#include <QMetaType>
#include <QString>

#include <optional>

class QFont;
class QPainter;
class QRect;

// One card of a member institution list, as data: the pages map a record to
// it and one delegate paints every kind. Empty parts are left out.
struct KurumKart
{
    struct Bilgi
    {
        IconGlyph ikon;
        QString metin;
    };
    struct Yanit
    {
        QString baslik;
        QString metin;
        QColor renk;
    };

    QColor vurgu;
    IconGlyph ikon; // in a tinted square of `ikonKutu` px, when given
    int ikonKutu = 0;
    bool kenarSerit = false; // a 4 px strip in the accent on the left edge
    int radius = 12;
    int aralik = 10; // gap below the card

    // Top row: a leading icon, a badge in the accent, a caption, a date at the end.
    IconGlyph onIkon;
    QColor onIkonRenk;
    QString rozet;
    QString etiket;
    QString sagUst;

    QString baslik;
    // At the end of the title row: a badge in the accent, else light text.
    QString sagBaslik;
    bool sagBaslikRozet = false;
    QString altBaslik;
    QString govde;
    int govdeSatir = 0; // 0: every line
    QList<Bilgi> alt;
    std::optional<Bilgi> sagAlt;
    std::optional<Yanit> yanit;

    // The height at a width; paint() lays the card out the same way.
    int yukseklik(int width, const QFont &font) const;
    void paint(QPainter &painter, const QRect &rect, const QFont &font, bool hovered) const;
};
Q_DECLARE_METATYPE(KurumKart)
