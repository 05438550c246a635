#pragma once

#include "modules/kurum/models/ofis/ofis_kart.h"

#include <QString>

class KurumPersonelController;
class PersonelModuleController;

// One staff member's full record as the draggable detail sheet shows it:
// the row as the list holds it, then the merged detail once it is read.
namespace PersonelDetaySheet {

// The row alone (`detay` null, still reading) or with the merged detail.
Ofis::Detay detay(const KurumPersonelController &c, const PersonelModuleController &hub, const Json &satir,
                  const Json &detay);
// A money value: "—" for none, "2.5M ₺", "23.0K ₺", "850 ₺"; text that is
// no number counts as 0.
QString para(const Json &deger);

} // namespace PersonelDetaySheet
