// Host program: one copy per user session; loads the application module from
// the "data" folder beside the executable and hosts its view in the window.
#include "host_application.h"
#include "host_main.h"
#include "linux_host_platform.h"

int main(int argc, char **argv)
{
    LinuxHostPlatform platform(argc, argv);
    const Host::Prepared prepared = Host::prepare(platform);
    HostApplication app(argc, argv);
    if (prepared.start == Host::Start::secondCopy)
        return Host::finishSecondCopy(platform, prepared);
    QApplication::setQuitOnLastWindowClosed(false);
    return Host::runFirstCopy(platform, prepared,
                              QCoreApplication::applicationDirPath() + QStringLiteral("/data"));
}
