#pragma once

#include "modules/kurum/models/ofis/ofis_form.h"

#include <functional>
#include <memory>

class QWidget;

class KurumPersonelController;

// The staff member's add and edit form as data, and the body it sends.
namespace PersonelKaydiFormu {

inline const QStringList kKanGruplari{QStringLiteral("A Rh+"),  QStringLiteral("A Rh-"),
                                      QStringLiteral("B Rh+"),  QStringLiteral("B Rh-"),
                                      QStringLiteral("AB Rh+"), QStringLiteral("AB Rh-"),
                                      QStringLiteral("0 Rh+"),  QStringLiteral("0 Rh-")};

// Departments and positions are read from `c` when the form opens.
Ofis::Form form(std::shared_ptr<KurumPersonelController> c, bool duzenle);
// The body as the service takes it: blank phone, e-mail, position and
// dates as none, the portal switch as 1 or 0, no empty password.
void hazirla(Json &govde);
// The new position dialog for a department: `ver` is told the trimmed
// name once the controller added it.
void yeniPozisyon(std::weak_ptr<KurumPersonelController> c, const QString &departman, QWidget *parent,
                  std::function<void(const QString &)> ver);

} // namespace PersonelKaydiFormu
