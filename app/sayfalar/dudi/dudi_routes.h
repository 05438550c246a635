#pragma once

#include "core/navigation/route_entry.h"
#include "models/dudi/dudi_models.h"

#include <QList>
#include <QMetaType>
#include <QString>

// What the card detail route is opened with.
struct DudiKartRota
{
    DudiKart kart;
    QString rol;
};
Q_DECLARE_METATYPE(DudiKartRota)

// The routes of the ministry guidance pages.
namespace DudiRoutes {
inline const QString yksOzel = QStringLiteral("/dudi/yks-ozel");     // argument: the role word
inline const QString kartDetay = QStringLiteral("/dudi/kart-detay"); // argument: DudiKartRota
inline const QString pdf = QStringLiteral("/dudi/pdf");              // argument: {url, title}
QList<RouteEntry> entries();
} // namespace DudiRoutes
