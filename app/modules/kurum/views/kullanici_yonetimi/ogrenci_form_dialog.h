#pragma once

#include "core/json.h"

#include <memory>
#include <optional>

class KurumKullaniciController;
class OgrenciIslemDialog;
class QWidget;

namespace OgrenciDialoglari {

// The student add form (no row) or edit form (the student's list row),
// filled once when it opens. The class levels and branches of the
// institution load while it is shown.
OgrenciIslemDialog *ogrenciFormu(const std::shared_ptr<KurumKullaniciController> &c,
                                 const std::optional<Json> &duzenlenen,
                                 QWidget *parent);

} // namespace OgrenciDialoglari
