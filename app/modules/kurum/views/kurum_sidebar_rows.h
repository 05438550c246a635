#pragma once

#include "widgets/shell/role_sidebar.h"

class KurumAuthController;

// The institution sidebar's menu as data: nine captioned sections, the
// academy, question-bank and guidance groups; a row selects a page of the
// home through changeTabDesktop, or opens a page of the route table that no
// page index opens inside the home's shell.
namespace KurumSidebarRows {
QList<RoleSidebar::Row> rows(KurumAuthController &auth);
// The row of a route-table page: opens `route` inside the active home's shell
// (over the whole window when no shell is active); never marked selected.
RoleSidebar::Row routeRow(const QString &label, const QString &route, const IconGlyph &icon);
} // namespace KurumSidebarRows
