// The application module's one exported entry point.
#include "bootstrap.h"

#include <QApplication>

extern "C" __attribute__((visibility("default"))) int nuvela_app_main(int argc, char **argv)
{
    QApplication app(argc, argv);
    return Bootstrap::runApplication(app);
}
