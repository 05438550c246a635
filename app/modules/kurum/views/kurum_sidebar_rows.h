#pragma once

#include "widgets/shell/role_sidebar.h"

class KurumAuthController;

// The institution sidebar's menu as data: nine captioned sections, the
// academy, question-bank and guidance groups; every row selects a page of
// the home through changeTabDesktop.
namespace KurumSidebarRows {
QList<RoleSidebar::Row> rows(KurumAuthController &auth);
}
