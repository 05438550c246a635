#pragma once

#include "modules/kurum/models/ofis/ofis_form.h"

#include <memory>

class KurumPersonelController;

// The staff picker of the personnel forms: a choice over the staff
// controller's rows, each by its id (read leniently) and name.
namespace PersonelSecici {

enum class Kapsam { aktifler, hepsi };

// The rows offered, in list order: active only or all; rows whose id does
// not read are left out.
QList<Ofis::Secenek> secenekler(const KurumPersonelController &c, Kapsam kapsam);
// A required choice field `anahtar`, its options copied from `c` when the
// form opens; nothing chosen says `zorunlu`.
Ofis::Alan alan(std::shared_ptr<KurumPersonelController> c, Kapsam kapsam, QString anahtar, QString etiket,
                QString zorunlu);
// The departments as choices (code, label), read from `c` when asked.
std::function<QList<Ofis::Secenek>()> departmanKaynagi(std::weak_ptr<KurumPersonelController> c);
// The name of the staff member of `id` in `c`; empty when not there.
QString ad(const KurumPersonelController &c, qint64 id);

} // namespace PersonelSecici
