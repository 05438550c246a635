#pragma once

#include "modules/kurum/models/ofis/kod_tablosu.h"

#include "widgets/icons/glyphs.h"

#include <QString>

class QWidget;

// The profile's code tables and what its pages share.
namespace ProfilKodlari {

// The photo types: label and colour; an unknown code shows as "Galeri".
const KodTablosu &fotoTipleri();
// The features' icon codes; any other code shows a star.
const KodTablosu &ozellikIkonlari();
// The feature categories' colours and icons; any other is grey with a star.
const KodTablosu &kategoriler();

// A save button's text while its save runs.
inline const QString kKaydediliyor = QStringLiteral("Kaydediliyor...");

// A profile tab's sides on its kit page: the kit's 16, and 16 more when wide.
void sekmeKenarlari(QWidget *sayfa, bool genis);

} // namespace ProfilKodlari
