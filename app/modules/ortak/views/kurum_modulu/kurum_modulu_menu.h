#pragma once

#include "widgets/shell/role_drawer.h"

#include <QString>

#include <functional>

// The "KURUMUM" section of a member's drawer: the eight member-side
// institution pages, opened with the member's institution, role, id and name.
namespace KurumModuluMenu {
RoleDrawer::Section drawerSection(qint64 kurumId,
                                  const QString &role,
                                  qint64 kullaniciId,
                                  const QString &kullaniciAd,
                                  std::function<void()> close);
}
