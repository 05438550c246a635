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

// What the module's entry `T *symbol()` returns; null when it does not load.
template<typename T>
T *made(const QString &fileName, const char *symbol)
{
    QString error;
    const auto entry = reinterpret_cast<T *(*)()>(resolve(fileName, symbol, error));
    return entry ? entry() : nullptr;
}
} // namespace SideModule
