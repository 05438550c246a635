#pragma once

#include <QString>
#include <QtGlobal>

// A part of the program built as a module of its own (data/libapp_*.so),
// loaded the first time it is needed from the folder of the module holding
// this code and kept loaded to the end.
namespace SideModule {
// The entry `symbol` of the module file `fileName`; null with the reason
// in `error` (and in the log) when the file is missing or does not load.
QFunctionPointer resolve(const QString &fileName, const char *symbol, QString &error);
} // namespace SideModule
