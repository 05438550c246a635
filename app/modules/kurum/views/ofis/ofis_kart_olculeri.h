#pragma once

#include "modules/kurum/models/ofis/ofis_kart.h"
#include "modules/kurum/views/kart/kart_delegate.h"
#include "modules/ortak/views/kart/metin_olcusu.h"

#include <QStringList>

// The measures of a back-office card and of the texts in it, which its
// layout and its painting share.
namespace OfisKart {
// Wider side margins and padding than the staff card's, a smaller badge, a
// larger button kept inside the padding.
inline constexpr KartDelegate::Olculer kOfisOlculer{
    .kenarX = 16, .ic = 14, .onde = 44, .dugme = 34, .dugmeTasma = 0};
inline constexpr int kOfisKutuH = 50;
inline constexpr int kOfisBaslikH = 22;
inline constexpr int kOfisSatirH = 18;
inline constexpr int kSecimBoyu = 22;
inline constexpr int kDegerH = 22;
inline constexpr int kAltDugmeH = 32;
inline constexpr int kAltAralik = 8;
inline constexpr int kFotoGenislik = 2 * 44;
inline constexpr int kGrupH = 30;
// A photo tile: 10 px between tiles, its image decoded this wide.
inline constexpr int kResimKenar = 5;
inline constexpr int kGirintiBagi = 20;
inline constexpr int kResimGenislik = 480;
inline constexpr int kResimDugme = 26;
// The room a divider above a line takes, the divider in its middle.
inline constexpr int kSatirAyracPayi = 11;
inline constexpr int kYildizBoyu = 13;
inline constexpr int kAcilanOranH = 8;

QColor kurumRengi();
// A line of one text that may wrap.
bool tekMetin(const Ofis::Satir &s);
int satirYuksekligi(const Ofis::Satir &s, int width);
int altDugmeGenisligi(const Ofis::KartEylemi &e);
// The width the parts of a one-line row take, as `satirCiz` lays them out.
int parcalarGenisligi(const Ofis::Satir &s);
QStringList baslikSatirlari(const Ofis::Kart &k, int width);
bool fotoluKart(const Ofis::Kart &k);
} // namespace OfisKart
