/*
 * Parses a text as a URL, checks it against the allowed schemes and passes it to the installed or
 * desktop launcher.
 */
#include "url_launcher.h"

#include <QDesktopServices>

#include <utility>

namespace {
UrlLauncher *g_installedUrlLauncher = nullptr;
}

UrlLauncher &UrlLauncher::current()
{
    static DesktopUrlLauncher desktop;
    return g_installedUrlLauncher ? *g_installedUrlLauncher : desktop;
}

UrlLauncher *UrlLauncher::install(UrlLauncher *launcher)
{
    return std::exchange(g_installedUrlLauncher, launcher);
}

bool UrlLauncher::isAllowed(const QUrl &url, Schemes schemes)
{
    // A text without a scheme, such as example.com, parses as relative and is refused.
    if (!url.isValid() || url.isRelative())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == u"http" || scheme == u"https")
        return !url.host().isEmpty();
    // These schemes have no host, so the address or number is looked for in the path; a bare
    // mailto: is refused.
    if (schemes == Schemes::webMailPhone && (scheme == u"mailto" || scheme == u"tel"))
        return !url.path().isEmpty();
    return false;
}

bool UrlLauncher::launch(const QString &text, Schemes schemes)
{
    const QUrl url(text.trimmed(), QUrl::StrictMode);
    // The check comes first, so a refused URL never reaches the launcher.
    return isAllowed(url, schemes) && current().openUrl(url);
}

bool DesktopUrlLauncher::openUrl(const QUrl &url)
{
    return QDesktopServices::openUrl(url);
}
