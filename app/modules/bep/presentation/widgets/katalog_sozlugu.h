#pragma once

#include "modules/bep/data/models/bep_amac.h"
#include "modules/bep/data/models/ders.h"

#include <QHash>

namespace bep {

// The catalogue entries a plan's goal rows name, read by id; entries that
// no longer exist are left out (a failed read counts as missing and is logged).
struct KatalogSozlugu
{
    QHash<qint64, Ders> dersler;
    QHash<qint64, UzunDonemAmac> uzunlar;
    QHash<qint64, KisaDonemAmac> kisalar;

    static KatalogSozlugu oku(const QList<BepAmac> &amaclar, bool derslerde = true);
    // The short goal's text: the catalogue's, else the text the row stored.
    QString kisaMetin(const BepAmac &a) const;
    QString uzunMetin(const BepAmac &a) const;
};

} // namespace bep
