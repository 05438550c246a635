#pragma once

#include "modules/kurum/models/ofis/kod_tablosu.h"

#include "widgets/icons/glyphs.h"

#include <QCoroTask>
#include <QString>

class QLabel;
class QWidget;

// The profile's code tables and what its pages share.
namespace ProfilKodlari {

// The photo types: label and colour; an unknown code shows as "Galeri".
const KodTablosu &fotoTipleri();
// The features' icon codes; any other code shows a star.
const KodTablosu &ozellikIkonlari();
// The feature categories' colours and icons; any other is grey with a star.
const KodTablosu &kategoriler();

// The centred column of a profile page or tab in `content`: 20 px round it
// on the page, in the tab 16 at the sides (`yanlar` sets 32 when wide) and
// 8 above, at most `enGenis` wide; 40 below both. Its layout is a column
// `aralik` apart.
QWidget *govdeSutunu(QWidget *content, bool sayfa, int enGenis, int aralik);
void yanlar(QWidget *sutun, bool genis);
// The page's header card at the top of `sutun`, on the role colour; the
// label of its line is returned.
QLabel *ustKart(QWidget *sutun, const IconGlyph &ikon, const QString &baslik);

// A save button's text while its save runs.
inline const QString kKaydediliyor = QStringLiteral("Kaydediliyor...");

// A write started without waiting; its outcome is the controller's to say.
QCoro::Task<> yazimBaslat(QCoro::Task<bool> is);

} // namespace ProfilKodlari
