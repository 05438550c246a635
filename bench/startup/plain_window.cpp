// The plain Qt program start-up is measured against: a QMainWindow shown,
// the process ends at its first paint (first_paint_probe.h); with --stay it
// stays up until ended, for the peak memory of a whole run:
//   xvfb-run -a -s "-screen 0 1400x900x24" /usr/bin/time -v timeout 8 build/bench/startup/plain_window --stay
#include "first_paint_probe.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>

#include <memory>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    std::unique_ptr<FirstPaintProbe> probe;
    if (!(argc > 1 && qstrcmp(argv[1], "--stay") == 0))
        probe = std::make_unique<FirstPaintProbe>("QMainWindow");
    QMainWindow window;
    window.setCentralWidget(new QLabel(QStringLiteral("Nuvela")));
    window.resize(1280, 720);
    window.show();
    return QApplication::exec();
}
