/*
 * Works out the program's folders, asset paths and free file names. appSupport and databases
 * create their folder; logsDir creates only its parent, and the remaining folder functions just
 * return a path. Assets come from the environment variable when it is set, else from beside the
 * binary that holds this code.
 */
#include "paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <dlfcn.h>

namespace {
QString ensured(const QString &path)
{
    QDir().mkpath(path);
    return path;
}

QString writable(QStandardPaths::StandardLocation location)
{
    // Qt returns an empty path when it cannot determine a location; the home folder then stands
    // in.
    QString path = QStandardPaths::writableLocation(location);
    if (path.isEmpty())
        path = QDir::homePath();
    return path;
}

QString findModuleDir()
{
    // dladdr names the binary containing this function's address, so a shared library finds its
    // own folder and not that of the executable that loaded it.
    Dl_info info{};
    if (dladdr(reinterpret_cast<void *>(&findModuleDir), &info) && info.dli_fname)
        return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absolutePath();
    return QCoreApplication::applicationDirPath() + QStringLiteral("/data");
}

// Looked up once: every asset path (each PDF font request among them) asks.
const QString &moduleDir()
{
    static const QString dir = findModuleDir();
    return dir;
}
} // namespace

namespace Paths {

QString appSupport()
{
    return ensured(writable(QStandardPaths::AppDataLocation));
}

QString logsDir()
{
    return appSupport() + QStringLiteral("/logs");
}

QString temp()
{
    return writable(QStandardPaths::TempLocation);
}

QString documents()
{
    return writable(QStandardPaths::DocumentsLocation);
}

QString downloads()
{
    return writable(QStandardPaths::DownloadLocation);
}

QString databases()
{
    return ensured(appSupport() + QStringLiteral("/databases"));
}

QString assetsDir()
{
    // Read on each call, unlike the module folder, so a later change of the variable takes effect.
    const QString fromEnv = qEnvironmentVariable("NUVELA_ASSETS_DIR");
    if (!fromEnv.isEmpty())
        return fromEnv;
    return moduleDir() + QStringLiteral("/assets");
}

QString asset(const QString &relative)
{
    QString rel = relative;
    // Drops the 7 characters of "assets/", so both spellings lead to the same file.
    if (rel.startsWith(QLatin1String("assets/")))
        rel.remove(0, 7);
    return assetsDir() + u'/' + rel;
}

QString uniqueFilePath(const QString &dir, const QString &fileName)
{
    const QString first = dir + u'/' + fileName;
    if (!QFileInfo::exists(first))
        return first;
    // Only the last dot splits, and a leading one does not: "a.tar.gz" becomes "a.tar_(1).gz",
    // ".env" becomes ".env_(1)".
    const qsizetype dot = fileName.lastIndexOf(u'.');
    const QString stem = dot > 0 ? fileName.left(dot) : fileName;
    const QString ext = dot > 0 ? fileName.mid(dot) : QString();
    for (int n = 1;; ++n) {
        const QString candidate
            = dir + u'/' + stem + QStringLiteral("_(") + QString::number(n) + u')' + ext;
        if (!QFileInfo::exists(candidate))
            return candidate;
    }
}

} // namespace Paths
