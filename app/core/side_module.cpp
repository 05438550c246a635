/*
 * Loads a library lying beside the module that holds this code and looks up one entry in it. load
 * does the work and words the reason for a failure; resolve adds the log entry.
 */
#include "side_module.h"

#include "core/logging/nv_logger.h"

#include <QDir>
#include <QFileInfo>
#include <QLibrary>

#include <dlfcn.h>

namespace SideModule {

namespace {
QFunctionPointer load(const QString &fileName, const char *symbol, QString &error)
{
    // Only its address matters: dladdr maps it to the file containing this code, which need not be
    // the executable.
    static const char anchor = 0;
    Dl_info self{};
    const QString here = dladdr(&anchor, &self) != 0 && self.dli_fname != nullptr
                             ? QFileInfo(QString::fromLocal8Bit(self.dli_fname)).absolutePath()
                             : QString();
    const QString path = QDir(here).filePath(fileName);
    // An empty folder must be refused here, since QDir would then resolve the name against the
    // current directory.
    if (here.isEmpty() || !QFileInfo::exists(path)) {
        error = QStringLiteral("%1 bulunamadı").arg(fileName);
        return nullptr;
    }
    // Never unloaded: what it made may outlive any one user.
    QLibrary library(path);
    // QLibrary's destructor doesn't unload, so the entry stays valid after this local object is
    // gone.
    if (!library.load()) {
        error = library.errorString();
        return nullptr;
    }
    const QFunctionPointer entry = library.resolve(symbol);
    if (entry == nullptr)
        error = QStringLiteral("%1 içinde %2 bulunamadı").arg(fileName, QLatin1String(symbol));
    return entry;
}
} // namespace

QFunctionPointer resolve(const QString &fileName, const char *symbol, QString &error)
{
    const QFunctionPointer entry = load(fileName, symbol, error);
    if (entry == nullptr)
        NvLogger::tag(QStringLiteral("Module"))
            .warn(QStringLiteral("Modül yüklenemedi"),
                  Json{{"modül", fileName.toStdString()}, {"hata", error.toStdString()}});
    return entry;
}

} // namespace SideModule
