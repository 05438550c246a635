// Host program: loads the application module from the "data" folder beside
// the executable and hands the process over to its entry point.
#include <QByteArray>
#include <QFileInfo>
#include <QLibrary>
#include <QString>

#include <cstdio>

using EntryPoint = int (*)(int, char **);

int main(int argc, char **argv)
{
    const QString exeDir = QFileInfo(QString::fromLocal8Bit(argv[0])).absolutePath();
    const QString dataDir = exeDir + QStringLiteral("/data");
    qputenv("NUVELA_ASSETS_DIR", (dataDir + QStringLiteral("/assets")).toLocal8Bit());

    QLibrary module(dataDir + QStringLiteral("/libapp"));
    auto entry = reinterpret_cast<EntryPoint>(module.resolve("nuvela_app_main"));
    if (!entry) {
        std::fprintf(stderr, "nuvela: uygulama modülü yüklenemedi: %s\n",
                     module.errorString().toLocal8Bit().constData());
        return 1;
    }
    return entry(argc, argv);
}
