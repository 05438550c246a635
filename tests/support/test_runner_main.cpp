#include "test_main.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    return TestSupport::runAll(argc, argv);
}
