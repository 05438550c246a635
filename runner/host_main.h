#pragma once

#include <QString>

class HostPlatform;

namespace Host {
inline constexpr const char *kSingleInstanceName = "Local\\Nuvela_SingleInstance_Mutex";
inline constexpr const char *kWindowClass = "NuvelaHostWindow";
inline constexpr const char *kWindowTitle = "nuvela";
inline constexpr const char *kSecondCopyCaption = "Nuvela";
inline constexpr const char *kSecondCopyText =
    "Nuvela zaten açık. Aynı anda yalnızca bir kopya çalıştırabilirsiniz.";
inline constexpr const char *kLinkNotHandedText =
    "Nuvela zaten açık, ancak bağlantı açık olan pencereye iletilemedi. Bağlantı panoya "
    "kopyalandı; açmak için yeniden deneyin:";
// The longest part of a link the box names.
inline constexpr qsizetype kLinkShownChars = 500;

enum class Start { firstCopy, secondCopy };
struct Prepared
{
    Start start = Start::firstCopy;
    bool consoleCreated = false;
    // A second copy started with a link has handed it to the running copy.
    bool linkHandedOver = false;
    // The link a second copy was started with.
    QString link;
};

// Before any UI exists, so that a second copy is handled at once: console
// attachment and the single-instance guard; a second copy has asked the
// running copy to activate its window when this returns.
Prepared prepare(HostPlatform &platform);
// The second copy's information box (a QApplication must exist); exit code 0.
int secondCopyNotice(HostPlatform &platform);
// How a second copy ends: a link handed over needs no box (the running copy
// comes to the front with it); one that could not be handed over is copied to
// the clipboard and named in the box; otherwise the notice. Exit code 0.
int finishSecondCopy(HostPlatform &platform, const Prepared &prepared);
// The first copy, once the QApplication exists: module, window with the
// module's view, event loop. The exit code.
int runFirstCopy(HostPlatform &platform, const Prepared &prepared, const QString &dataDir);
// prepare, then the notice or the first copy's run.
int run(HostPlatform &platform, const QString &dataDir);
} // namespace Host
