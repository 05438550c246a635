#pragma once

#include "models/randevu/randevu.h"
#include "widgets/icons/icons.h"

#include <QColor>
#include <QList>
#include <QString>

// What a card offers, by status and side, and how it looks.
namespace RandevuAksiyonlari {

enum class Aksiyon { onayla, reddet, talebiIptal, katil, tamamla, iptal, degerlendir };

struct Gorunum
{
    QString etiket;
    IconGlyph ikon;
    QColor renk;
    bool dolu = false; // filled, else outlined
};

// The actions of a card on the incoming (`gelen`) or outgoing tab for the
// page's user, in the order they stand.
QList<Aksiyon> icin(const Randevu &r, bool gelen, const QString &rol, qint64 id);
Gorunum gorunum(Aksiyon a);

QColor durumRengi(const QString &durum);
IconGlyph durumIkonu(const QString &durum);

} // namespace RandevuAksiyonlari
