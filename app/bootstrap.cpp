#include "bootstrap.h"

#include "core/logging/nv_logger.h"

#include <QApplication>
#include <QMainWindow>

int Bootstrap::runApplication(QApplication &app)
{
    app.setApplicationName(QStringLiteral("nuvela"));
    NvLogger::I().init();
    QMainWindow window;
    window.show();
    return app.exec();
}

void Bootstrap::startInto(QWidget *)
{
    QCoreApplication::setApplicationName(QStringLiteral("nuvela"));
    NvLogger::I().init();
}

void Bootstrap::reloadFonts() {}
