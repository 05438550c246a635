#pragma once

#include <QString>
#include <QUrl>

// Opens links outside the window: web pages in the browser, mail and phone
// links in their handlers. Only the schemes a caller allows are opened, so a
// text from the service never opens a local file. Tests install a recording
// one.
class UrlLauncher
{
public:
    enum class Schemes { web, webMailPhone };

    virtual ~UrlLauncher() = default;
    // True when the platform took the link.
    virtual bool openUrl(const QUrl &url) = 0;

    // The installed launcher, else the desktop one.
    static UrlLauncher &current();
    // The previous one is returned; nullptr goes back to the desktop launcher.
    static UrlLauncher *install(UrlLauncher *launcher);

    // Whether `url` is an absolute link of the allowed schemes (http, https;
    // plus mailto and tel for `webMailPhone`).
    static bool isAllowed(const QUrl &url, Schemes schemes = Schemes::web);
    // Opens `text` when it parses as an allowed link; false otherwise.
    static bool launch(const QString &text, Schemes schemes = Schemes::web);
};

class DesktopUrlLauncher : public UrlLauncher
{
public:
    bool openUrl(const QUrl &url) override;
};
