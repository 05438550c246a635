#pragma once

#include <QDir>
#include <QFile>
#include <QString>

namespace TestSupport {
// Puts a file where the folder `path` is (or would be), so nothing can be
// made or written below it, as when a program's folder goes away. The path.
inline QString blockFolder(const QString &path)
{
    QDir(path).removeRecursively();
    QFile blocker(path);
    if (blocker.open(QIODevice::WriteOnly))
        blocker.write("bir dosya");
    return path;
}
} // namespace TestSupport
