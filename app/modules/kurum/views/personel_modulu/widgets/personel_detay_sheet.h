#pragma once

#include "modules/kurum/models/ofis/ofis_kart.h"

#include "modules/kurum/models/ofis/ofis_sayfa.h"

#include <QString>

class KurumPersonelController;
class PersonelModuleController;
class RxSignal;

// One staff member's full record as the draggable detail sheet shows it:
// the row as the list holds it, then the merged detail once it is read.
namespace PersonelDetaySheet {

// The row alone (`detay` null, still reading) or with the merged detail.
Ofis::Detay detay(const KurumPersonelController &c, const PersonelModuleController &hub, const Json &satir,
                  const Json &detay);
// "Not Ekle" of the sheet: the note form for the row's staff member, sent
// through the notes controller; only a success closes it.
Ofis::SatirEylemi notEkle();
inline const QString kNotEkle = QStringLiteral("not_ekle");
// What the open sheet follows besides its read: the leave list and the
// joined parts' lists, so a list that arrives later shows in it.
QList<const RxSignal *> izlenenler(const PersonelModuleController &hub);
// A money value: "—" for none, "2.5M ₺", "23.0K ₺", "850 ₺"; text that is
// no number counts as 0.
QString para(const Json &deger);

} // namespace PersonelDetaySheet
