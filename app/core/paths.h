#pragma once

#include <QString>

// Standard folders of the program and the assets beside the module.
namespace Paths {

// <application support>, created when missing.
QString appSupport();
// <application support>/logs
QString logsDir();
QString temp();
QString documents();
QString downloads();
// Folder of the program's databases (atlas, education plan, boxes).
QString databases();

// The assets folder: $NUVELA_ASSETS_DIR, else "assets" beside the module.
QString assetsDir();
// Path of an asset given as "assets/x/y" or "x/y".
QString asset(const QString &relative);

// `dir/name`, or when that exists `dir/stem_(n).ext` with the first free n from 1.
QString uniqueFilePath(const QString &dir, const QString &fileName);

} // namespace Paths
