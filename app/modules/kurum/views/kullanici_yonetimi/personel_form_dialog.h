#pragma once

#include "personel_rol_konfig.h"

#include "core/json.h"
#include "modules/kurum/models/personel_formu.h"

#include <QCoroTask>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class KurumKullaniciController;
class OgrenciIslemDialog;
class QComboBox;
class QLineEdit;
class QStackedWidget;

// The add (no row) or edit form of a teacher, parent or counsellor,
// filled once when it opens: the photo, the common fields, city and
// district, the role's own fields and, for a parent, the children.
namespace PersonelFormDialog {

OgrenciIslemDialog *ac(const std::shared_ptr<KurumKullaniciController> &c,
                       const PersonelRolKonfig &konfig,
                       const std::optional<Json> &row,
                       QWidget *parent);

// The form's title: "Yeni Öğretmen", "Veli Düzenle", ...
QString baslik(const QString &rol, bool duzenleme);
// The header bar's icon: a pencil when editing, else the role's own.
IconGlyph baslikIkonu(const QString &rol, bool duzenleme);

} // namespace PersonelFormDialog
