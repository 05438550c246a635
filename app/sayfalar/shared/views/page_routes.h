#pragma once

#include "core/navigation/app_navigator.h"
#include "sayfalar/shared/models/universite.h"
#include "services/yokatlas_program.h"

#include <QList>
#include <QMetaType>
#include <QVariant>

Q_DECLARE_METATYPE(YokatlasProgram)
Q_DECLARE_METATYPE(QList<YokatlasProgram>)
Q_DECLARE_METATYPE(Universite)

// Pages opened with a record push a route of their own on the window's
// navigator and read the record back as the route's argument.
namespace PageRoutes {
inline const QString programDetay = QStringLiteral("/yokatlas/program-detay");
inline const QString karsilastirma = QStringLiteral("/yokatlas/karsilastirma");
inline const QString favoriler = QStringLiteral("/yokatlas/favoriler");
inline const QString universiteDetay = QStringLiteral("/universiteler/detay");

// False when no navigator is running or the route is unknown.
bool push(const QString &route,
          const QVariant &arguments = {},
          AppNavigator::ResultCallback onResult = {});

// The argument of the route whose page is being built.
template<typename T>
T argument()
{
    AppNavigator *nav = AppNavigator::active();
    return nav ? nav->currentArguments().value<T>() : T{};
}
} // namespace PageRoutes
