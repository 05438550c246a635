#pragma once

#include "core/navigation/route_entry.h"
#include "modules/ortak/controllers/kurum_giris_rolleri.h"

#include <QList>

// The application's route table, made on first use and never changed.
namespace AppPages {
const QList<RouteEntry> &pages();
// Shown for a name the table lacks, so that a navigation never shows nothing.
const RouteEntry &unknownRoute();
// The roles the institution login tab signs in, one row per role module.
const QList<KurumGirisRolleri::Rol> &kurumGirisRolleri();
} // namespace AppPages
