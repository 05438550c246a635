/*
 * Decides whether this process is the first copy and carries it to its exit code. run() calls
 * prepare(), whose Prepared result steers the rest: a second copy goes to finishSecondCopy(), a
 * first one to runFirstCopy(), which loads the module, creates the window and enters the event
 * loop. run() makes no application object; one must exist by the time a box or window is shown.
 */
#include "host_main.h"

#include "command_line.h"
#include "engine_host_window.h"
#include "engine_module.h"
#include "host_application.h"
#include "host_platform.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QTimer>

#include <cstdio>

namespace {
void trace(const char *what)
{
    if (qEnvironmentVariableIsSet("NUVELA_HOST_TRACE")) {
        std::fprintf(stderr, "[host] %s\n", what);
        std::fflush(stderr);
    }
}

// Tells the user on standard error and in a box, and gives the exit code 1 for the caller to
// return.
int fail(HostPlatform &platform, const QString &text)
{
    std::fprintf(stderr, "nuvela: %s\n", text.toLocal8Bit().constData());
    platform.showInformation(QString::fromUtf8(Host::kSecondCopyCaption), text);
    return 1;
}
} // namespace

Host::Prepared Host::prepare(HostPlatform &platform)
{
    Prepared prepared;
    // A console is created only under a debugger and when there is no parent console to attach to;
    // using the parent's leaves consoleCreated false.
    if (!platform.attachParentConsole() && platform.debuggerPresent())
        prepared.consoleCreated = platform.allocConsole();

    QString guardError;
    switch (platform.acquireSingleInstance(QString::fromUtf8(kSingleInstanceName), &guardError)) {
    case HostPlatform::Guard::alreadyRunning: {
        trace("second copy");
        const QString link = linkArgument(utf8Arguments(platform.rawArguments()));
        const bool reached
            = platform.activateRunningInstance(QString::fromUtf8(kWindowClass), link);
        prepared.link = link;
        // Reaching the running copy without a link leaves this false, and finishSecondCopy() then
        // shows the plain notice.
        prepared.linkHandedOver = reached && !link.isEmpty();
        if (prepared.linkHandedOver)
            trace("link handed over");
        else if (!link.isEmpty())
            trace("link not handed over");
        prepared.start = Start::secondCopy;
        break;
    }
    case HostPlatform::Guard::failed:
        // Only a live other copy counts as running: start anyway.
        std::fprintf(stderr, "nuvela: tek kopya kilidi alınamadı, yine de başlatılıyor: %s\n",
                     guardError.toLocal8Bit().constData());
        // prepared.start keeps its default, firstCopy.
        break;
    case HostPlatform::Guard::acquired:
        break;
    }
    return prepared;
}

int Host::secondCopyNotice(HostPlatform &platform)
{
    platform.showInformation(QString::fromUtf8(kSecondCopyCaption),
                             QString::fromUtf8(kSecondCopyText));
    return 0;
}

int Host::finishSecondCopy(HostPlatform &platform, const Prepared &prepared)
{
    if (prepared.linkHandedOver)
        return 0;
    if (prepared.link.isEmpty())
        return secondCopyNotice(platform);
    // Never lost without a word: the box stays open while the link is pasted.
    if (QClipboard *clipboard = QGuiApplication::clipboard())
        clipboard->setText(prepared.link);
    // The clipboard gets the whole link, the box a shortened one: 600 characters are shown as the
    // first 500 and an ellipsis, 500 are shown in full.
    QString shown = prepared.link.left(kLinkShownChars);
    if (shown.size() < prepared.link.size())
        shown += QChar(0x2026);
    platform.showInformation(QString::fromUtf8(kSecondCopyCaption),
                             QString::fromUtf8(kLinkNotHandedText) + QStringLiteral("\n\n")
                                 + shown);
    return 0;
}

int Host::runFirstCopy(HostPlatform &platform, const Prepared &prepared, const QString &dataDir)
{
    // Null when the application is not a HostApplication: fonts are then not read ahead and no
    // exception handler is set.
    auto *app = qobject_cast<HostApplication *>(QCoreApplication::instance());
    if (app)
        app->readFontsAhead();
    // Declared before the window and so destroyed after it, because the window's destructor still
    // calls into the module.
    EngineModule module(dataDir + QStringLiteral("/libapp.so"));
    if (!module.load())
        return fail(platform, QStringLiteral("Uygulama modülü yüklenemedi: ") + module.errorString());
    if (prepared.consoleCreated)
        module.resyncOutputStreams();
    // From here on, exceptions caught in notify() go to the module instead of standard error.
    if (app)
        app->setExceptionHandler(module.reportCurrentException);
    EngineProject project = EngineProject::fromDataFolder(dataDir);
    project.entryArguments = utf8Arguments(platform.rawArguments());

    EngineHostWindow window(platform, module, project);
    window.setObjectName(QString::fromUtf8(kWindowClass));
    if (!window.create(QString::fromUtf8(kWindowTitle), QPoint(10, 10), QSize(1280, 720)))
        return fail(platform, QStringLiteral("Uygulama penceresi oluşturulamadı."));
    // Set only after create() has succeeded, so the destructor of a window that failed posts no
    // quit event.
    window.setQuitOnClose(true);
    platform.listenForActivation(
        QString::fromUtf8(kWindowClass), [&window, &module](const QString &link) {
            trace(window.isMinimized() ? "activated (restored)" : "activated");
            window.activateFromOutside();
            // viewController() is null once onDestroy() has run; the window is then activated
            // without opening the link.
            if (!link.isEmpty() && window.viewController())
                module.openLink(window.viewController(), link.toUtf8().constData());
        });
    if (qEnvironmentVariableIsSet("NUVELA_HOST_TEST_MINIMIZE")) {
        // Test seam: minimise the window once it is up, to check restoring.
        QTimer::singleShot(300, &window, [&window] { window.showMinimized(); });
    }
    trace("running");
    const int code = QApplication::exec();
    // An acquired guard is held for the whole event loop, so copies started meanwhile find this
    // one running.
    platform.releaseSingleInstance();
    return code;
}

int Host::run(HostPlatform &platform, const QString &dataDir)
{
    const Prepared prepared = prepare(platform);
    if (prepared.start == Start::secondCopy)
        return finishSecondCopy(platform, prepared);
    return runFirstCopy(platform, prepared, dataDir);
}
