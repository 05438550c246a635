// Logs <count> records through the full logger and ends normally, by
// returning from main or through std::exit. The log file goes under
// $XDG_DATA_HOME/nuvela/logs.
// Usage: log_exit_helper <count> return|exit
#include "core/logging/nv_logger.h"

#include <QCoreApplication>

#include <cstdlib>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("nuvela"));
    const int count = argc > 1 ? QByteArray(argv[1]).toInt() : 0;
    NvLogger::I().init();
    for (int i = 0; i < count; ++i)
        NvLogger::I().info(QStringLiteral("Test"), QStringLiteral("Kayıt %1").arg(i));
    if (argc > 2 && qstrcmp(argv[2], "exit") == 0)
        std::exit(0);
    return 0;
}
