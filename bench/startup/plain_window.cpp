// The plain Qt program start-up is measured against: a QMainWindow shown,
// the process ends at its first paint (first_paint_probe.h).
#include "first_paint_probe.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    FirstPaintProbe probe("QMainWindow");
    QMainWindow window;
    window.setCentralWidget(new QLabel(QStringLiteral("Nuvela")));
    window.resize(1280, 720);
    window.show();
    return QApplication::exec();
}
