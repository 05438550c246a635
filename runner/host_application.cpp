/*
 * Delivers events with a net for exceptions under them, and fills the font list in the background.
 */
#include "host_application.h"

#include <QFontDatabase>

#include <cstdio>
#include <exception>

HostApplication::HostApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{}

HostApplication::~HostApplication()
{
    // The worker uses Qt's font database, so it must finish before the QApplication base is torn
    // down.
    m_fontReader.waitForDone();
}

void HostApplication::readFontsAhead()
{
    m_fontReader.start([] { QFontDatabase::families(); });
}

bool HostApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        if (m_handler) {
            m_handler();
        } else {
            // Rethrowing the current exception is how its type is found: a std::exception has a
            // text to print, others do not.
            try {
                throw;
            } catch (const std::exception &e) {
                std::fprintf(stderr, "nuvela: yakalanmamış hata: %s\n", e.what());
            } catch (...) {
                std::fprintf(stderr, "nuvela: yakalanmamış hata\n");
            }
        }
        return false;
    }
}
